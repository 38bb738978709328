#pragma once
// The application icon, resource 128: a nine-point figure, drawn afresh for each size so that
// the small sizes stay sharp.

#include <QIcon>
#include <QPixmap>

namespace qt {

QIcon ApplicationIcon();
// The icon drawn at one size, also written to the icon theme at install time.
QPixmap DrawApplicationIcon(int size);
// The icon resource with this id; an empty icon for an id the program does not have.
QIcon IconResource(int id);

}  // namespace qt
