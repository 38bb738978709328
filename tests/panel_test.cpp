// The figure set, the panel's handlers, the kind selection and the compact layout, driven as a
// user drives them.

#include <climits>

#include "Program.h"
#include "commands.h"

using namespace command;
using namespace res;

namespace {

using PanelTest = ProgramTest;

// Start-up shows the about box once and then holds a single Novastar figure, at the home position
// 240,10 with the core timer at 25 ms. The later tests count from these values, so a changed
// default breaks them too.
TEST_F(PanelTest, StartsWithOneDefaultFigureAfterTheAboutBox) {
    EXPECT_EQ(host.AboutCount(), 1);
    ASSERT_EQ(dlg.Figures().Count(), 1u);
    EXPECT_EQ(Text(IDC_NUMBER), "1");
    EXPECT_EQ(Text(IDC_FIGURE_COUNT), "1");
    const Figure& f = Fig(1);
    EXPECT_EQ(f.circleSize, 150);
    EXPECT_EQ(f.penWidth, 1);
    EXPECT_EQ(f.kindNovastar, 1);
    // A figure has one kind flag set at a time. The sum is zero only if none of the other three is
    // set, provided the flags are 0 or 1.
    EXPECT_EQ(f.kindBeHereNow + f.kindEvoligram + f.kindPentacle, 0);
    for (int flag : {f.showCircle, f.showTriangle, f.showHexagram, f.showTwelve, f.showStar,
                     f.showTwo, f.showThree, f.showFour})
        EXPECT_EQ(flag, 1);
    for (int off : {f.showNumbers, f.showNotes, f.centered, f.diatonic, f.whiteBackground,
                    f.rotateSpeed, f.bounceSpeed, f.colorChangeSpeed, f.spinSpeedX, f.spinSpeedY,
                    f.visSpeed, f.bounceStepX, f.bounceStepY})
        EXPECT_EQ(off, 0);
    EXPECT_EQ(f.left, 240);
    EXPECT_EQ(f.top, 10);
    EXPECT_EQ(f.color0, 0x0000FF00);
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), 25u);
    EXPECT_EQ(dlg.Timers().count(TRAINING_TIMER_ID), 0u);
    // A radio's check mark and its visibility are separate states: the crosshair radio is checked
    // here, although the Novastar kind keeps it hidden.
    EXPECT_TRUE(Checked(IDC_CROSSHAIR));
    EXPECT_TRUE(Checked(IDC_LAW_OF_THREE));
    EXPECT_FALSE(Visible(IDC_PROMPT));
    EXPECT_FALSE(Visible(IDC_TWELVE));
    EXPECT_TRUE(Visible(IDC_TRIANGLE));
}

// The number of figures is held within 1 to 50, but the text is treated differently at each end.
// Below 1, or without a number, the edit is rewritten to "1"; above 50 the typed text stays, so
// "70" gives 50 figures and still reads "70".
TEST_F(PanelTest, TheFigureCountEditGrowsShrinksAndKeepsWhatWasTyped) {
    struct Case {
        const char* typed;
        unsigned figures;
        const char* shown;
    } cases[] = {
        {"70", 50, "70"},
        {"3", 3, "3"},
        {"0", 1, "1"},
        {"-4", 1, "1"},
        {"abc", 1, "1"},
        {"50", 50, "50"},
        {"2147483647", 50, "2147483647"},
    };
    // The rows share one dialog, so each starts from the count the row before left: "3" shrinks
    // the set from 50, and the second-last row grows it from 1 to 50.
    for (const Case& c : cases) {
        host.Execute(dlg, Type(IDC_FIGURE_COUNT, c.typed));
        EXPECT_EQ(dlg.Figures().Count(), c.figures) << c.typed;
        EXPECT_EQ(dlg.Figures().Count(), c.figures) << c.typed;
        EXPECT_EQ(Text(IDC_FIGURE_COUNT), c.shown) << c.typed;
    }
}

TEST_F(PanelTest, NewFiguresTakeThePanelSettingsAtHomeWithStartColours) {
    // The settings have to change before the count is typed, because the added figures copy the
    // panel at that moment. With notes on, their home is 30 pixels further each way: 240 + 30 =
    // 270 and 10 + 30 = 40.
    Run({Type(IDC_CIRCLE_SIZE, "90"), Click(IDC_NOTES), Tick(CORE_TIMER_ID, 3),
         Type(IDC_FIGURE_COUNT, "3")});
    ASSERT_EQ(dlg.Figures().Count(), 3u);
    for (int i : {2, 3}) {
        EXPECT_EQ(Fig(i).circleSize, 90);
        EXPECT_EQ(Fig(i).showNotes, 1);
        EXPECT_EQ(Fig(i).left, 270);
        EXPECT_EQ(Fig(i).top, 40);
        EXPECT_EQ(Fig(i).color1, 0x000000FF);
    }
}

