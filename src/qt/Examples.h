#pragma once
// The example figure sets that come with the program: installed under share/vorlix/examples, or
// beside the program in its build tree.

#include <QFileInfoList>

namespace qt {

// The examples by name, none when no folder of them is found.
QFileInfoList ExampleFiles();
// An example's name as the menu shows it, in the user's language where it is known.
QString ExampleName(const QFileInfo& example);

}  // namespace qt
