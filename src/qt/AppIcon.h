#pragma once
// The application icon, resource 128: a nine-point figure, drawn afresh for each size so that
// the small sizes stay sharp.

#include <QIcon>

namespace qt {

QIcon ApplicationIcon();
// The icon resource with this id; an empty icon for an id the program does not have.
QIcon IconResource(int id);

}  // namespace qt