// Figure 4 is selected when the count drops to 2, so the selection has to move to a figure that
// survives. The panel is then refilled from figure 2, whose size is still 150, and 77 goes away
// with figure 4.
TEST_F(PanelTest, LoweringTheCountBelowNumberMovesNumberFirst) {
    Run({Type(IDC_FIGURE_COUNT, "5"), Type(IDC_NUMBER, "4"), Type(IDC_CIRCLE_SIZE, "77"),
         Type(IDC_FIGURE_COUNT, "2")});
    EXPECT_EQ(Text(IDC_NUMBER), "2");
    EXPECT_EQ(dlg.Figures().Count(), 2u);
    EXPECT_EQ(Fig(2).circleSize, 150);  // figure 4 was the one changed
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "150");
}

TEST_F(PanelTest, NumberBeyondTheCountSelectsTheLastFigure) {
    // Size 60 is stored in figure 3 alone, and figure 1 is selected before the 9 is typed. Reading
    // 60 afterwards therefore proves that the panel was refilled, not just that the number was
    // corrected.
    Run({Type(IDC_FIGURE_COUNT, "3"), Type(IDC_NUMBER, "3"), Type(IDC_CIRCLE_SIZE, "60"),
         Type(IDC_NUMBER, "1"), Type(IDC_NUMBER, "9")});
    EXPECT_EQ(Text(IDC_NUMBER), "3");
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "60");
}

// Thirty clicks from 1 would reach 31, so the arrow's limit of 25 is met. It is lower than the 50
// figures that typing can reach. The number's upper limit follows the current count, and its lower
// one is 1.
TEST_F(PanelTest, ArrowsStopAt25ForTheCountAndAtTheCountForNumber) {
    for (int i = 0; i < 30; ++i) Run({Up(IDC_FIGURE_COUNT_SPIN)});
    EXPECT_EQ(Text(IDC_FIGURE_COUNT), "25");
    EXPECT_EQ(dlg.Figures().Count(), 25u);
    for (int i = 0; i < 30; ++i) Run({Up(IDC_NUMBER_SPIN)});
    EXPECT_EQ(Text(IDC_NUMBER), "25");
    for (int i = 0; i < 30; ++i) Run({Down(IDC_NUMBER_SPIN)});
    EXPECT_EQ(Text(IDC_NUMBER), "1");
}

// Pen width, colour change speed and bounce speed are stored as magnitudes; rotation, size and the
// spin speeds keep their sign. The conversion touches the figure and not the edit, so "-3" stays
// on show while 3 is stored. Text that is no number counts as 0.
TEST_F(PanelTest, EditsStoreTheirValuesByTheirRules) {
    Run({Type(IDC_PEN_WIDTH, "-3"), Type(IDC_COLOR_CHANGE_SPEED, "-7"),
         Type(IDC_BOUNCE_SPEED, "-2"), Type(IDC_ROTATE_SPEED, "-4"), Type(IDC_CIRCLE_SIZE, "-20"),
         Type(IDC_SPIN_SPEED_X, "5"), Type(IDC_SPIN_SPEED_Y, "-6"), Type(IDC_VIS_SPEED, "xyz")});
    const Figure& f = Fig(1);
    EXPECT_EQ(f.penWidth, 3);
    EXPECT_EQ(Text(IDC_PEN_WIDTH), "-3");
    EXPECT_EQ(f.colorChangeSpeed, 7);
    EXPECT_EQ(f.bounceSpeed, 2);
    EXPECT_EQ(f.rotateSpeed, -4);
    EXPECT_EQ(f.circleSize, -20);
    EXPECT_EQ(f.spinSpeedX, 5);
    EXPECT_EQ(f.spinSpeedY, -6);
    EXPECT_EQ(f.visSpeed, 0);
}

