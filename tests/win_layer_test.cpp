// The window-system layer's behaviours that the program relies on, on a small test window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automate/HeadlessHost.h"
#include "win/Window.h"

namespace {

using K = win::ControlKind;

// Drives one small dialog with program calls and simulated user input on a headless host and
// checks which handlers run, in what order. LoggingWindow turns the messages it handles into
// strings, so the log shows both nesting and silence, and the fixture gives each of its tests a
// fresh window with an empty log. Integer parsing is tested at the end without a window. In the
// control table the next-to-last flag is visibility and the last one starts a new group.
constexpr win::ControlTemplate kControls[] = {
    {10, K::Edit, "", 0, 0, 40, 10, true, false},
    {11, K::Edit, "", 0, 20, 40, 10, true, false},
    {20, K::RadioButton, "A", 0, 40, 40, 10, true, false},
    {21, K::RadioButton, "B", 0, 50, 40, 10, true, false},
    {30, K::Static, "label", 0, 60, 40, 10, true, true},
    {22, K::RadioButton, "C", 0, 70, 40, 10, true, false},
    {40, K::CheckBox, "check", 0, 80, 40, 10, true, false},
    {50, K::UpDown, "", 50, 0, 10, 10, true, false},
    {60, K::PushButton, "push", 0, 100, 40, 10, false, false},
    {61, K::DefPushButton, "default", 0, 120, 40, 10, true, false},
    {70, K::GroupBox, "group", 100, 100, 40, 40, true, false},
};
constexpr win::DialogTemplate kDialog = {1,   "test",    200,
                                         200, kControls, sizeof(kControls) / sizeof(kControls[0])};

// Logs every message it gets; writing edit 10 writes edit 11 from its handler.
class LoggingWindow : public win::Window {
public:
    using win::Window::Window;
    std::vector<std::string> log;

protected:
    // The check state and text are read while the handler runs, so each entry also proves that the
    // control was updated before its message came.
    void OnCommand(int id, win::Notification code) override {
        if (code == win::Notification::Clicked)
            log.push_back("click " + std::to_string(id) +
                          (IsDlgButtonChecked(id) ? " on" : " off"));
        else
            log.push_back("change " + std::to_string(id) + " " + GetDlgItemText(id));
        // The write to 11 re-enters this handler before the next line runs. Only id 10 triggers
        // it, so the nesting stops after one level.
        if (id == 10 && code == win::Notification::Changed) {
            SetDlgItemText(11, "from 10");
            log.push_back("after nested write");
        }
    }
    int OnDeltapos(int id, win::NMUPDOWN& change) override {
        log.push_back("arrow " + std::to_string(id) + " " + std::to_string(change.iDelta));
        return 0;
    }
    void OnLButtonUp(unsigned, win::Point p) override {
        log.push_back("release " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    // The base call is what ends the window with IDCANCEL; logging alone would leave it open.
    void OnCancel() override {
        log.push_back("cancel");
        win::Window::OnCancel();
    }
};

struct LayerTest : ::testing::Test {
    // Declared before the window because members are built in order and the window's constructor
    // takes the host.
    automate::HeadlessHost host{1};
    LoggingWindow window{kDialog, host};
};

TEST_F(LayerTest, ProgramWritesRunChangeHandlersNestedAndBeforeReturning) {
    window.SetDlgItemText(10, "x");
    window.SetDlgItemInt(10, -5);
    // Each write to 10 gives three entries: its own change, the nested change of 11, then the line
    // after the nested write.
    EXPECT_EQ(window.log, (std::vector<std::string>{"change 10 x", "change 11 from 10",
                                                    "after nested write", "change 10 -5",
                                                    "change 11 from 10", "after nested write"}));
    EXPECT_EQ(window.GetDlgItemInt(10), -5);
}

TEST_F(LayerTest, ProgramChecksRunNoHandler) {
    window.CheckDlgButton(40, true);
    // Checks 21 within the range 20 to 22.
    window.CheckRadioButton(20, 22, 21);
    EXPECT_TRUE(window.log.empty());
    EXPECT_TRUE(window.IsDlgButtonChecked(40));
    EXPECT_TRUE(window.IsDlgButtonChecked(21));
}

TEST_F(LayerTest, UserClicksToggleChecksAndCheckRadiosWithinTheirGroupOnly) {
    window.CheckDlgButton(22, true);  // another group: a static starts it
    EXPECT_TRUE(window.UserClick(20));
    EXPECT_TRUE(window.UserClick(21));
    EXPECT_TRUE(window.UserClick(40));
    EXPECT_TRUE(window.UserClick(40));
    // Check 22 was set by the program, so it left no entry. The box 40 goes on, then off again.
    EXPECT_EQ(window.log, (std::vector<std::string>{"click 20 on", "click 21 on", "click 40 on",
                                                    "click 40 off"}));
    // The click on 21 cleared 20, but 22 lies beyond the static 30 and keeps its check.
    EXPECT_FALSE(window.IsDlgButtonChecked(20));
    EXPECT_TRUE(window.IsDlgButtonChecked(22));
}

TEST_F(LayerTest, UpDownArrowsProposeMinusOneUpAndPlusOneDown) {
    window.UserArrow(50, true);
    window.UserArrow(50, false);
    EXPECT_EQ(window.log, (std::vector<std::string>{"arrow 50 -1", "arrow 50 1"}));
}

TEST_F(LayerTest, HiddenOrWrongKindControlsRefuseUserInput) {
    EXPECT_FALSE(window.UserClick(60));        // hidden
    EXPECT_FALSE(window.UserClick(10));        // an edit
    EXPECT_FALSE(window.UserType(40, "1"));    // a check box
    EXPECT_FALSE(window.UserArrow(99, true));  // unknown
    EXPECT_TRUE(window.log.empty());
}

TEST_F(LayerTest, ReleasesOverInputControlsGoToThemAndElsewhereToTheWindow) {
    // Pixels: edit 10 spans (0,0)-(60,16); the group box (150,162)-(210,227).
    struct Case {
        const char* name;
        win::Point at;
        bool toWindow;
    } cases[] = {
        {"over an edit", {5, 5}, false},          {"over a radio", {5, 66}, false},
        {"over a static", {5, 100}, true},        {"over a group box", {160, 170}, true},
        {"over a hidden button", {5, 165}, true}, {"on the background", {300, 300}, true},
    };
    for (const Case& c : cases) {
        // The cases share one window, so without this an earlier release would be counted again.
        window.log.clear();
        window.UserRelease(c.at);
        EXPECT_EQ(window.log.size(), c.toWindow ? 1u : 0u) << c.name;
    }
}

TEST_F(LayerTest, EnterSendsTheDefaultButtonAndEscapeTheCancelCommand) {
    window.Create();
    // Enter must come first, since Escape ends the window. The push button 61 has no check, hence
    // "off".
    window.UserKey(win::Key::Enter);
    window.UserKey(win::Key::Escape);
    EXPECT_EQ(window.log, (std::vector<std::string>{"click 61 off", "cancel"}));
    EXPECT_TRUE(window.HasEnded());
    EXPECT_EQ(window.Result(), win::IDCANCEL);
}

TEST_F(LayerTest, TimersReplaceTheirPeriodAndRaiseZeroToTheMinimum) {
    window.SetTimer(7, 25);
    window.SetTimer(7, 30);
    window.SetTimer(8, 0);
    // Two entries, not three: the second call for 7 replaced 25 with 30.
    EXPECT_EQ(window.Timers().size(), 2u);
    EXPECT_EQ(window.Timers().at(7), 30u);
    EXPECT_EQ(window.Timers().at(8), win::Window::kMinimumTimerPeriodMs);
    window.KillTimer(7);
    EXPECT_EQ(window.Timers().count(7), 0u);
}

TEST_F(LayerTest, RepaintsPaintOnlyOnceShownAndBeforeReturning) {
    window.RedrawWindow();
    EXPECT_EQ(window.PaintCount(), 0);
    window.Create();
    window.RedrawWindow();
    // Exactly one: the request made before Create was dropped, not saved up for later.
    EXPECT_EQ(window.PaintCount(), 1);
}

TEST_F(LayerTest, OuterRectangleIncludesTheFrame) {
    // The frame adds 8 pixels left, right and below and 31 above: 717 + 8 = 725 and 640 + 8 = 648.
    EXPECT_EQ(window.GetWindowRectInClient(), (win::Rect{-8, -31, 725, 648}));
    EXPECT_EQ(window.GetClientRect(), (win::Rect{0, 0, 717, 640}));
}

// Spaces around the number are accepted, but one stray character makes the whole text 0, as does a
// value just past the int range. The lowest int is written as a subtraction because 2147483648
// does not fit an int.
TEST(ParseDlgInt, ReadsWholeNumbersAndZeroOtherwise) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"150", 150},
        {"-15", -15},
        {" 7 ", 7},
        {"+3", 3},
        {"", 0},
        {"abc", 0},
        {"12a", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(win::ParseDlgInt(c.text), c.expected) << c.text;
}

}  // namespace
