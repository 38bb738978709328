#pragma once
// The window speaks the user's language: ours and Qt's own texts (standard buttons, the file
// dialog), for the first language the desktop asks for (LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG, as QLocale::system().uiLanguages() reads them) that Vorlix is translated into, else in
// English. The program below the hosts keeps handing out its English texts; the window
// translates them here, at its edge.

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

class QCoreApplication;

namespace qt {

// Vorlix's own translation for the user's languages, English when none is translated. It needs no
// application, so that --help can be answered before one exists.
std::unique_ptr<QTranslator> LoadProgramTranslation();

// Installs into the application the translations of Vorlix and of Qt for the user's languages.
void InstallTranslations(QCoreApplication& app);

// A text the program hands to the window, marked TRANSLATABLE in the context, in the user's
// language; the English as given when there is no translation.
QString ProgramText(const char* context, const std::string& english);

// A sentence the program tells the user (a message's lead or details, a question), in the
// user's language where it is one the program is known to build; else as it is.
QString MessageText(const std::string& english);

// The games' report as the program writes it ("Step 1:10,20-off by:3.000000" lines, the newest
// on top, "\r\n" between them), each line in the user's language and numbers; a line cut short
// at the bottom stays as it is.
QString GameReportText(const QString& english);

}  // namespace qt