// The magnitude of -2147483648 is 2147483648, one more than an int can hold, and negating it
// directly would overflow. The result has to stop at INT_MAX, for the timer period as well as for
// the figure's fields.
TEST_F(PanelTest, AbsoluteValuesOfTheMostNegativeNumberStayPositive) {
    Run({Type(IDC_PEN_WIDTH, "-2147483648"), Type(IDC_BOUNCE_SPEED, "-2147483648"),
         Type(IDC_COLOR_CHANGE_SPEED, "-2147483648"), Type(IDC_CORE_SPEED, "-2147483648")});
    EXPECT_EQ(Fig(1).penWidth, INT_MAX);
    EXPECT_EQ(Fig(1).bounceSpeed, INT_MAX);
    EXPECT_EQ(Fig(1).colorChangeSpeed, INT_MAX);
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), static_cast<unsigned>(INT_MAX));
}

// Size moves by 25 for each click: 150 + 4 * 25 = 250, and 10 - 25 = -15, so the arrow passes
// below zero. The core speed moves by 5, from 25 to 30.
TEST_F(PanelTest, UpDownArrowsStepByTheirEditsStep) {
    for (int i = 0; i < 4; ++i) Run({Up(IDC_CIRCLE_SIZE_SPIN)});
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "250");
    Run({Type(IDC_CIRCLE_SIZE, "10"), Down(IDC_CIRCLE_SIZE_SPIN)});
    EXPECT_EQ(Fig(1).circleSize, -15);
    Run({Up(IDC_CORE_SPEED_SPIN)});
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), 30u);
    // The core speed is the timer's period in milliseconds. A negative entry is used by its
    // magnitude, and 0 is raised to the shortest period the window allows.
    Run({Type(IDC_CORE_SPEED, "-40")});
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), 40u);
    Run({Type(IDC_CORE_SPEED, "0")});
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), win::Window::kMinimumTimerPeriodMs);
}

TEST_F(PanelTest, SpeedsSetToZeroResetTheirQuantity) {
    // This reference follows the figure inside the set, so the checks at the end see what the
    // edits did to it. It holds only while figure 1 stays where it is stored.
    const Figure& f = Fig(1);
    Run({Type(IDC_ROTATE_SPEED, "1"), Type(IDC_SPIN_SPEED_X, "2"), Type(IDC_SPIN_SPEED_Y, "3"),
         Type(IDC_VIS_SPEED, "4")});
    // These quantities are written straight into the figure, after the speeds, so that each has
    // something to lose when its speed becomes 0. The visualization speed clears both the stage
    // and the phase.
    EditFig(1, [](Figure& f) {
        f.rotation = 40;
        f.spinAngleX = 30;
        f.spinAngleY = -20;
        f.visStage = 3;
        f.visPhase = 60;
    });
    Run({Type(IDC_ROTATE_SPEED, "0"), Type(IDC_SPIN_SPEED_X, "0"), Type(IDC_SPIN_SPEED_Y, "0"),
         Type(IDC_VIS_SPEED, "0")});
    EXPECT_EQ(f.rotation, 0);
    EXPECT_EQ(f.spinAngleX, 0);
    EXPECT_EQ(f.spinAngleY, 0);
    EXPECT_EQ(f.visStage, 0);
    EXPECT_EQ(f.visPhase, 0);
}

TEST_F(PanelTest, BounceSpeedDrawsStepsAndZeroSendsTheFigureHome) {
    const Figure& f = Fig(1);
    Run({Type(IDC_BOUNCE_SPEED, "4")});
    // The steps are drawn at random, so the test accepts each of the four possible values. Zero is
    // not among them: a bouncing figure moves along both axes.
    for (int step : {f.bounceStepX, f.bounceStepY})
        EXPECT_TRUE(step == -60 || step == -30 || step == 30 || step == 60) << step;
    EditFig(1, [](Figure& f) {
        f.left = 400;
        f.top = 200;
    });
    // Speed 0 clears both steps and also undoes the move to 400,200, since a resting figure
    // belongs at its home position.
    Run({Type(IDC_BOUNCE_SPEED, "0")});
    EXPECT_EQ(f.bounceStepX, 0);
    EXPECT_EQ(f.bounceStepY, 0);
    EXPECT_EQ(f.left, 240);
    EXPECT_EQ(f.top, 10);
}

TEST_F(PanelTest, BounceSpeedDrawsNewStepsWhenEitherStepIsZero) {
    // A file can hold a figure that moves along one axis only.
    EditFig(1, [](Figure& f) {
        f.bounceStepX = 30;
        f.bounceStepY = 0;
    });
    // One zero step is enough to draw again. If new steps were drawn only when both were zero, the
    // 30 in x would keep y at 0.
    Run({Type(IDC_BOUNCE_SPEED, "3")});
    EXPECT_NE(Fig(1).bounceStepY, 0);
}

