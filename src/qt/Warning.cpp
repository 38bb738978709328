#include "qt/Warning.h"

#include <QMessageBox>

namespace qt {

void ShowWarning(QWidget* parent, const QString& title, const QString& text,
                 const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

void ShowWarning(QWidget* parent, const QString& title, const win::Message& message) {
    ShowWarning(parent, title, QString::fromStdString(message.lead),
                QString::fromStdString(message.details));
}

}  // namespace qt
