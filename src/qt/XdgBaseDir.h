#pragma once
// Where the desktop keeps a user's files of one kind, by the XDG base directory rules.

#include <QByteArray>

namespace qt {

// The folder the variable names, as its bytes; ~/fallbackInHome when it is unset, empty or
// relative, which the rules say to ignore.
QByteArray XdgBaseDir(const char* variable, const char* fallbackInHome);

}  // namespace qt
