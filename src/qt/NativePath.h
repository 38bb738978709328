#pragma once
// File names as the system spells them. Qt holds names as text, and a name whose bytes are not
// UTF-8 reaches it with replacement characters, from which its bytes cannot be told back.

#include <QString>
#include <string>

namespace qt {

// The bytes of a path that Qt hands back, from a dialog, a drop or the command line: a name
// with replacement characters is looked up among its folder's entries by how Qt shows them.
// When no entry, or more than one, shows so, the path is encoded as text.
std::string NativePath(const QString& path);

}  // namespace qt
