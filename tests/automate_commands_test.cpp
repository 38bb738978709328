// The command lines of vorlix-automate: what a malformed or refused command answers, and how the
// words of a valid one are read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program.h"
#include "automate/StatePrinter.h"
#include "commands.h"

using namespace command;
using namespace res;

namespace {

struct BadCommand {
    std::vector<std::string> before;  // valid commands that set the scene
    std::string line;
    std::string error;
};

const BadCommand kBadCommands[] = {
    // The control is not there, hidden, or of another kind.
    {{}, "click 9999", "no control 9999"},
    {{}, "type 0 5", "no control 0"},
    {{}, "click 1008", "control 1008 is hidden"},
    {{Click(IDC_HIDE_CONTROLS)}, Up(IDC_CIRCLE_SIZE_SPIN), "control 1024 is hidden"},
    {{Click(IDC_HIDE_CONTROLS)}, Type(IDC_CIRCLE_SIZE, "5"), "control 1001 is hidden"},
    {{}, Type(IDC_REPORT, "5"), "control 1016 cannot be typed into"},
    {{}, Type(IDC_NUMBERS, "5"), "control 1013 cannot be typed into"},
    {{}, Click(IDC_CIRCLE_SIZE_LABEL), "control 1035 cannot be clicked"},
    {{}, Click(IDC_CIRCLE_SIZE), "control 1001 cannot be clicked"},
    {{}, Down(IDC_CIRCLE_SIZE), "control 1001 has no arrows"},
    {{"key escape"}, Click(IDC_RANDOMIZER), "the window has ended"},
    {{"key escape"}, Type(IDC_CIRCLE_SIZE, "5"), "the window has ended"},
    // Numbers: whole, decimal, within 32 bits.
    {{}, "click abc", "expected a number, got 'abc'"},
    {{}, "type 1.5 5", "expected a number, got '1.5'"},
    {{}, "up 0x418", "expected a number, got '0x418'"},
    {{}, "click 2147483648", "expected a number, got '2147483648'"},
    {{}, "release 10 -2147483649", "expected a number, got '-2147483649'"},
    {{}, "release - 5", "expected a number, got '-'"},
    {{}, "tick 19900 many", "expected a number, got 'many'"},
    {{}, "resize 800 6OO", "expected a number, got '6OO'"},
    // Missing or extra words.
    {{}, "type", "type needs a control id"},
    {{}, "click", "click needs a control id"},
    {{}, "down 1024 1024", "down needs a control id"},
    {{}, "release 5", "release needs X Y"},
    {{}, "dblclick 1 2 3", "dblclick needs X Y"},
    {{}, "resize 800", "resize needs W H"},
    {{}, "resize 800 -1", "resize needs W H"},
    {{}, "tick", "tick needs a timer id and a count"},
    {{}, "tick 19900 -1", "tick needs a timer id and a count"},
    {{}, "file", "file needs a path or cancel"},
    {{}, "png", "png needs a path"},
    {{}, "key", "unknown key ''"},
    {{}, "key space", "unknown key 'space'"},
    {{}, "jump 3", "unknown command 'jump'"},
    {{}, "Click 5", "unknown command 'Click'"},
};

class AutomateCommands : public ProgramTest {};

TEST_F(AutomateCommands, BadCommandsNameTheMistakeAndChangeNothing) {
    for (const BadCommand& c : kBadCommands) {
        SCOPED_TRACE(c.line);
        Program other;
        for (const std::string& line : c.before) other.Run(line);
        const std::string before = other.State();
        EXPECT_EQ(other.host.Execute(other.dlg, c.line), "{\"error\":\"" + c.error + "\"}");
        EXPECT_EQ(other.State(), before);
    }
}

TEST_F(AutomateCommands, TypeTakesTheRestOfTheLineAfterTheIdAndOneSpace) {
    struct Case {
        const char* line;
        const char* text;
    } cases[] = {
        {"type 1001 3", "3"},       {"type +1001 4", "4"},   {"type 1001", ""},
        {"type 1001 ", ""},         {"type 1001  6", " 6"},  {"type  1001 7", "7"},
        {"type\t1001 8", "8"},      {"type 1001\t9", "\t9"}, {"type 1001 1 0", "1 0"},
        {"  type 1001 12\r", "12"},
    };
    for (const Case& c : cases) {
        Run({c.line});
        EXPECT_EQ(Text(IDC_CIRCLE_SIZE), c.text) << c.line;
    }
}

TEST_F(AutomateCommands, BlankAndCommentLinesDoNothing) {
    const std::string before = State();
    Run({"", "   ", "\t", "\r", "# click 5", "  # type 1047 9"});
    EXPECT_EQ(State(), before);
}

TEST_F(AutomateCommands, TickCountsDefaultToOneAndAcceptZero) {
    Program twin;
    for (const std::string& line : {Type(IDC_ROTATE_SPEED, "1"), Tick(CORE_TIMER_ID, 0)}) {
        Run(line);
        twin.Run(line);
    }
    EXPECT_EQ(State(), twin.State());
    Run("tick 19900");
    EXPECT_NE(State(), twin.State());
    twin.Run(Tick(CORE_TIMER_ID, 1));
    EXPECT_EQ(State(), twin.State());
}

}  // namespace
