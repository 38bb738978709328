// Undo and redo in the running program: every kind of step taken back and done again word for
// word, games and animation around them, the modified mark, and the last set kept across a kill.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Files.h"
#include "Program.h"
#include "automate/StatePrinter.h"
#include "commands.h"
#include "model/FigureFile.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

class Undo : public ProgramTest {
protected:
    // Everything the state shows but the count of paint passes, which undo adds to.
    QJsonObject State() {
        QJsonObject state =
            QJsonDocument::fromJson(QByteArray::fromStdString(automate::StateJson(dlg, host)))
                .object();
        state.remove("paintCount");
        return state;
    }
    // Three figures, the second current with settings of its own, animated a little.
    void SetTheScene() {
        Run({Type(IDC_FIGURE_COUNT, "3"), Type(IDC_NUMBER, "2"), Type(IDC_ROTATE_SPEED, "2"),
             Type(IDC_COLOR_CHANGE_SPEED, "1"), Click(IDC_NUMBERS), Tick(CORE_TIMER_ID, 7)});
    }

    ScratchFolder scratch{"vorlix-undo"};
    const fs::path& folder = scratch.Path();
};

// The same state; else the parts that differ: each figure's words, each other part whole.
void ExpectSame(const QJsonObject& state, const QJsonObject& expected) {
    const QJsonArray figures = state.value("figures").toArray();
    const QJsonArray expectedFigures = expected.value("figures").toArray();
    EXPECT_EQ(figures.size(), expectedFigures.size());
    for (int i = 0; i < std::min(figures.size(), expectedFigures.size()); ++i) {
        const QJsonObject figure = figures[i].toObject(), wanted = expectedFigures[i].toObject();
        for (const QString& word : wanted.keys())
            EXPECT_EQ(figure.value(word).toInt(), wanted.value(word).toInt())
                << "figure " << i + 1 << " " << word.toStdString();
    }
    const QJsonObject controls = state.value("controls").toObject();
    const QJsonObject expectedControls = expected.value("controls").toObject();
    for (const QString& id : expectedControls.keys())
        EXPECT_EQ(controls.value(id), expectedControls.value(id))
            << "control " << id.toStdString() << " "
            << QJsonDocument(controls.value(id).toObject()).toJson().toStdString();
    for (const QString& key : expected.keys())
        if (key != "figures" && key != "controls") {
            EXPECT_EQ(state.value(key), expected.value(key)) << key.toStdString();
        }
}