// Home depends on the labels shown, 30 pixels right and down for each: none gives 240,10, one
// gives 270,40 and two give 300,70. Every click recomputes it, so turning a label off moves the
// figure back.
TEST_F(PanelTest, LabelFlagsMoveARestingFigureHome) {
    const Figure& f = Fig(1);
    Run({Click(IDC_NOTES)});
    EXPECT_EQ(f.left, 270);
    EXPECT_EQ(f.top, 40);
    Run({Click(IDC_NUMBERS)});
    EXPECT_EQ(f.left, 300);
    EXPECT_EQ(f.top, 70);
    Run({Click(IDC_NOTES)});
    EXPECT_EQ(f.left, 270);
    EXPECT_EQ(f.top, 40);
}

TEST_F(PanelTest, DiatonicTurnsLabelsOffAndHidesTheirBoxesUntilCleared) {
    // Both labels have put the figure at 300,70 by the time Diatonic is clicked. Clearing the
    // flags must also bring it back to the home without labels, hence 240.
    Run({Click(IDC_NUMBERS), Click(IDC_NOTES), Click(IDC_DIATONIC)});
    const Figure& f = Fig(1);
    EXPECT_EQ(f.diatonic, 1);
    EXPECT_EQ(f.showNumbers + f.showNotes, 0);
    EXPECT_EQ(f.left, 240);
    EXPECT_FALSE(Visible(IDC_NUMBERS));
    EXPECT_FALSE(Visible(IDC_NOTES));
    Run({Click(IDC_DIATONIC)});
    EXPECT_EQ(f.diatonic, 0);
    EXPECT_TRUE(Visible(IDC_NUMBERS));

    // Only the nine-point kind shows them again.
    Run({Click(IDC_DIATONIC), Click(IDC_BE_HERE_NOW), Click(IDC_DIATONIC)});
    EXPECT_FALSE(Visible(IDC_NUMBERS));
}

TEST_F(PanelTest, DefaultKeepsOneFigureWithDefaultsAndTheKindOfFigureOne) {
    // Figure 3 is selected and is of another kind when Default is clicked. The kind that survives
    // is that of figure 1, the pentacle, while its size of 40 goes back to 150.
    Run({Click(IDC_PENTACLE), Type(IDC_CIRCLE_SIZE, "40"), Type(IDC_FIGURE_COUNT, "5"),
         Type(IDC_NUMBER, "3"), Click(IDC_BE_HERE_NOW), Click(IDC_DEFAULT)});
    ASSERT_EQ(dlg.Figures().Count(), 1u);
    const Figure& f = Fig(1);
    EXPECT_EQ(f.kindPentacle, 1);
    EXPECT_EQ(f.circleSize, 150);
    EXPECT_EQ(Text(IDC_NUMBER), "1");
    EXPECT_TRUE(Checked(IDC_PENTACLE));
    EXPECT_TRUE(Visible(IDC_STAR));
}

TEST_F(PanelTest, ShowingAFigureInThePanelChangesNoFigure) {
    // A handler run by the writes would store |-5| and send the figure home.
    const Figure& f = Fig(1);
    EditFig(1, [](Figure& f) {
        f.penWidth = -5;
        f.left = 500;
    });
    dlg.ShowFigureInPanel(false);
    EXPECT_EQ(Text(IDC_PEN_WIDTH), "-5");
    EXPECT_EQ(f.penWidth, -5);
    EXPECT_EQ(f.left, 500);
    // The mark that the panel is being written has to be taken off again by the time the call
    // returns.
    EXPECT_EQ(dlg.SyncingPanel(), 0);
}

