#pragma once
// What the panel says about its controls beyond their captions: the name a screen reader gives
// each one, the static text that labels it, an edit's arrows, and the tooltip. Hosts with a screen
// read this table; the program itself never does.

namespace res {

struct ControlHelp {
    int id;
    const char* name;     // nullptr: the control's own caption names it
    int labelId;          // the static text beside it, 0 for none
    int upDownId;         // an edit's arrows, 0 for none
    const char* toolTip;  // what it does, its unit and range
};

// The row of a control of the main panel, nullptr for a control with none (labels, group boxes).
const ControlHelp* FindControlHelp(int id);
// The row of the edit whose arrows are this up-down, nullptr for none.
const ControlHelp* FindEditOfUpDown(int upDownId);

}  // namespace res
