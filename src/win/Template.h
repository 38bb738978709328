#pragma once
// Dialog templates as data: each control's id, kind, text, place in dialog units, initial
// visibility and whether it starts a group. Base units are 6 x 13 pixels, so x and widths scale
// by 6/4 and y and heights by 13/8.

#include <cstddef>

#include "win/Types.h"

namespace win {

enum class ControlKind {
    Edit,
    MultiLineEdit,  // read-only report
    UpDown,
    CheckBox,
    RadioButton,
    PushButton,
    DefPushButton,
    Static,
    GroupBox,
    Icon,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;  // dialog units
    bool visible;
    bool groupStart;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height;  // dialog units
    const ControlTemplate* controls;
    std::size_t controlCount;
};

inline int DialogUnitsToPixelsX(int du) { return du * 6 / 4; }
inline int DialogUnitsToPixelsY(int du) { return du * 13 / 8; }

inline Rect ControlPixelRect(const ControlTemplate& c) {
    int left = DialogUnitsToPixelsX(c.x);
    int top = DialogUnitsToPixelsY(c.y);
    return {left, top, left + DialogUnitsToPixelsX(c.width), top + DialogUnitsToPixelsY(c.height)};
}

}  // namespace win
