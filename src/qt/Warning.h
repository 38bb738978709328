#pragma once
// A warning box whose text is shown as it is: messages quote paths and file contents, which must
// never be taken for markup.

#include <QString>

class QWidget;

namespace qt {

void ShowWarning(QWidget* parent, const QString& title, const QString& text);

}  // namespace qt
