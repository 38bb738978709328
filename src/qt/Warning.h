#pragma once
// A warning box: one plain sentence, and the technical reason behind "Show Details...". Its text is
// shown as it is: messages quote paths and file contents, which must never be taken for markup.

#include <QString>

#include "win/Host.h"

class QWidget;

namespace qt {

void ShowWarning(QWidget* parent, const QString& title, const QString& text,
                 const QString& details = QString());
void ShowWarning(QWidget* parent, const QString& title, const win::Message& message);

}  // namespace qt
