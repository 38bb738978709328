// The wiring of every figure setting in the panel, checked against the pairs written out here
// (not read from the program's own table): each control reaches exactly its word, each arrow
// steps exactly its edit, and showing a figure puts each word in exactly its control.

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "Files.h"
#include "Program.h"
#include "commands.h"

using namespace res;
using namespace command;

namespace {

std::size_t WordIndex(const std::string& name) {
    for (std::size_t i = 0; i < kFigureWords; ++i)
        if (name == kFigureWordNames[i]) return i;
    ADD_FAILURE() << "no word " << name;
    return 0;
}

// The names of the words that differ between two figures.
std::set<std::string> ChangedWords(const Figure& before, const Figure& after) {
    std::set<std::string> changed;
    for (std::size_t i = 0; i < kFigureWords; ++i)
        if (FigureWord(before, i) != FigureWord(after, i)) changed.insert(kFigureWordNames[i]);
    return changed;
}

struct CheckRow {
    int id;
    const char* word;
    int kindRadio;  // the kind that shows the box, 0 for any
    std::set<std::string> alsoChanged;
};

const CheckRow kChecks[] = {
    {IDC_CIRCLE, "showCircle", 0, {}},
    {IDC_TRIANGLE, "showTriangle", 0, {}},
    {IDC_HEXAGRAM, "showHexagram", 0, {}},
    {IDC_TWELVE, "showTwelve", IDC_BE_HERE_NOW, {}},
    {IDC_STAR, "showStar", IDC_PENTACLE, {}},
    {IDC_TWO, "showTwo", IDC_EVOLIGRAM, {}},
    {IDC_THREE, "showThree", IDC_EVOLIGRAM, {}},
    {IDC_FOUR, "showFour", IDC_EVOLIGRAM, {}},
    {IDC_CENTER, "centered", 0, {}},
    {IDC_WHITE_BACKGROUND, "whiteBackground", 0, {}},
    {IDC_DIATONIC, "diatonic", 0, {}},
    // A label kind sends the resting figure home, 30 pixels further for each label shown.
    {IDC_NUMBERS, "showNumbers", 0, {"left", "top"}},
    {IDC_NOTES, "showNotes", 0, {"left", "top"}},
};

struct EditRow {
    int edit;
    int upDown;
    const char* word;
    int step;
    bool magnitude;
};

const EditRow kEdits[] = {
    {IDC_CIRCLE_SIZE, IDC_CIRCLE_SIZE_SPIN, "circleSize", 25, false},
    {IDC_PEN_WIDTH, IDC_PEN_WIDTH_SPIN, "penWidth", 1, true},
    {IDC_COLOR_CHANGE_SPEED, IDC_COLOR_CHANGE_SPEED_SPIN, "colorChangeSpeed", 1, true},
    {IDC_ROTATE_SPEED, IDC_ROTATE_SPEED_SPIN, "rotateSpeed", 1, false},
    {IDC_BOUNCE_SPEED, IDC_BOUNCE_SPEED_SPIN, "bounceSpeed", 1, true},
    {IDC_VIS_SPEED, IDC_VIS_SPEED_SPIN, "visSpeed", 1, false},
    {IDC_SPIN_SPEED_X, IDC_SPIN_SPEED_X_SPIN, "spinSpeedX", 1, false},
    {IDC_SPIN_SPEED_Y, IDC_SPIN_SPEED_Y_SPIN, "spinSpeedY", 1, false},
};

using PanelWiring = ProgramTest;

TEST_F(PanelWiring, EachCheckBoxTogglesExactlyItsWord) {
    for (const CheckRow& row : kChecks) {
        SCOPED_TRACE(row.word);
        if (row.kindRadio) Run({Click(row.kindRadio)});
        const std::size_t word = WordIndex(row.word);
        std::set<std::string> expected = row.alsoChanged;
        expected.insert(row.word);

        const Figure before = Fig(1);
        Run({Click(row.id)});
        EXPECT_EQ(FigureWord(Fig(1), word), FigureWord(before, word) == 0 ? 1 : 0);
        EXPECT_EQ(ChangedWords(before, Fig(1)), expected);
        Run({Click(row.id)});
        EXPECT_TRUE(ChangedWords(before, Fig(1)).empty()) << "a second click toggles it back";
        if (row.kindRadio) Run({Click(IDC_NOVASTAR)});
    }
}

TEST_F(PanelWiring, EachEditAndItsArrowsSetExactlyItsWord) {
    for (const EditRow& row : kEdits) {
        SCOPED_TRACE(row.word);
        const std::size_t word = WordIndex(row.word);
        // A bounce speed draws new bounce steps with it.
        std::set<std::string> expected{row.word};
        if (row.edit == IDC_BOUNCE_SPEED) expected.insert({"bounceStepX", "bounceStepY"});

        const Figure before = Fig(1);
        Run({Type(row.edit, "-7")});
        EXPECT_EQ(FigureWord(Fig(1), word), row.magnitude ? 7 : -7);
        EXPECT_EQ(ChangedWords(before, Fig(1)), expected);

        Run({Type(row.edit, "7"), Up(row.upDown)});
        EXPECT_EQ(Text(row.edit), std::to_string(7 + row.step));
        EXPECT_EQ(FigureWord(Fig(1), word), 7 + row.step);
        Run({Down(row.upDown), Down(row.upDown)});
        EXPECT_EQ(Text(row.edit), std::to_string(7 - row.step));
        EXPECT_EQ(FigureWord(Fig(1), word), row.magnitude ? std::abs(7 - row.step) : 7 - row.step);
        EXPECT_EQ(ChangedWords(before, Fig(1)), expected);
    }
}

TEST_F(PanelWiring, ShowingAFigurePutsEachWordInItsControl) {
    Run({Type(IDC_FIGURE_COUNT, "2")});
    EditFig(2, [](Figure& f) {
        for (std::size_t i = 0; i < std::size(kEdits); ++i)
            FigureWord(f, WordIndex(kEdits[i].word)) = 101 + static_cast<int>(i);
    });
    Run({Type(IDC_NUMBER, "2")});
    for (std::size_t i = 0; i < std::size(kEdits); ++i) {
        // Selecting a figure applies its kind, which starts the visualization afresh.
        const int shown = kEdits[i].edit == IDC_VIS_SPEED ? 0 : 101 + static_cast<int>(i);
        EXPECT_EQ(Text(kEdits[i].edit), std::to_string(shown)) << kEdits[i].word;
    }

    for (const CheckRow& only : kChecks) {
        SCOPED_TRACE(only.word);
        EditFig(2, [&only](Figure& f) {
            for (const CheckRow& row : kChecks) FigureWord(f, WordIndex(row.word)) = 0;
            FigureWord(f, WordIndex(only.word)) = 1;
        });
        dlg.ShowFigureInPanel(false);
        for (const CheckRow& row : kChecks)
            EXPECT_EQ(Checked(row.id), row.id == only.id) << row.word;
    }
}

}  // namespace

