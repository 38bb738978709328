#pragma once
// Dialog templates as data: each control's id, kind, text, place in dialog units, initial
// visibility and whether it starts a group. A dialog unit is a quarter of the dialog font's
// horizontal base unit and an eighth of its vertical one; at the default 6 x 13 pixels x and
// widths scale by 6/4 and y and heights by 13/8.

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
constexpr int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

// The dialog font's base units in pixels: its average character width and its height.
struct BaseUnits {
    int x = 6;
    int y = 13;
};

constexpr int DialogUnitsToPixelsX(int du, BaseUnits units = {}) {
    return MulDivRounded(du, units.x, 4);
}
constexpr int DialogUnitsToPixelsY(int du, BaseUnits units = {}) {
    return MulDivRounded(du, units.y, 8);
}

// Each of x, y, width and height is converted on its own.
inline Rect ControlPixelRect(const ControlTemplate& c, BaseUnits units = {}) {
    int left = DialogUnitsToPixelsX(c.x, units);
    int top = DialogUnitsToPixelsY(c.y, units);
    return {left, top, left + DialogUnitsToPixelsX(c.width, units),
            top + DialogUnitsToPixelsY(c.height, units)};
}

// A template's client area.
inline Rect DialogPixelRect(const DialogTemplate& dialog, BaseUnits units = {}) {
    return {0, 0, DialogUnitsToPixelsX(dialog.width, units),
            DialogUnitsToPixelsY(dialog.height, units)};
}

}  // namespace win
