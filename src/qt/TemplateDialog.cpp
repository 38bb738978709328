/*
 * Builds a fixed-size box by measuring first and placing second: the font is set before the base
 * units are derived from it, and the same units then size the client area and every control, so
 * widening them for long text keeps the layout in proportion.
 */
#include "qt/TemplateDialog.h"

#include <QPushButton>

#include "qt/ControlWidgets.h"
#include "qt/DialogFont.h"
#include "qt/TextRoom.h"
#include "win/Window.h"

namespace qt {

TemplateDialog::TemplateDialog(const win::DialogTemplate& dialog, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QString::fromUtf8(dialog.caption));
    setFont(DialogFont());
    const win::BaseUnits units = RoomyBaseUnits(dialog, font());
    const win::Rect client = win::DialogPixelRect(dialog, units);
    setFixedSize(client.Width(), client.Height());
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        const win::ControlTemplate& t = dialog.controls[i];
        const win::Control control = win::ControlFromTemplate(t, units);
        QWidget* widget = CreateControlWidget(control, this);
        MirrorControl(control, widget);
        // The id is copied into the lambda, which runs long after this loop's reference is gone.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this, [this, id = t.id] { done(id); });
    }
}

// QDialog's own version would finish with 0.
void TemplateDialog::reject() { done(win::IDCANCEL); }

}  // namespace qt
