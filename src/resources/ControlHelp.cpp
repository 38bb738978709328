/*
 * Keeps one constant table of what is said about the panel's controls and looks rows up in it, by
 * control id or by the id of an edit's arrows. Both lookups walk the table from the top and return
 * a pointer to the first matching row, or nullptr. An edit and its arrows share one row, so a host
 * that meets the arrows goes through FindEditOfUpDown to reach the edit's name and tooltip. The
 * table is fixed at compile time, so the lookups need no setup and no order of calls.
 */
#include "resources/ControlHelp.h"

#include "resources/resource.h"
#include "win/Translatable.h"

namespace res {

namespace {

// The name is filled in for the edits, which have no caption, and is nullptr for the radios, check
// boxes and push buttons, so a reader has to test it. Spin Speed Y has no label of its own because
// the one static text for both axes is listed with Spin Speed X; the report has neither label nor
// arrows. Ranges and steps in the tooltips are plain words, so a changed limit has to be changed
// here too. Long texts are split into adjacent literals, which join without a space, so each split
// carries its own.
constexpr ControlHelp kHelp[] = {
    // Edits, each with its label and its arrows.
    {IDC_NUMBER, TRANSLATABLE("ControlHelp", "Figure Number"), IDC_NUMBER_LABEL, IDC_NUMBER_SPIN,
     TRANSLATABLE("ControlHelp",
                  "The figure that the panel shows and edits: 1 to the count beside \"of\".")},
    {IDC_FIGURE_COUNT, TRANSLATABLE("ControlHelp", "Figure Count"), IDC_OF_LABEL,
     IDC_FIGURE_COUNT_SPIN,
     TRANSLATABLE("ControlHelp",
                  "How many figures are drawn: 1 to 50 typed, 1 to 25 with the arrows.")},
    {IDC_CIRCLE_SIZE, TRANSLATABLE("ControlHelp", "Circle Size"), IDC_CIRCLE_SIZE_LABEL,
     IDC_CIRCLE_SIZE_SPIN,
     TRANSLATABLE("ControlHelp",
                  "The radius of the figure's circle in pixels; the arrows step by 25.")},
    {IDC_PEN_WIDTH, TRANSLATABLE("ControlHelp", "Pen Width"), IDC_PEN_WIDTH_LABEL,
     IDC_PEN_WIDTH_SPIN,
     TRANSLATABLE("ControlHelp",
                  "The width of the figure's lines in pixels; 0 and 1 both draw one pixel.")},
    {IDC_COLOR_CHANGE_SPEED, TRANSLATABLE("ControlHelp", "Color Change Speed"),
     IDC_COLOR_CHANGE_SPEED_LABEL, IDC_COLOR_CHANGE_SPEED_SPIN,
     TRANSLATABLE("ControlHelp",
                  "New random colours on every (N + 1)-th core tick; 0 keeps the colours. \"Limit "
                  "Flashing\" in the window's menu keeps changes to three a second.")},
    {IDC_ROTATE_SPEED, TRANSLATABLE("ControlHelp", "Rotate Speed"), IDC_ROTATE_SPEED_LABEL,
     IDC_ROTATE_SPEED_SPIN,
     TRANSLATABLE("ControlHelp",
                  "Turns the figure 10 degrees on every (|N| + 1)-th core tick; negative turns it "
                  "anticlockwise, 0 stops it upright.")},
    {IDC_BOUNCE_SPEED, TRANSLATABLE("ControlHelp", "Bounce Speed"), IDC_BOUNCE_SPEED_LABEL,
     IDC_BOUNCE_SPEED_SPIN,
     TRANSLATABLE("ControlHelp",
                  "Moves the figure one step on every (N + 1)-th core tick, bouncing off the "
                  "edges; 0 puts it "
                  "back in its corner.")},
    {IDC_SPIN_SPEED_X, TRANSLATABLE("ControlHelp", "Spin Speed X"), IDC_SPIN_SPEED_LABEL,
     IDC_SPIN_SPEED_X_SPIN,
     TRANSLATABLE(
         "ControlHelp",
         "Spins the figure about its upright axis on every (|N| + 1)-th core tick; the sign gives "
         "the direction, 0 stops it facing you.")},
    {IDC_SPIN_SPEED_Y, TRANSLATABLE("ControlHelp", "Spin Speed Y"), 0, IDC_SPIN_SPEED_Y_SPIN,
     TRANSLATABLE("ControlHelp",
                  "Spins the figure about its level axis on every (|N| + 1)-th core tick; the sign "
                  "gives the "
                  "direction, 0 stops it facing you.")},
    {IDC_CORE_SPEED, TRANSLATABLE("ControlHelp", "Core Speed"), IDC_CORE_SPEED_LABEL,
     IDC_CORE_SPEED_SPIN,
     TRANSLATABLE("ControlHelp",
                  "The core tick's period in milliseconds, shared by every animation: smaller is "
                  "faster; the "
                  "arrows step by 5.")},
    {IDC_VIS_SPEED, TRANSLATABLE("ControlHelp", "Visualization Speed"), IDC_VIS_SPEED_LABEL,
     IDC_VIS_SPEED_SPIN,
     TRANSLATABLE(
         "ControlHelp",
         "Moves a dot along the hexagram on every (|N| + 1)-th core tick; the sign gives the "
         "direction, 0 stops it at the start.")},
    {IDC_REPORT, TRANSLATABLE("ControlHelp", "Game Report"), 0, 0,
     TRANSLATABLE("ControlHelp",
                  "The games' results, the latest on top: each release's distance from its point "
                  "in pixels.")},

    // Kind radios.
    {IDC_NOVASTAR, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp",
                  "The nine-point figure: circle, triangle and hexagram. Only this figure offers "
                  "the Accuracy "
                  "Game and Force Training.")},
    {IDC_EVOLIGRAM, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp",
                  "The line figures Two, Three and Four. The two games need the Novastar figure.")},
    {IDC_BE_HERE_NOW, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp",
                  "The twelve-pointed figure. The two games need the Novastar figure.")},
    {IDC_PENTACLE, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "The five-pointed star. The two games need the Novastar figure.")},
    {IDC_LAW_OF_THREE, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Force Training asks for the triangle's points 9, 3 and 6.")},
    {IDC_LAW_OF_OCTAVES, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp",
                  "Force Training asks for the hexagram's points 1, 4, 2, 8, 5 and 7.")},

    // Check boxes.
    {IDC_HIDE_CONTROLS, nullptr, 0, 0,
     TRANSLATABLE(
         "ControlHelp",
         "Hides the panel so that the figures have the whole window; ends a running game.")},
    {IDC_DIATONIC, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Moves the hexagram's six points into the diatonic layout.")},
    {IDC_CIRCLE, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the figure's circle.")},
    {IDC_TRIANGLE, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Draws the triangle through points 9, 3 and 6.")},
    {IDC_HEXAGRAM, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Draws the six-pointed path through points 1, 4, 2, 8, 5, 7.")},
    {IDC_TWELVE, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the twelve-pointed figure.")},
    {IDC_TWO, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the line figure Two.")},
    {IDC_THREE, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the line figure Three.")},
    {IDC_FOUR, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the line figure Four.")},
    {IDC_STAR, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Draws the five-pointed star.")},
    {IDC_NUMBERS, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Writes the point numbers beside the figure.")},
    {IDC_NOTES, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Writes the note names of the scale beside the figure.")},
    {IDC_WHITE_BACKGROUND, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Fills the figure's circle with white.")},
    {IDC_CENTER, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Draws the figure in the middle of the drawing area.")},
    {IDC_CROSSHAIR, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Marks the point to aim at with a cross.")},

    // Push buttons.
    {IDC_OPEN, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Opens a figure file (Ctrl+O).")},
    {IDC_SAVE, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Saves the figures to a file (Ctrl+S).")},
    {IDC_DEFAULT, nullptr, 0, 0,
     TRANSLATABLE("ControlHelp", "Puts every setting back to its default: one plain figure.")},
    {IDC_ACCURACY_GAME, nullptr, 0, 0,
     TRANSLATABLE(
         "ControlHelp",
         "Starts or ends the Accuracy Game: release the mouse button right on each named point.")},
    {IDC_FORCE_TRAINING, nullptr, 0, 0,
     TRANSLATABLE(
         "ControlHelp",
         "Starts or ends Force Training: the figure keeps changing while you aim at its points.")},
    {IDC_RANDOMIZER, nullptr, 0, 0,
     TRANSLATABLE(
         "ControlHelp",
         "Replaces the figures with 3 to 12 random ones (Enter), sized from half to all of Circle "
         "Size.")},
    {IDC_QUIT, nullptr, 0, 0, TRANSLATABLE("ControlHelp", "Ends the program (Escape, Ctrl+Q).")},
};

}  // namespace

// Compares the control's own id only, not the label and arrows columns, so a caller that holds an
// up-down uses FindEditOfUpDown instead. Ids have to be unique in the first column, since a second
// row with the same id would never be reached. As an example, IDC_SPIN_SPEED_Y gives the row whose
// labelId is 0 and whose upDownId is IDC_SPIN_SPEED_Y_SPIN.
const ControlHelp* FindControlHelp(int id) {
    // The loop variable has to be a reference to the row in kHelp: with a copy, the returned
    // address would dangle as soon as the loop was left.
    for (const ControlHelp& row : kHelp)
        if (row.id == id) return &row;
    // Having no row is a normal result, so callers test for nullptr before they read a field.
    return nullptr;
}

// Goes from the arrows back to the edit they belong to: IDC_PEN_WIDTH_SPIN gives the Pen Width
// row, whose id is the edit's. The pointer refers to static storage and stays valid for the whole
// run, so the caller neither frees it nor needs a copy.
const ControlHelp* FindEditOfUpDown(int upDownId) {
    // Zero stands for no arrows and has to be excluded before the comparison; otherwise a call
    // with 0 would match the report's row, the first one whose upDownId is 0.
    for (const ControlHelp& row : kHelp)
        if (row.upDownId != 0 && row.upDownId == upDownId) return &row;
    return nullptr;
}

}  // namespace res
