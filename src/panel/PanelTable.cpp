/*
 * Holds the rows that tie panel control ids to members of Figure, and three lookups that scan a
 * table from the top and return the first row whose id matches. The rows hold member pointers, not
 * addresses, so a caller applies one to whichever figure it has at hand. A returned pointer refers
 * to the constant array itself, so it stays valid while the program runs and is never deleted.
 */
#include "panel/PanelTable.h"

#include "resources/resource.h"

using namespace res;

namespace {

// Code that walks resetWords has to skip null entries: a row with one word to reset, such as the
// rotation, fills the second slot with nullptr too.
constexpr std::array<FigureWordPtr, 2> kNoReset{nullptr, nullptr};

}  // namespace

// The count has to move with the rows: one row too many does not compile, but one too few leaves a
// zeroed row with id 0 and a null word.
const std::array<PanelEdit, 8> kPanelEdits{{
    {IDC_CIRCLE_SIZE, IDC_CIRCLE_SIZE_SPIN, 25, &Figure::circleSize, false, EditRule::Store,
     kNoReset},
    {IDC_PEN_WIDTH, IDC_PEN_WIDTH_SPIN, 1, &Figure::penWidth, true, EditRule::Store, kNoReset},
    {IDC_COLOR_CHANGE_SPEED, IDC_COLOR_CHANGE_SPEED_SPIN, 1, &Figure::colorChangeSpeed, true,
     EditRule::Store, kNoReset},
    {IDC_ROTATE_SPEED,
     IDC_ROTATE_SPEED_SPIN,
     1,
     &Figure::rotateSpeed,
     false,
     EditRule::ResetWhenZero,
     {&Figure::rotation, nullptr}},
    {IDC_BOUNCE_SPEED, IDC_BOUNCE_SPEED_SPIN, 1, &Figure::bounceSpeed, true, EditRule::Bounce,
     kNoReset},
    {IDC_VIS_SPEED,
     IDC_VIS_SPEED_SPIN,
     1,
     &Figure::visSpeed,
     false,
     EditRule::ResetWhenZero,
     {&Figure::visStage, &Figure::visPhase}},
    {IDC_SPIN_SPEED_X,
     IDC_SPIN_SPEED_X_SPIN,
     1,
     &Figure::spinSpeedX,
     false,
     EditRule::ResetWhenZero,
     {&Figure::spinAngleX, nullptr}},
    {IDC_SPIN_SPEED_Y,
     IDC_SPIN_SPEED_Y_SPIN,
     1,
     &Figure::spinSpeedY,
     false,
     EditRule::ResetWhenZero,
     {&Figure::spinAngleY, nullptr}},
}};

const std::array<PanelCheck, 13> kPanelChecks{{
    {IDC_DIATONIC, &Figure::diatonic, CheckRule::Diatonic},
    {IDC_CIRCLE, &Figure::showCircle, CheckRule::Store},
    {IDC_TWELVE, &Figure::showTwelve, CheckRule::Store},
    {IDC_HEXAGRAM, &Figure::showHexagram, CheckRule::Store},
    {IDC_TRIANGLE, &Figure::showTriangle, CheckRule::Store},
    {IDC_STAR, &Figure::showStar, CheckRule::Store},
    {IDC_NUMBERS, &Figure::showNumbers, CheckRule::LabelFlag},
    {IDC_NOTES, &Figure::showNotes, CheckRule::LabelFlag},
    {IDC_TWO, &Figure::showTwo, CheckRule::Store},
    {IDC_THREE, &Figure::showThree, CheckRule::Store},
    {IDC_FOUR, &Figure::showFour, CheckRule::Store},
    {IDC_CENTER, &Figure::centered, CheckRule::Store},
    {IDC_WHITE_BACKGROUND, &Figure::whiteBackground, CheckRule::Store},
}};

const PanelEdit* FindPanelEdit(int editId) {
    for (const PanelEdit& row : kPanelEdits)
        if (row.editId == editId) return &row;
    return nullptr;
}

// Leads from the arrows' own id to the row of their edit, and so to arrowStep and word.
const PanelEdit* FindPanelEditByUpDown(int upDownId) {
    for (const PanelEdit& row : kPanelEdits)
        if (row.upDownId == upDownId) return &row;
    return nullptr;
}

const PanelCheck* FindPanelCheck(int checkId) {
    for (const PanelCheck& row : kPanelChecks)
        if (row.checkId == checkId) return &row;
    return nullptr;
}
