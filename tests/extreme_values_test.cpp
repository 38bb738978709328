// Figure words come from files and edits take whatever is typed. Whatever they hold, a paint pass,
// a core tick and a scored release must complete; the sanitizer build turns any undefined
// behaviour into a failure. However large the circle or the pen, a paint pass works only on what
// shows in the window (paint_bench measures how long the worst of them take).

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "Program.h"
#include "model/FigureFile.h"
#include "resources/Templates.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"
#include "surface/Pictures.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kValues[] = {INT_MIN, -1, 0, 1, 2, 1000000, INT_MAX};
const char* const kValueNames[] = {"INT_MIN", "minus1", "0", "1", "2", "1000000", "INT_MAX"};

// A figure that draws everything it can: every kind, every overlay, both labels, the
// visualization dot, and every animation due on the next tick.
Figure EverythingOn() {
    Figure f{};
    f.left = 240;
    f.top = 10;
    f.bounceStepX = 30;
    f.bounceStepY = -30;
    f.showNotes = f.showNumbers = 1;
    f.circleSize = 150;
    f.penWidth = 3;
    for (std::int32_t Figure::*word :
         {&Figure::colorChangeSpeed, &Figure::rotateSpeed, &Figure::bounceSpeed,
          &Figure::spinSpeedX, &Figure::spinSpeedY, &Figure::visSpeed})
        f.*word = 1;
    for (std::int32_t Figure::*word :
         {&Figure::showCircle, &Figure::showStar, &Figure::showTwelve, &Figure::showHexagram,
          &Figure::showTriangle, &Figure::showTwo, &Figure::showThree, &Figure::showFour,
          &Figure::kindNovastar, &Figure::kindBeHereNow, &Figure::kindEvoligram,
          &Figure::kindPentacle})
        f.*word = 1;
    f.color0 = 0x0000FF00;
    f.color1 = 0x000000FF;
    f.color2 = 0x00FF0000;
    return f;
}

std::string Words(const Figure& f) {
    std::ostringstream out;
    for (std::size_t i = 0; i < kFigureWords; ++i)
        out << kFigureWordNames[i] << "=" << FigureWord(f, i) << " ";
    return out.str();
}

