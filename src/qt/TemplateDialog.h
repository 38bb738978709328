#pragma once
// A modal box built from a dialog template with no window class of its own (the about box):
// its push buttons close it with their id, Escape and the close box with the cancel id.

#include <QDialog>

#include "win/Template.h"

namespace qt {

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    TemplateDialog(const win::DialogTemplate& dialog, QWidget* owner);

    void reject() override;
};

}  // namespace qt