TEST_F(PanelTest, ChoosingPentacleMovesTheFigureToTheOriginAndDropsLabels) {
    const Figure& f = Fig(1);
    // The bounce speed matters here: choosing the kind moves even a bouncing figure, and leaves
    // its speed at 3. The numbers label is dropped too, so the target is 240,10 without the 30
    // pixel shift.
    Run({Click(IDC_NUMBERS), Type(IDC_BOUNCE_SPEED, "3")});
    EditFig(1, [](Figure& f) {
        f.left = 400;
        f.top = 200;
        f.visStage = 2;
    });
    Run({Click(IDC_PENTACLE)});
    EXPECT_EQ(f.kindPentacle, 1);
    EXPECT_EQ(f.kindNovastar, 0);
    EXPECT_EQ(f.left, 240);
    EXPECT_EQ(f.top, 10);
    EXPECT_EQ(f.showNumbers, 0);
    EXPECT_EQ(f.bounceSpeed, 3);
    EXPECT_EQ(f.visStage, 0);
    EXPECT_FALSE(Visible(IDC_NUMBERS));
    EXPECT_TRUE(Visible(IDC_STAR));
    EXPECT_FALSE(Visible(IDC_ACCURACY_GAME));
}

TEST_F(PanelTest, KindVisibilityTable) {
    struct Case {
        int radio;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {IDC_BE_HERE_NOW,
         {IDC_TWELVE, IDC_CIRCLE},
         {IDC_TRIANGLE, IDC_STAR, IDC_TWO, IDC_VIS_SPEED}},
        {IDC_EVOLIGRAM, {IDC_TWO, IDC_THREE, IDC_FOUR}, {IDC_TWELVE, IDC_HEXAGRAM, IDC_NOTES}},
        {IDC_PENTACLE, {IDC_STAR}, {IDC_FOUR, IDC_FORCE_TRAINING, IDC_VIS_SPEED_LABEL}},
        {IDC_NOVASTAR,
         {IDC_TRIANGLE, IDC_HEXAGRAM, IDC_NUMBERS, IDC_VIS_SPEED_SPIN, IDC_ACCURACY_GAME},
         {IDC_TWELVE, IDC_STAR, IDC_THREE, IDC_CROSSHAIR}},
    };
    // All rows use one dialog, so each click leaves the kind of the row before. With Novastar
    // last, its row is a real switch back and not a click on the kind the program starts with.
    for (const Case& c : cases) {
        host.Execute(dlg, Click(c.radio));
        for (int id : c.shown) EXPECT_TRUE(Visible(id)) << c.radio << " shows " << id;
        for (int id : c.hidden) EXPECT_FALSE(Visible(id)) << c.radio << " hides " << id;
        EXPECT_EQ(Text(IDC_VIS_SPEED), "0");
    }
}

TEST_F(PanelTest, SelectingAFigureAppliesItsOwnKind) {
    Run({Type(IDC_FIGURE_COUNT, "2"), Type(IDC_NUMBER, "2"), Click(IDC_EVOLIGRAM)});
    // The speed is set behind the panel's back. Selecting figure 2 applies its kind again, which
    // restarts the visualization, so the 3 becomes 0.
    EditFig(2, [](Figure& f) { f.visSpeed = 3; });
    Run({Type(IDC_NUMBER, "1")});
    EXPECT_TRUE(Checked(IDC_NOVASTAR));
    EXPECT_TRUE(Visible(IDC_TRIANGLE));
    Run({Type(IDC_NUMBER, "2")});
    EXPECT_TRUE(Checked(IDC_EVOLIGRAM));
    EXPECT_TRUE(Visible(IDC_TWO));
    EXPECT_EQ(Fig(2).visSpeed, 0);
}

TEST_F(PanelTest, KindRadioWithoutACurrentFigureChangesOnlyTheRadio) {
    // Typing 70 makes 50 figures but leaves "70" in the edit, so 60 is accepted as a number
    // although no such figure exists. The kind click must cope with that: it finds no figure to
    // change and leaves the visible controls as they were.
    Run({Type(IDC_FIGURE_COUNT, "70"), Type(IDC_NUMBER, "60")});
    Run({Click(IDC_PENTACLE)});
    EXPECT_TRUE(Checked(IDC_PENTACLE));
    EXPECT_EQ(Fig(1).kindNovastar, 1);
    EXPECT_TRUE(Visible(IDC_TRIANGLE));
}

