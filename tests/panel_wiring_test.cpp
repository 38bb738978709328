// The wiring of every figure setting in the panel, checked against the pairs written out here
// (not read from the program's own table): each control reaches exactly its word, each arrow
// steps exactly its edit, and showing a figure puts each word in exactly its control.

#include <cstdlib>
#include <iterator>
#include <set>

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