struct StepCase {
    const char* name;
    std::vector<std::string> lines;  // the user's input, one step; @ stands for a figure file
    const char* undoName;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, IsUndoneAndRedoneWordForWord) {
    SetTheScene();
    // A file of two figures for the Open step.
    const std::string file = (folder / "two.vlx").string();
    {
        FigureSet two;
        two.Assign({*dlg.Figures().At(1), *dlg.Figures().At(2)});
        const Bytes bytes = EncodeFigureFile(two);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    Run({Tick(CORE_TIMER_ID, 3)});

    const QJsonObject before = State();
    for (std::string line : GetParam().lines) {
        if (const std::size_t at = line.find('@'); at != std::string::npos)
            line.replace(at, 1, file);
        Run({line});
    }
    const QJsonObject after = State();
    ASSERT_NE(after, before) << "the step changed nothing";
    EXPECT_EQ(dlg.UndoName(), GetParam().undoName);

    Run({"undo"});
    ExpectSame(State(), before);
    EXPECT_EQ(dlg.RedoName(), GetParam().undoName);
    Run({"redo"});
    ExpectSame(State(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EveryStep,
    ::testing::Values(StepCase{"TypingInOneField",
                               {Type(IDC_CIRCLE_SIZE, "1"), Type(IDC_CIRCLE_SIZE, "12"),
                                Type(IDC_CIRCLE_SIZE, "123")},
                               "Circle Size"},
                      StepCase{"TextThatIsNoNumber", {Type(IDC_PEN_WIDTH, "wide")}, "Pen Width"},
                      StepCase{
                          "Arrows", {Up(IDC_PEN_WIDTH_SPIN), Up(IDC_PEN_WIDTH_SPIN)}, "Pen Width"},
                      StepCase{"CheckBox", {Click(IDC_CIRCLE)}, "Circle (1)"},
                      StepCase{"Kind", {Click(IDC_PENTACLE)}, "Pentacle"},
                      StepCase{"Number", {Type(IDC_NUMBER, "3")}, "Number"},
                      StepCase{"NumberArrow", {Down(IDC_NUMBER_SPIN)}, "Number"},
                      StepCase{"Of", {Type(IDC_FIGURE_COUNT, "7")}, "Figure Count"},
                      StepCase{"Default", {Click(IDC_DEFAULT)}, "Default"},
                      StepCase{"RandomizerByEnter", {"key enter"}, "Randomizer"},
                      StepCase{"Open", {"file @", Click(IDC_OPEN)}, "Open"}),
    [](const auto& info) { return std::string(info.param.name); });

// One field of two figures is a step for each figure: the first undo takes back the second
// figure's size only.
TEST_F(Undo, TypingIntoTheSameFieldOfTwoFiguresIsTwoSteps) {
    Run({Type(IDC_FIGURE_COUNT, "2"), Type(IDC_CIRCLE_SIZE, "9"), Type(IDC_CIRCLE_SIZE, "90"),
         Type(IDC_NUMBER, "2"), Type(IDC_CIRCLE_SIZE, "8"), Type(IDC_CIRCLE_SIZE, "80")});
    Run({"undo"});
    EXPECT_EQ(Fig(1).circleSize, 90);
    EXPECT_EQ(Fig(2).circleSize, 150);
    Run({"undo"});
    EXPECT_EQ(Text(IDC_NUMBER), "1");
    Run({"undo"});
    EXPECT_EQ(Fig(1).circleSize, 150);
}

TEST_F(Undo, EndsAGameKeepsTheTimersAndDrawsNoRandomNumber) {
    SetTheScene();
    const Bytes set = EncodeFigureFile(dlg.Figures());
    Run({Type(IDC_CIRCLE_SIZE, "90"), Tick(CORE_TIMER_ID, 5), Click(IDC_FORCE_TRAINING),
         Tick(TRAINING_TIMER_ID, 3), Tick(CORE_TIMER_ID, 5)});
    ASSERT_NE(dlg.Game().trainingStep, -1);
    EXPECT_EQ(dlg.UndoName(), "Circle Size");  // neither ticks nor the game are steps
    const win::Random random = dlg.RandomGenerator();
    const auto timers = dlg.Timers();

    Run({"undo"});
    EXPECT_EQ(dlg.Game().trainingStep, -1);
    EXPECT_EQ(EncodeFigureFile(dlg.Figures()), set);
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "150");
    win::Random drawn = dlg.RandomGenerator(), expected = random;
    EXPECT_EQ(drawn.rand(), expected.rand());
    auto timersAfter = timers;
    timersAfter.erase(TRAINING_TIMER_ID);
    EXPECT_EQ(dlg.Timers(), timersAfter);
}

TEST_F(Undo, NothingToUndoOrRedoIsSaid) {
    Run({Tick(CORE_TIMER_ID, 3), Click(IDC_HIDE_CONTROLS), Click(IDC_HIDE_CONTROLS)});
    EXPECT_EQ(host.Execute(dlg, "undo"), "{\"error\":\"nothing to undo\"}");
    EXPECT_EQ(host.Execute(dlg, "redo"), "{\"error\":\"nothing to redo\"}");
}

TEST_F(Undo, TheSetIsModifiedUntilSavedOrUndoneToTheSave) {
    EXPECT_FALSE(dlg.Modified());
    Run({Type(IDC_CIRCLE_SIZE, "90")});
    EXPECT_TRUE(dlg.Modified());
    const std::string path = (folder / "saved.vlx").string();
    Run({"file " + path, Click(IDC_SAVE)});
    EXPECT_FALSE(dlg.Modified());
    Run({Click(IDC_CIRCLE)});
    EXPECT_TRUE(dlg.Modified());
    Run({"undo"});
    EXPECT_FALSE(dlg.Modified());
    Run({"undo"});
    EXPECT_TRUE(dlg.Modified());
    Run({"file " + path, Click(IDC_OPEN)});
    EXPECT_FALSE(dlg.Modified());
    EXPECT_EQ(dlg.UndoName(), "Open");
}

// ---- The last set ----

// Runs the program in a child process that keeps its last set in the path, makes the changes
// and is killed; the child's exit status.
int KilledAfter(const fs::path& lastSet, const std::vector<std::string>& lines) {
    const pid_t child = fork();
    if (child == 0) {
        automate::HeadlessHost host(1);
        host.KeepLastSetIn(lastSet.string());
        CNovastarDlg dlg(host);
        dlg.Create();
        for (const std::string& line : lines) {
            if (line == "wait")
                usleep(1'100'000);
            else if (!host.Execute(dlg, line).empty())
                _exit(3);
        }
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(Undo, TheLastSetSurvivesAKillAndReopens) {
    const fs::path lastSet = folder / "state" / "Vorlix" / "last.vlx";
    // The first change is written at once, a second within the second after it on the next tick.
    int status = KilledAfter(lastSet, {Type(IDC_FIGURE_COUNT, "2"), Type(IDC_CIRCLE_SIZE, "90"),
                                       "wait", Tick(CORE_TIMER_ID, 1)});
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    DecodedFigureFile kept = DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet));
    ASSERT_FALSE(kept.error) << *kept.error;
    ASSERT_EQ(kept.records.size(), 2u);
    EXPECT_EQ(kept.records[0].circleSize, 90);

    // Killed within the second: the change before it is kept.
    status = KilledAfter(lastSet, {Type(IDC_CIRCLE_SIZE, "70"), Type(IDC_CIRCLE_SIZE, "75")});
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    kept = DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet));
    ASSERT_EQ(kept.records.size(), 1u);
    EXPECT_EQ(kept.records[0].circleSize, 70);

    host.KeepLastSetIn(lastSet.string());
    dlg.ReopenLastSet();
    EXPECT_EQ(Fig(1).circleSize, 70);
    EXPECT_EQ(dlg.UndoName(), "Reopen Last Set");
    EXPECT_TRUE(dlg.Modified());
}

