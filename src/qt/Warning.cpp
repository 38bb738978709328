/*
 * Shows a modal warning box and returns once the user closes it; a program message has its lead
 * and details translated first.
 */
#include "qt/Warning.h"

#include <QMessageBox>

#include "qt/Translation.h"

namespace qt {

void ShowWarning(QWidget* parent, const QString& title, const QString& text,
                 const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Without details the box gets no button for them.
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

void ShowWarning(QWidget* parent, const QString& title, const win::Message& message) {
    ShowWarning(parent, title, MessageText(message.lead), MessageText(message.details));
}

}  // namespace qt
