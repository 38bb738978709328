/*
 * Gets back the bytes of a path by resolving it from the root down: each folder must be known in
 * its real bytes before it can be opened to look up the next name.
 */
#include "qt/NativePath.h"

#include <dirent.h>

#include <QFile>
#include <optional>

namespace qt {

namespace {

// The one entry of the folder that Qt shows as the name; none when no entry or several do.
std::optional<std::string> EntryShownAs(const std::string& folder, const QString& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> match;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) != name) continue;
        match = entry->d_name;
        ++matches;
    }
    ::closedir(dir);
    // The bytes FE and FF both show as one replacement character, so two such entries cannot be
    // told apart.
    return matches == 1 ? match : std::nullopt;
}

}  // namespace

std::string NativePath(const QString& path) {
    const std::string encoded = QFile::encodeName(path).toStdString();
    if (!path.contains(QChar::ReplacementCharacter)) return encoded;
    const qsizetype slash = path.lastIndexOf('/');
    const QString name = path.mid(slash + 1);
    // For a name directly under the root, the part before the slash is empty and the folder
    // becomes "/".
    const std::string folder = slash < 0 ? "" : NativePath(path.left(slash)) + "/";
    if (!name.contains(QChar::ReplacementCharacter))
        return folder + QFile::encodeName(name).toStdString();
    const std::optional<std::string> entry = EntryShownAs(folder.empty() ? "." : folder, name);
    return entry ? folder + *entry : encoded;
}

}  // namespace qt
