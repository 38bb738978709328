/*
 * Describes the program's two dialogs as constant data: the main panel and the About box, each
 * with a title, a size and a table of control rows. A row gives a control's id, kind and text,
 * then its left, top, width and height, then two flags. The accessors hand out references to the
 * finished templates, and LoadString supplies a text that belongs to no control row. Nothing here
 * creates a window or changes at run time.
 */
#include "resources/Templates.h"

#include "resources/resource.h"
#include "win/Translatable.h"
#include "win/Window.h"

namespace res {

namespace {

using K = win::ControlKind;

// Template order is also the tab order and decides the radio groups: only the static texts
// start a group, so the four kind radios and the two Force Training radios form one group.
constexpr win::ControlTemplate kMainControls[] = {
    {IDC_NUMBER, K::Edit, "", 47, 21, 24, 14, true, false},
    {IDC_NUMBER_SPIN, K::UpDown, "", 71, 21, 11, 14, true, false},
    {IDC_FIGURE_COUNT, K::Edit, "", 106, 21, 25, 14, true, false},
    {IDC_FIGURE_COUNT_SPIN, K::UpDown, "", 131, 21, 11, 14, true, false},
    {IDC_NOVASTAR, K::RadioButton, TRANSLATABLE("Window", "Novastar"), 21, 48, 52, 10, true, false},
    {IDC_EVOLIGRAM, K::RadioButton, TRANSLATABLE("Window", "Evoligram"), 21, 59, 47, 10, true,
     false},
    {IDC_BE_HERE_NOW, K::RadioButton, TRANSLATABLE("Window", "Be Here Now Diagram"), 21, 70, 85, 10,
     true, false},
    {IDC_PENTACLE, K::RadioButton, TRANSLATABLE("Window", "Pentacle"), 103, 59, 43, 10, true,
     false},
    {IDC_DIATONIC, K::CheckBox, TRANSLATABLE("Window", "Diatonic"), 103, 48, 41, 10, true, false},
    {IDC_CIRCLE_SIZE, K::Edit, "", 51, 89, 22, 17, true, false},
    {IDC_CIRCLE_SIZE_SPIN, K::UpDown, "", 73, 90, 11, 16, true, false},
    {IDC_PEN_WIDTH, K::Edit, "", 113, 89, 22, 17, true, false},
    {IDC_PEN_WIDTH_SPIN, K::UpDown, "", 135, 89, 11, 16, true, false},
    {IDC_COLOR_CHANGE_SPEED, K::Edit, "", 97, 108, 35, 17, true, false},
    {IDC_COLOR_CHANGE_SPEED_SPIN, K::UpDown, "", 133, 108, 11, 16, true, false},
    {IDC_ROTATE_SPEED, K::Edit, "", 54, 127, 20, 16, true, false},
    {IDC_ROTATE_SPEED_SPIN, K::UpDown, "", 74, 127, 11, 16, true, false},
    {IDC_BOUNCE_SPEED, K::Edit, "", 117, 128, 21, 16, true, false},
    {IDC_BOUNCE_SPEED_SPIN, K::UpDown, "", 139, 128, 11, 16, true, false},
    {IDC_SPIN_SPEED_X, K::Edit, "", 64, 145, 21, 16, true, false},
    {IDC_SPIN_SPEED_X_SPIN, K::UpDown, "", 86, 145, 11, 16, true, false},
    {IDC_SPIN_SPEED_Y, K::Edit, "", 111, 146, 21, 16, true, false},
    {IDC_SPIN_SPEED_Y_SPIN, K::UpDown, "", 133, 146, 11, 16, true, false},
    {IDC_CORE_SPEED, K::Edit, "", 37, 164, 20, 16, true, false},
    {IDC_CORE_SPEED_SPIN, K::UpDown, "", 57, 164, 11, 16, true, false},
    {IDC_VIS_SPEED, K::Edit, "", 114, 164, 20, 16, true, false},
    {IDC_VIS_SPEED_SPIN, K::UpDown, "", 134, 164, 11, 16, true, false},
    {IDC_ACCURACY_GAME, K::PushButton, TRANSLATABLE("Window", "Accuracy Game"), 5, 349, 55, 17,
     true, false},
    {IDC_FORCE_TRAINING, K::PushButton, TRANSLATABLE("Window", "Force Training"), 5, 370, 56, 17,
     true, false},
    {IDC_CIRCLE, K::CheckBox, TRANSLATABLE("Window", "Circle (1)"), 11, 183, 45, 10, true, false},
    {IDC_TRIANGLE, K::CheckBox, TRANSLATABLE("Window", "Triangle (3)"), 11, 194, 53, 10, true,
     false},
    {IDC_HEXAGRAM, K::CheckBox, TRANSLATABLE("Window", "Hexagram (6)"), 11, 206, 60, 10, true,
     false},
    {IDC_NUMBERS, K::CheckBox, TRANSLATABLE("Window", "Numbers"), 11, 217, 44, 10, true, false},
    {IDC_NOTES, K::CheckBox, TRANSLATABLE("Window", "Notes"), 88, 218, 35, 10, true, false},
    {IDC_WHITE_BACKGROUND, K::CheckBox, TRANSLATABLE("Window", "White Background"), 11, 228, 72, 10,
     true, false},
    {IDC_LAW_OF_THREE, K::RadioButton, TRANSLATABLE("Window", "Law of Three"), 20, 255, 58, 10,
     false, false},
    {IDC_LAW_OF_OCTAVES, K::RadioButton, TRANSLATABLE("Window", "Law of Octaves"), 80, 255, 66, 10,
     false, false},
    {IDC_COLOR_CHANGE_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Color Change Speed"), 13, 109,
     78, 16, true, true},
    {IDC_CIRCLE_SIZE_LABEL, K::Static, TRANSLATABLE("Window", "Circle Size"), 15, 95, 33, 9, true,
     true},
    {IDC_ROTATE_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Rotate Speed  (-/+)"), 14, 126, 40,
     16, true, true},
    {IDC_TWELVE, K::CheckBox, TRANSLATABLE("Window", "12 Pointed Figure (12)"), 11, 194, 87, 10,
     false, false},
    {IDC_OPTIONS_GROUP, K::GroupBox, TRANSLATABLE("Window", "Options"), 7, 83, 146, 160, true,
     false},
    {IDC_FIGURE_GROUP, K::GroupBox, TRANSLATABLE("Window", "Figure"), 7, 39, 146, 44, true, false},
    {IDC_VIS_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Visualization Speed  (-/+)"), 72, 164,
     42, 17, true, true},
    {IDC_PROMPT, K::Static,
     TRANSLATABLE("Window", "Accuracy Game: Click on upper pt. of the triangle"), 7, 274, 148, 25,
     true, true},
    {IDC_REPORT, K::MultiLineEdit, "", 7, 300, 144, 47, true, false},
    {IDC_DEFAULT, K::PushButton, TRANSLATABLE("Window", "Default"), 99, 185, 50, 15, true, false},
    {IDC_JEDI_GROUP, K::GroupBox, TRANSLATABLE("Window", "Jedi Training"), 7, 243, 146, 27, false,
     false},
    {IDC_BOUNCE_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Bounce Speed"), 90, 126, 26, 16,
     true, true},
    {IDC_HIDE_CONTROLS, K::CheckBox, TRANSLATABLE("Window", "Hide Controls"), 7, 6, 59, 10, true,
     false},
    {IDC_SPIN_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Spin Speed  X,Y (+/-)"), 13, 144, 38,
     18, true, true},
    {IDC_PEN_WIDTH_LABEL, K::Static, TRANSLATABLE("Window", "Pen Width"), 89, 90, 22, 17, true,
     true},
    {IDC_RANDOMIZER, K::DefPushButton, TRANSLATABLE("Window", "Randomizer"), 61, 349, 51, 17, true,
     false},
    {IDC_CORE_SPEED_LABEL, K::Static, TRANSLATABLE("Window", "Core Speed"), 12, 164, 24, 17, true,
     true},
    {IDC_CENTER, K::CheckBox, TRANSLATABLE("Window", "Center"), 88, 229, 38, 10, true, false},
    {IDC_NUMBER_LABEL, K::Static, TRANSLATABLE("Window", "Number"), 19, 24, 26, 8, true, true},
    {IDC_OF_LABEL, K::Static, TRANSLATABLE("Window", "of"), 90, 25, 8, 8, true, true},
    {IDC_TWO, K::CheckBox, TRANSLATABLE("Window", "Two (2)"), 11, 194, 41, 11, true, false},
    {IDC_THREE, K::CheckBox, TRANSLATABLE("Window", "Three (3)"), 11, 206, 46, 10, true, false},
    {IDC_FOUR, K::CheckBox, TRANSLATABLE("Window", "Four (4)"), 88, 206, 42, 10, true, false},
    {IDC_CROSSHAIR, K::CheckBox, TRANSLATABLE("Window", "Crosshair"), 88, 206, 46, 10, false,
     false},
    {IDC_QUIT, K::PushButton, TRANSLATABLE("Window", "Quit"), 113, 349, 38, 17, true, false},
    {IDC_STAR, K::CheckBox, TRANSLATABLE("Window", "Star (5)"), 11, 194, 41, 10, false, false},
    {IDC_OPEN, K::PushButton, TRANSLATABLE("Window", "Open"), 94, 3, 23, 14, true, false},
    {IDC_SAVE, K::PushButton, TRANSLATABLE("Window", "Save"), 118, 3, 24, 14, true, false},
};
// Stops the build when a row is added or lost by accident; a deliberate change to the table
// changes this number too. Only the count is checked, so a row in the wrong place still compiles
// and shifts the tab order. Each up-down row directly follows its edit: the Number edit is 24 wide
// from 47, and its arrows start at 71. Some check boxes share a corner, such as Triangle, 12
// Pointed Figure, Two and Star at 11, 194, so moving one means moving the others as well.
static_assert(sizeof(kMainControls) / sizeof(kMainControls[0]) == 65);

// The four texts share the id -1, so an id cannot tell one of them from another. Positions are
// relative to a box of 235 by 115 and have to stay inside it: the long text starts at 61 and is 47
// high, so it ends at 108, and the OK button ends at 178 + 50 = 228. A longer text needs more room
// in its own row first.
constexpr win::ControlTemplate kAboutControls[] = {
    {IDR_MAINFRAME, K::Icon, "", 11, 14, 21, 20, true, false},
    {-1, K::Static, TRANSLATABLE("Window", "Vorlix Version 1.4"), 40, 10, 119, 8, true, true},
    {-1, K::Static, TRANSLATABLE("Window", "Figures that move, for eye and hand."), 40, 25, 130, 8,
     true, true},
    {-1, K::Static, TRANSLATABLE("Window", "Free software, GPL-3.0-or-later."), 78, 44, 140, 8,
     true, true},
    {-1, K::Static,
     TRANSLATABLE("Window",
                  "Choose a figure, set its speeds and watch it move; the two games ask you to "
                  "release the mouse button right on a moving point. F1 opens the help, a "
                  "right-click the menu."),
     29, 61, 186, 47, true, true},
    {win::IDOK, K::DefPushButton, TRANSLATABLE("Window", "OK"), 178, 7, 50, 16, true, true},
};

// clang-format off
constexpr win::DialogTemplate kMainDialog = {IDD_NOVASTAR_DIALOG, "Vorlix", 478, 394, kMainControls,
                                             sizeof(kMainControls) / sizeof(kMainControls[0])};
// The row count is worked out from the array, so a new row in kAboutControls needs no second edit
// here. Both arguments have to name the same array: the main table's count of 65 would reach far
// beyond the six rows of this one.
constexpr win::DialogTemplate kAboutDialog = {IDD_ABOUTBOX, "Vorlix", 235, 115, kAboutControls,
                                              sizeof(kAboutControls) / sizeof(kAboutControls[0])};
// clang-format on

}  // namespace

// The template, its rows and its texts live for the whole run, so a caller may keep the reference
// and has nothing to free. The main dialog is 478 by 394, but its controls keep to the left side:
// the prompt reaches furthest right, to 7 + 148 = 155, and the Force Training button lowest, to
// 370 + 17 = 387.
const win::DialogTemplate& MainDialogTemplate() { return kMainDialog; }
const win::DialogTemplate& AboutDialogTemplate() { return kAboutDialog; }

// Takes a string id, not a control id. Both branches give a literal, so the result is never
// nullptr, even for an id that has no text of its own. In Windows menu texts the ampersand marks
// the next letter, here the A, as the access key, so a translation needs one to keep such a key.
const char* LoadString(int id) {
    return id == IDS_ABOUTBOX ? TRANSLATABLE("Window", "&About Novastar...") : "";
}

}  // namespace res