// A set that arrives whole shows the controls of its current figure's kind, however it arrives,
// and a running game goes on only on a Novastar.
namespace {

enum class Arrival { Open, Example, LastSet, Undo, Redo };

struct KindArrival {
    int kindRadio;
    Arrival arrival;
    bool gameRunning;
};

using KindArrivalTuple = std::tuple<int, Arrival, bool>;

KindArrival Unpack(const KindArrivalTuple& t) {
    return {std::get<0>(t), std::get<1>(t), std::get<2>(t)};
}

std::string KindArrivalName(const ::testing::TestParamInfo<KindArrivalTuple>& info) {
    static const char* const kArrivals[] = {"Open", "Example", "LastSet", "Undo", "Redo"};
    const KindArrival p = Unpack(info.param);
    const char* kind = p.kindRadio == IDC_NOVASTAR      ? "Novastar"
                       : p.kindRadio == IDC_BE_HERE_NOW ? "BeHereNow"
                       : p.kindRadio == IDC_EVOLIGRAM   ? "Evoligram"
                                                        : "Pentacle";
    return std::string(kind) + "By" + kArrivals[static_cast<int>(p.arrival)] +
           (p.gameRunning ? "DuringGame" : "");
}

class SetArrival : public ::testing::TestWithParam<KindArrivalTuple> {
protected:
    static int OtherKind(int kindRadio) {
        return kindRadio == IDC_NOVASTAR ? IDC_PENTACLE : IDC_NOVASTAR;
    }
    // A one-figure file of the kind the radio chooses.
    std::string SaveKind(int kindRadio, const char* name) {
        Program maker;
        const std::string path = (folder.Path() / name).string();
        maker.Run({Click(kindRadio), "file " + path, Click(IDC_SAVE)});
        return path;
    }
    void Open(const std::string& path) { program.Run({"file " + path, Click(IDC_OPEN)}); }
    void StartGameIfAsked() {
        if (std::get<2>(GetParam()) && program.Visible(IDC_ACCURACY_GAME))
            program.Run(Click(IDC_ACCURACY_GAME));
    }
    // A game needs the Novastar the program starts with; otherwise the set arrives over a
    // figure of another kind, so that every control the kind shows or hides has to change.
    void StartFromOtherKind() {
        if (std::get<2>(GetParam()))
            StartGameIfAsked();
        else
            program.Run(Click(OtherKind(std::get<0>(GetParam()))));
    }

