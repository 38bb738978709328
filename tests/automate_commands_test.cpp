// The command lines of vorlix-automate: what a malformed or refused command answers, and how the
// words of a valid one are read.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Program.h"
#include "automate/Commands.h"
#include "automate/StatePrinter.h"
#include "commands.h"

using namespace command;
using namespace res;

namespace {

// One row of the table: the test feeds `before` to a new Program, sends `line`, and pastes `error`
// unescaped between the quotes of the answer it expects.
struct BadCommand {
    std::vector<std::string> before;  // valid commands that set the scene
    std::string line;
    std::string error;
};

// Rows with a NUL byte give std::string a length, since a plain literal would stop at the first
// \0: "png a.png" is 9 characters, and the NUL and the x make 11. Some numbers sit one past a
// limit: 2147483648 is INT_MAX + 1, and 1000001 is one firing too many.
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
    // After the end every command that would act is refused; state and ops still report.
    {{"key escape"}, Click(IDC_RANDOMIZER), "the window has ended"},
    {{"key escape"}, Type(IDC_CIRCLE_SIZE, "5"), "the window has ended"},
    {{"key escape"}, "release 300 300", "the window has ended"},
    {{"key escape"}, "tick 19900 5", "the window has ended"},
    {{"key escape"}, "about", "the window has ended"},
    {{"key escape"}, "key enter", "the window has ended"},
    {{"key escape"}, "paint", "the window has ended"},
    {{"key escape"}, "file /tmp/x.vlx", "the window has ended"},
    {{"key escape"}, "png /tmp/vorlix-after-the-end.png", "the window has ended"},
    {{"key escape"}, "svg /tmp/vorlix-after-the-end.svg", "the window has ended"},
    // Lines no person types: a NUL byte anywhere, a count of ticks of hours.
    {{}, std::string("png a.png\0x", 11), "the line holds a NUL byte"},
    {{}, std::string("cl\0ick 5", 9), "the line holds a NUL byte"},
    {{},
     "tick 19900 1000001",
     "tick: 1000001 firings are more than the 1000000 one command may ask for"},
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
        // A new program for each row, because some rows end the window or hide controls and would
        // otherwise spoil the ones after them.
        Program other;
        for (const std::string& line : c.before) other.Run(line);
        // Taken after the commands that set the scene, so their effect belongs to the baseline and
        // a difference can come only from the refused line.
        const std::string before = other.State();
        EXPECT_EQ(other.host.Execute(other.dlg, c.line), "{\"error\":\"" + c.error + "\"}");
        EXPECT_EQ(other.State(), before);
    }
}

// The rows fix where the text begins: blanks before the id are skipped, one space after it is
// dropped and the rest is kept, so two spaces before the 6 leave " 6". A tab after the id does not
// count as that space and stays in the text, while a carriage return at the end of the line goes.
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
    // The twin gets the same lines as the fixture's program, so equal states mean equal effects
    // without spelling out what a tick changes.
    Program twin;
    // Rotate speed 1 gives the ticks something to change; the check for unequal states below
    // depends on it.
    for (const std::string& line : {Type(IDC_ROTATE_SPEED, "1"), Tick(CORE_TIMER_ID, 0)}) {
        Run(line);
        twin.Run(line);
    }
    EXPECT_EQ(State(), twin.State());
    // Spelled by hand because Tick() writes a count even when it is left to its default, and here
    // the line must have none.
    Run("tick 19900");
    EXPECT_NE(State(), twin.State());
    twin.Run(Tick(CORE_TIMER_ID, 1));
    EXPECT_EQ(State(), twin.State());
}

// A script runs every line of its input, the last one whether or not a newline ends it.
TEST_F(AutomateCommands, ScriptsRunEveryLineOfTheirInput) {
    const struct {
        const char* input;
        int states;  // how many times the state is printed
    } cases[] = {
        {"state\nstate\n", 2},
        {"state\nstate", 2},
        {"state", 1},
        {"\n\nstate", 1},
        {"", 0},
        {"\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        std::ostringstream out;
        host.SetScript(&in, &out);
        host.RunMainLoop(dlg);
        const std::string printed = out.str();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.states);
    }
}

}  // namespace

namespace {

// An input of one line of `size` bytes of 'x', then the lines after it, produced as it is read.
class LongLineInput : public std::streambuf {
public:
    // The one 4096-byte chunk is handed out again and again, so even a 64 MiB line costs little
    // memory here and the measured growth is the reader's.
    LongLineInput(std::size_t size, std::string after) : m_left(size), m_after(std::move(after)) {
        m_chunk.assign(4096, 'x');
    }

protected:
    // Called when the chunk is used up. A line of 65537 bytes comes as 16 chunks of 4096 and one
    // of 1; then the text after it is handed out once, then the end. The first character is
    // returned but not consumed, as streambuf requires.
    int_type underflow() override {
        if (m_left > 0) {
            const std::size_t n = std::min(m_left, m_chunk.size());
            m_left -= n;
            setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + n);
        } else if (!m_after.empty()) {
            m_chunk = std::move(m_after);
            // A moved-from string may still hold text; without this the next call might not reach
            // the end.
            m_after.clear();
            setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + m_chunk.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::size_t m_left;
    std::string m_after;
    std::string m_chunk;
};

// On Linux ru_maxrss is in KiB and is the peak of the whole process so far, so it never falls and
// a difference shows only growth past earlier peaks.
long PeakResidentKiB() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST_F(AutomateCommands, LinesAtAndBeyondTheLimitFromTheInput) {
    // Must outlive `cases`, which keeps pointers into it. Its newline makes the prefix check below
    // cover the whole answer.
    const std::string refused = "{\"error\":\"the line is longer than 65536 bytes\"}\n";
    struct Case {
        std::size_t size;
        const char* output;  // for the long line, then "state" runs
    } cases[] = {
        {automate::kMaxLineBytes, "{\"error\":\"unknown command '"},  // read whole, then refused
        {automate::kMaxLineBytes + 1, refused.c_str()},
        {std::size_t{64} << 20, refused.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        LongLineInput input(c.size, "\nstate\n");
        std::istream in(&input);
        std::ostringstream out;
        const long peakBefore = PeakResidentKiB();
        host.SetScript(&in, &out);
        host.RunMainLoop(dlg);
        // 8 MiB is far below the 64 MiB line, so a reader that stored that line before refusing it
        // would fail here.
        EXPECT_LT(PeakResidentKiB() - peakBefore, 8 * 1024) << "KiB more at the peak";
        const std::string printed = out.str();
        const std::string first = printed.substr(0, printed.find('\n') + 1);
        EXPECT_EQ(first.rfind(c.output, 0), 0u) << first.substr(0, 80);
        // At the limit the unknown command is the line itself: 65536 bytes plus 31 for the message
        // around it and the newline, within the 100 allowed.
        EXPECT_LT(first.size(), automate::kMaxLineBytes + 100) << "the line echoed";
        // Searched from the end of the first answer, so the match comes from the state command and
        // shows that reading went on after the long line.
        EXPECT_NE(printed.find("\"ended\":false", first.size()), std::string::npos)
            << "state after it";
    }
}
