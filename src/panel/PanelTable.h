#pragma once
// The control panel's figure settings as one table: which control shows which word of the current
// figure, how an edit's arrows step it, and the rule its handler applies. The transfers between the
// panel and a figure and the settings' handlers all read it, so a control and its word are paired
// in this one place.

#include <array>
#include <cstdint>

#include "model/Figure.h"

using FigureWordPtr = std::int32_t Figure::*;

// What an edit's change handler does beyond storing the value in the current figure.
enum class EditRule {
    Store,          // store and redraw the drawing area
    ResetWhenZero,  // a speed of 0 also puts its animation back to its start (unless a training
                    // tick is busy)
    Bounce,         // the bounce speed: new bounce steps, or home with none
};

struct PanelEdit {
    int editId;
    int upDownId;
    int arrowStep;  // what one arrow click adds or takes away
    FigureWordPtr word;
    bool magnitude;  // the figure keeps the value's absolute value
    EditRule rule;
    // The animation's state that ResetWhenZero puts back to 0.
    std::array<FigureWordPtr, 2> resetWords;
};

// What a check box's click handler does beyond storing the check in the current figure.
enum class CheckRule {
    Store,      // store and redraw the drawing area
    LabelFlag,  // a label kind: the figure goes home when it changes, and the window repaints
    Diatonic,   // the layout: the label boxes go while it is diatonic
};

struct PanelCheck {
    int checkId;
    FigureWordPtr word;
    CheckRule rule;
};

// The edits in the order the panel shows a figure (that order runs their handlers when a figure
// is shown with handlers), and the check boxes.
extern const std::array<PanelEdit, 8> kPanelEdits;
extern const std::array<PanelCheck, 13> kPanelChecks;

// The row of an edit, an up-down or a check box; nullptr for any other control.
const PanelEdit* FindPanelEdit(int editId);
const PanelEdit* FindPanelEditByUpDown(int upDownId);
const PanelCheck* FindPanelCheck(int checkId);