// Two windows keep one last set. Window B changes its set, then window A, which is killed; B
// ends after it but keeps A's newer set. A change B makes after that is the newest and wins.
TEST_F(Undo, TheNewestSetWinsAcrossWindows) {
    const fs::path lastSet = folder / "state" / "last.vlx";
    auto keptCount = [&lastSet] {
        return DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet)).records.size();
    };
    for (const bool bChangesAgain : {false, true}) {
        SCOPED_TRACE(bChangesAgain);
        fs::remove(lastSet);
        automate::HeadlessHost hostB(1);
        hostB.KeepLastSetIn(lastSet.string());
        CNovastarDlg b(hostB);
        b.Create();
        EXPECT_EQ(hostB.Execute(b, Type(IDC_FIGURE_COUNT, "7")), "");
        ASSERT_EQ(keptCount(), 7u);
        const int status = KilledAfter(lastSet, {Type(IDC_FIGURE_COUNT, "11")});
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        ASSERT_EQ(keptCount(), 11u);
        if (bChangesAgain) {
            EXPECT_EQ(hostB.Execute(b, Type(IDC_FIGURE_COUNT, "5")), "");
        }
        b.Destroy();
        EXPECT_EQ(keptCount(), bChangesAgain ? 5u : 11u);
    }
}

TEST_F(Undo, AnimationAloneWritesNoLastSet) {
    const fs::path lastSet = folder / "last.vlx";
    host.KeepLastSetIn(lastSet.string());
    Run({Type(IDC_ROTATE_SPEED, "1")});
    fs::remove(lastSet);
    Run({Tick(CORE_TIMER_ID, 100)});
    EXPECT_FALSE(fs::exists(lastSet));
}

}  // namespace