    ScratchFolder folder{"vorlix-arrival"};
    Program program;
};

}  // namespace

TEST_P(SetArrival, PanelShowsTheKindOfTheShownFigure) {
    const KindArrival p = Unpack(GetParam());
    const std::string kindFile = SaveKind(p.kindRadio, "kind.vlx");
    // A figure of another kind, so that undo and redo arrive from elsewhere.
    const std::string otherFile = SaveKind(OtherKind(p.kindRadio), "other.vlx");

    switch (p.arrival) {
        case Arrival::Open:
            StartFromOtherKind();
            Open(kindFile);
            break;
        case Arrival::Example:
            StartFromOtherKind();
            ASSERT_TRUE(program.dlg.OpenExample(kindFile));
            break;
        case Arrival::LastSet:
            StartFromOtherKind();
            program.host.KeepLastSetIn(kindFile);
            program.dlg.ReopenLastSet();
            break;
        case Arrival::Undo:
            Open(kindFile);
            Open(otherFile);
            StartGameIfAsked();
            program.Run("undo");
            break;
        case Arrival::Redo:
            Open(otherFile);
            Open(kindFile);
            program.Run("undo");
            StartGameIfAsked();
            program.Run("redo");
            break;
    }

    ASSERT_TRUE(program.Checked(p.kindRadio));
    const bool novastar = p.kindRadio == IDC_NOVASTAR;
    for (int id : {IDC_VIS_SPEED, IDC_ACCURACY_GAME, IDC_FORCE_TRAINING, IDC_TRIANGLE, IDC_HEXAGRAM,
                   IDC_NUMBERS, IDC_NOTES})
        EXPECT_EQ(program.Visible(id), novastar) << id;
    EXPECT_EQ(program.Visible(IDC_TWELVE), p.kindRadio == IDC_BE_HERE_NOW);
    for (int id : {IDC_TWO, IDC_THREE, IDC_FOUR})
        EXPECT_EQ(program.Visible(id), p.kindRadio == IDC_EVOLIGRAM) << id;
    EXPECT_EQ(program.Visible(IDC_STAR), p.kindRadio == IDC_PENTACLE);

    // Undo and redo end a game whatever the kind; an open ends it only on another kind.
    const bool undone = p.arrival == Arrival::Undo || p.arrival == Arrival::Redo;
    const bool gameGoesOn = p.gameRunning && novastar && !undone;
    EXPECT_EQ(program.dlg.Game().accuracyStep != -1, gameGoesOn);
    EXPECT_EQ(program.Visible(IDC_PROMPT), gameGoesOn);
    EXPECT_EQ(program.Text(IDC_ACCURACY_GAME), gameGoesOn ? "Stop Game" : "Accuracy Game");
}

INSTANTIATE_TEST_SUITE_P(KindsAndWays, SetArrival,
                         ::testing::Combine(::testing::Values(IDC_NOVASTAR, IDC_BE_HERE_NOW,
                                                              IDC_EVOLIGRAM, IDC_PENTACLE),
                                            ::testing::Values(Arrival::Open, Arrival::Example,
                                                              Arrival::LastSet, Arrival::Undo,
                                                              Arrival::Redo),
                                            ::testing::Bool()),
                         KindArrivalName);