// The started program with a folder for its figure files. Each step checks that the program
// took it; the paint passes are counted.
class ExtremeProgram : public Program {
public:
    ExtremeProgram() {
        folder = fs::temp_directory_path() / ("vorlix-extreme-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~ExtremeProgram() { fs::remove_all(folder); }

    // Opens a file holding the figure alone, as a user would: it becomes the only and the
    // current figure, word for word.
    void Open(const Figure& figure) {
        FigureSet set;
        set.Assign({figure});
        const std::vector<unsigned char> bytes = EncodeFigureFile(set);
        const fs::path path = folder / "figure.vlx";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        Run("file " + path.string());
        Run(Click(IDC_OPEN));
        ASSERT_EQ(dlg.Figures().Count(), 1u);
        ASSERT_EQ(std::memcmp(dlg.Figures().At(1), &figure, kFigureBytes), 0)
            << "opened as " << Words(*dlg.Figures().At(1));
        ASSERT_EQ(dlg.GetDlgItemInt(IDC_NUMBER), 1);
    }

    // A paint pass in which each shape works on no more rows than twice the window's rows and
    // columns, and a thin line on no more pixels: a shape stepping through rows it cannot show
    // would take seconds at these values.
    void CountedPaint() {
        Run("paint");
        const qtsurface::PaintWork& work = host.LastPaintWork();
        const std::int64_t perShape = 2 * (host.Picture().width() + host.Picture().height());
        EXPECT_LE(work.rows, work.shapes * perShape) << work.shapes << " shapes";
    }

    void StartAccuracyGame() {
        if (dlg.Game().accuracyStep == -1) Run(Click(IDC_ACCURACY_GAME));
        ASSERT_NE(dlg.Game().accuracyStep, -1);
    }

    // A release while the game runs is scored: a report line goes on top.
    void ScoredRelease(const std::string& where) {
        const std::string before = dlg.GetDlgItemText(IDC_REPORT);
        Run("release " + where);
        EXPECT_NE(dlg.GetDlgItemText(IDC_REPORT), before) << "release " << where << " not scored";
    }

    // The latest pass as Save Picture writes it in SVG.
    void DrawSvg() {
        EXPECT_FALSE(qtsurface::SvgBytes(host.Recorder().Ops(), dlg.DrawingArea(),
                                         qtsurface::kWindowBackground)
                         .isEmpty());
    }

    // A paint pass also drawn as SVG, a core tick and a scored release, near the window and far
    // beyond it.
    void PaintTickRelease() {
        CountedPaint();
        DrawSvg();
        Run(Tick(CORE_TIMER_ID));
        // Only a Novastar offers the game; a figure of another kind is not scored.
        if (dlg.IsControlVisible(IDC_ACCURACY_GAME)) {
            StartAccuracyGame();
            ScoredRelease("400 300");
            ScoredRelease("2147483647 -2147483648");
        }
        CountedPaint();
    }

    fs::path folder;
};

// ---- Every word at every extreme value ----

class ExtremeWord : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(ExtremeWord, PaintsTicksAndScores) {
    const auto [word, value] = GetParam();
    Figure figure = EverythingOn();
    FigureWord(figure, word) = kValues[value];

    ExtremeProgram program;
    program.Open(figure);
    if (HasFatalFailure()) return;
    program.PaintTickRelease();
}

INSTANTIATE_TEST_SUITE_P(Words, ExtremeWord,
                         ::testing::Combine(::testing::Range<std::size_t>(0, kFigureWords),
                                            ::testing::Range<std::size_t>(0, std::size(kValues))),
                         [](const ::testing::TestParamInfo<ExtremeWord::ParamType>& info) {
                             return std::string(kFigureWordNames[std::get<0>(info.param)]) + "_" +
                                    kValueNames[std::get<1>(info.param)];
                         });

// ---- Records that once reached undefined behaviour ----

struct NamedRecord {
    const char* name;
    void (*edit)(Figure&);
};

class ExtremeRecord : public ::testing::TestWithParam<NamedRecord> {};

TEST_P(ExtremeRecord, PaintsTicksAndScores) {
    Figure figure = EverythingOn();
    GetParam().edit(figure);
    ExtremeProgram program;
    program.Open(figure);
    if (HasFatalFailure()) return;
    program.PaintTickRelease();
}

INSTANTIATE_TEST_SUITE_P(Records, ExtremeRecord,
                         ::testing::Values(
                             // The SVG drawing put the label's baseline below its top in 32 bits.
                             NamedRecord{"LabelsNearTheBottomOfTheRange",
                                         [](Figure& f) {
                                             f.top = 2147483547;
                                             f.showNumbers = 1;
                                         }}),
                         [](const ::testing::TestParamInfo<NamedRecord>& info) {
                             return info.param.name;
                         });

// ---- Random records ----

// Each word is an extreme value, a small one or any 32-bit pattern, so that absurd values meet
// each other: a huge circle with a huge pen, a centred figure of negative size, and so on.
Figure RandomRecord(std::mt19937& random) {
    Figure f{};
    for (std::size_t i = 0; i < kFigureWords; ++i) {
        switch (random() % 3) {
            case 0:
                FigureWord(f, i) = kValues[random() % std::size(kValues)];
                break;
            case 1:
                FigureWord(f, i) = static_cast<std::int32_t>(random() % 400) - 200;
                break;
            default:
                FigureWord(f, i) = static_cast<std::int32_t>(random());
        }
    }
    return f;
}

TEST(ExtremeRecords, RandomRecordsPaintTickAndScore) {
    std::mt19937 random(20240613);
    ExtremeProgram program;
    for (int n = 0; n < 200 && !::testing::Test::HasFatalFailure(); ++n) {
        const Figure figure = RandomRecord(random);
        SCOPED_TRACE("record " + std::to_string(n) + ": " + Words(figure));
        program.Open(figure);
        if (::testing::Test::HasFatalFailure()) return;
        program.PaintTickRelease();
    }
}

// ---- Absurd numbers typed into the panel's edits ----

const char* const kAbsurdTexts[] = {
    "2147483647", "-2147483648", "99999999999", "-0", "1e9", "  12  ", ""};

class AbsurdEdit : public ::testing::TestWithParam<int> {};

TEST_P(AbsurdEdit, PaintsTicksAndScoresAfterEachText) {
    const int edit = GetParam();
    ExtremeProgram program;
    // Everything on first, so that each text meets a figure that draws all it can.
    program.Open(EverythingOn());
    if (HasFatalFailure()) return;
    for (const char* text : kAbsurdTexts) {
        SCOPED_TRACE(std::string("typed \"") + text + "\"");
        ASSERT_TRUE(program.dlg.UserType(edit, text));
        program.PaintTickRelease();
        if (HasFatalFailure()) return;
    }
}

// Every edit of the main window's template that a user can type into (the report is read-only).
std::vector<int> PanelEdits() {
    const win::DialogTemplate& main = MainDialogTemplate();
    std::vector<int> edits;
    for (std::size_t i = 0; i < main.controlCount; ++i)
        if (main.controls[i].kind == win::ControlKind::Edit) edits.push_back(main.controls[i].id);
    return edits;
}

INSTANTIATE_TEST_SUITE_P(Edits, AbsurdEdit, ::testing::ValuesIn(PanelEdits()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Edit" + std::to_string(info.param);
                         });

}  // namespace
