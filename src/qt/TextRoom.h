#pragma once
// Whether a control shows its whole text: the room its style leaves the text and the room the
// text needs, for labels, buttons, check boxes, radio buttons, group titles, tabs and column
// headers. The panel widens itself by it (PanelWidening), and the tests look for texts cut short
// with it.

#include <QRect>
#include <QString>
#include <vector>

#include "win/Template.h"

class QFont;
class QWidget;

namespace qt {

struct ShownText {
    QString text;  // as shown, without its mnemonic's &
    QRect room;
    QRect need;

    bool Whole() const { return room.contains(need); }
};

// The texts the widget shows itself (not its children's), none for other widgets.
std::vector<ShownText> ShownTexts(QWidget* widget);

// How much wider than the dialog's units say its controls must be for each to show its whole
// text in the user's language with the font; 1 when they all fit.
double PanelWidening(const win::DialogTemplate& dialog, const QFont& font);

// The font's base units for the dialog, widened so that every caption shows whole.
win::BaseUnits RoomyBaseUnits(const win::DialogTemplate& dialog, const QFont& font);

}  // namespace qt
