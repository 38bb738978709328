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

// value * numerator / denominator rounded to the nearest integer, halves away from zero, as the
// platform converts dialog units.
inline int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

// Base units of 6 x 13 pixels: a dialog unit is a quarter of the width and an eighth of the height.
inline int DialogUnitsToPixelsX(int du) { return MulDivRounded(du, 6, 4); }
inline int DialogUnitsToPixelsY(int du) { return MulDivRounded(du, 13, 8); }

// Each of x, y, width and height is converted on its own.
inline Rect ControlPixelRect(const ControlTemplate& c) {
    int left = DialogUnitsToPixelsX(c.x);
    int top = DialogUnitsToPixelsY(c.y);
    return {left, top, left + DialogUnitsToPixelsX(c.width), top + DialogUnitsToPixelsY(c.height)};
}

}  // namespace win