// Hiding the panel moves home from 240,10 to 10,50, still with 30 pixels for each label. Figure 1
// with two labels lands at 10 + 60 = 70 and 50 + 60 = 110; figure 3 without labels lands at 10,50.
TEST_F(PanelTest, CompactLayoutHidesThePanelAndMovesRestingFigures) {
    Run({Type(IDC_FIGURE_COUNT, "3"), Click(IDC_NUMBERS),
         Click(IDC_NOTES)});  // figure 1 has both labels
    EditFig(2, [](Figure& f) {
        f.bounceSpeed = 2;
        f.left = 600;
        f.top = 20;
    });
    const Figure& bouncing = Fig(2);
    Run({Click(IDC_HIDE_CONTROLS)});
    EXPECT_TRUE(dlg.ControlsHidden());
    EXPECT_EQ(Fig(1).left, 70);
    EXPECT_EQ(Fig(1).top, 110);
    EXPECT_EQ(Fig(3).left, 10);
    EXPECT_EQ(Fig(3).top, 50);
    // A bouncing figure is not sent home, just pushed inside the new drawing area: its left of 600
    // is fine, its top of 20 is raised to 50.
    EXPECT_EQ(bouncing.left, 600);
    EXPECT_EQ(bouncing.top, 50);
    for (int id : {IDC_HIDE_CONTROLS, IDC_OPEN, IDC_SAVE}) EXPECT_TRUE(Visible(id));
    int visible = 0;
    for (const win::Control& c : dlg.Controls()) visible += c.visible;
    // The total shows that nothing besides the three buttons named above is left visible.
    EXPECT_EQ(visible, 3);

    EditFig(2, [](Figure& f) {
        f.left = 100;
        f.top = 300;
    });
    // The same button brings the panel back. The bouncing figure at 100 would lie under it and is
    // pushed to 240, while its top of 300 already fits and stays.
    Run({Click(IDC_HIDE_CONTROLS)});
    EXPECT_EQ(Fig(1).left, 300);
    EXPECT_EQ(Fig(3).left, 240);
    EXPECT_EQ(bouncing.left, 240);
    EXPECT_EQ(bouncing.top, 300);
}

// Bringing the panel back must not simply show every control. Visibility is worked out again from
// the checked kind and Diatonic, so the label boxes stay hidden in the first round and the
// controls of other kinds in the second.
TEST_F(PanelTest, ShowingThePanelAgainFollowsTheRadiosAndDiatonic) {
    Run({Click(IDC_DIATONIC), Click(IDC_HIDE_CONTROLS), Click(IDC_HIDE_CONTROLS)});
    EXPECT_FALSE(Visible(IDC_NUMBERS));
    EXPECT_TRUE(Visible(IDC_TRIANGLE));
    EXPECT_FALSE(Visible(IDC_PROMPT));
    EXPECT_FALSE(Visible(IDC_CROSSHAIR));
    Run({Click(IDC_BE_HERE_NOW), Click(IDC_HIDE_CONTROLS), Click(IDC_HIDE_CONTROLS)});
    EXPECT_TRUE(Visible(IDC_TWELVE));
    for (int id : {IDC_TRIANGLE, IDC_HEXAGRAM, IDC_NUMBERS, IDC_NOTES, IDC_VIS_SPEED,
                   IDC_ACCURACY_GAME, IDC_FORCE_TRAINING})
        EXPECT_FALSE(Visible(id)) << id;
}

TEST_F(PanelTest, QuitEscapeAndCloseEndTheWindowAndDestroyFreesTheFigures) {
    for (const std::string& how :
         {Click(IDC_QUIT), std::string("key escape"), std::string("close")}) {
        // Each way of leaving needs a program of its own, since the window has ended afterwards.
        // Ending and destroying are separate steps, and the figures are checked after the second.
        Program other;
        if (how == "close")
            other.dlg.UserClose();
        else
            other.Run(how);
        EXPECT_TRUE(other.dlg.HasEnded()) << how;
        other.dlg.Destroy();
        EXPECT_TRUE(other.dlg.Figures().Empty()) << how;
        EXPECT_EQ(other.dlg.Figures().Count(), 0u) << how;
    }
}

TEST_F(PanelTest, AboutFromTheWindowMenuShowsTheBoxAgain) {
    Run({"about"});
    EXPECT_EQ(host.AboutCount(), 2);
}

TEST_F(PanelTest, ResizingRepaintsAtOnce) {
    long before = dlg.PaintCount();
    Run({"resize 900 700"});
    // No timer tick runs in between, so the one extra paint comes from the resize itself.
    EXPECT_EQ(dlg.PaintCount(), before + 1);
    // The rectangle is measured from the client area's corner, so the frame gives negative values:
    // 8 pixels at the left, right and bottom and 31 at the top. A client area of 900 by 700 thus
    // ends at 908 and 708.
    EXPECT_EQ(dlg.GetWindowRectInClient(), (win::Rect{-8, -31, 908, 708}));
}

}  // namespace
