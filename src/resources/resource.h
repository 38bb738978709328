/*
 * Gives the user interface one set of compile-time numbers, so that whatever builds a dialog and
 * whatever looks up a part of it agree on which part is meant. The control numbers are all
 * distinct but follow no order, so none can be worked out from another. A new control needs a
 * number of its own: 1021, 1059 and those from 1063 up are not taken here.
 */
#pragma once
// Identifiers of the dialogs, controls, timers, strings and icon.

namespace res {

constexpr int IDD_ABOUTBOX = 100;
// A string id for LoadString, though it stands between two dialog ids; an id the string table
// lacks yields an empty text.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_NOVASTAR_DIALOG = 102;
constexpr int IDR_MAINFRAME = 128;  // the application icon
// The low four bits are zero, as Windows requires of a command added to a system menu.
constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Push buttons.
constexpr int IDC_QUIT = 2;  // the cancel command
constexpr int IDC_ACCURACY_GAME = 3;
constexpr int IDC_FORCE_TRAINING = 4;
constexpr int IDC_RANDOMIZER = 5;
constexpr int IDC_DEFAULT = 1017;
constexpr int IDC_OPEN = 1061;
constexpr int IDC_SAVE = 1062;

// Edits and their up-downs.
constexpr int IDC_NUMBER = 1046;
// An up-down's number does not follow from its edit's: 1046 pairs with 1048, but 1047 with 1052.
constexpr int IDC_NUMBER_SPIN = 1048;
constexpr int IDC_FIGURE_COUNT = 1047;
constexpr int IDC_FIGURE_COUNT_SPIN = 1052;
constexpr int IDC_CIRCLE_SIZE = 1001;
constexpr int IDC_CIRCLE_SIZE_SPIN = 1024;
constexpr int IDC_PEN_WIDTH = 1018;
constexpr int IDC_PEN_WIDTH_SPIN = 1030;
constexpr int IDC_COLOR_CHANGE_SPEED = 1000;
constexpr int IDC_COLOR_CHANGE_SPEED_SPIN = 1023;
constexpr int IDC_ROTATE_SPEED = 1002;
constexpr int IDC_ROTATE_SPEED_SPIN = 1025;
constexpr int IDC_BOUNCE_SPEED = 1012;
constexpr int IDC_BOUNCE_SPEED_SPIN = 1028;
constexpr int IDC_SPIN_SPEED_X = 1031;
constexpr int IDC_SPIN_SPEED_X_SPIN = 1040;
constexpr int IDC_SPIN_SPEED_Y = 1041;
constexpr int IDC_SPIN_SPEED_Y_SPIN = 1042;
constexpr int IDC_CORE_SPEED = 1049;
constexpr int IDC_CORE_SPEED_SPIN = 1050;
constexpr int IDC_VIS_SPEED = 1009;
constexpr int IDC_VIS_SPEED_SPIN = 1026;
constexpr int IDC_REPORT = 1016;

// Kind radio buttons and the Force Training radios (one group).
constexpr int IDC_NOVASTAR = 1006;
// The radio numbers are scattered, so a call taking a first and a last id would also reach other
// controls: 1006 to 1058 spans check boxes such as 1008 and 1054.
constexpr int IDC_EVOLIGRAM = 1053;
constexpr int IDC_BE_HERE_NOW = 1007;
constexpr int IDC_PENTACLE = 1058;
constexpr int IDC_LAW_OF_THREE = 1019;
constexpr int IDC_LAW_OF_OCTAVES = 1020;

// Check boxes.
constexpr int IDC_DIATONIC = 1039;
constexpr int IDC_CIRCLE = 1003;
constexpr int IDC_TRIANGLE = 1004;
constexpr int IDC_HEXAGRAM = 1005;
constexpr int IDC_TWELVE = 1008;
constexpr int IDC_STAR = 1060;
constexpr int IDC_TWO = 1054;
constexpr int IDC_THREE = 1055;
constexpr int IDC_FOUR = 1056;
constexpr int IDC_NUMBERS = 1013;
constexpr int IDC_NOTES = 1014;
constexpr int IDC_CENTER = 1043;
constexpr int IDC_WHITE_BACKGROUND = 1027;
constexpr int IDC_CROSSHAIR = 1057;
constexpr int IDC_HIDE_CONTROLS = 1029;

// Static texts and group boxes.
constexpr int IDC_COLOR_CHANGE_SPEED_LABEL = 1034;
constexpr int IDC_CIRCLE_SIZE_LABEL = 1035;
constexpr int IDC_ROTATE_SPEED_LABEL = 1036;
constexpr int IDC_OPTIONS_GROUP = 1037;
constexpr int IDC_FIGURE_GROUP = 1033;
constexpr int IDC_VIS_SPEED_LABEL = 1010;
constexpr int IDC_PROMPT = 1011;
constexpr int IDC_JEDI_GROUP = 1022;
constexpr int IDC_BOUNCE_SPEED_LABEL = 1015;
constexpr int IDC_SPIN_SPEED_LABEL = 1032;
constexpr int IDC_PEN_WIDTH_LABEL = 1038;
constexpr int IDC_CORE_SPEED_LABEL = 1051;
constexpr int IDC_NUMBER_LABEL = 1044;
constexpr int IDC_OF_LABEL = 1045;

// Timers.
constexpr int CORE_TIMER_ID = 19900;
constexpr int TRAINING_TIMER_ID = 1212;
constexpr unsigned TRAINING_TIMER_PERIOD_MS = 100;

}  // namespace res
