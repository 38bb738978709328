/*
 * Reads the arguments twice with one shared set of options. CommandLineAnswer comes first and also
 * declares Qt's options, which are still among the arguments then; ReadCommandLine expects them to
 * be gone and refuses any that remain. Neither prints or exits: both hand their text back to the
 * caller. That text is translated here without the application object.
 */
#include "qt/CommandLine.h"

#include <QCommandLineParser>

#include "qt/Translation.h"

namespace qt {

namespace {

const QCommandLineOption kHelp(QStringList{"h", "help"});
const QCommandLineOption kVersion(QStringList{"v", "version"});
const QCommandLineOption kLast("last");
// The value name is what makes the parser demand a value, so a closing "--history" with nothing
// after it is refused. The description is empty because HelpText writes the help itself.
const QCommandLineOption kHistory("history", QString(), "PATH");
const QCommandLineOption kNoHistory("no-history");
const QCommandLineOption kLimitFlashing("limit-flashing");

// One parser for both readings. Single-dash words stay whole, so that a Qt option such as
// "-stylesheet" is never read as "-h" among other letters before the application removes it.
bool Parse(QCommandLineParser& parser, const QStringList& arguments) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({kHelp, kVersion, kLast, kHistory, kNoHistory, kLimitFlashing});
    // This only describes the argument; the parser does not limit how many files are given.
    parser.addPositionalArgument("file", QString(), "[FILE]");
    // parse() reports failure to the caller, where process() would print the error and end the
    // program itself.
    return parser.parse(arguments);
}

// The options that every Qt application takes, so that the first reading, before the
// application exists, can tell a mistyped option from one of Qt's.
void AddQtOptions(QCommandLineParser& parser) {
    // These take a value, and the parser must know it: otherwise the "xcb" in "-platform xcb"
    // would count as the file to open.
    for (const char* name :
         {"style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "qmljsdebugger", "dialogs", "fontengine"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), "VALUE"));
    for (const char* name : {"widgetcount", "reverse", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
}

// The answers are given before the application exists, so from Vorlix's own translation itself.
QString Translated(const char* text) {
    // Loaded at the first call and kept for later ones; a null pointer means no translation, and
    // the English text is used.
    static const std::unique_ptr<QTranslator> translation = LoadProgramTranslation();
    const QString translated =
        translation ? translation->translate("CommandLine", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString Refusal(const QString& error) {
    return Translated(QT_TRANSLATE_NOOP("CommandLine", "vorlix: %1\nTry 'vorlix --help'.\n"))
        .arg(error);
}

}  // namespace

QString HelpText() {
    // The whole text is the key of its translation, so after any change to it the lookup misses
    // and the English shows until the translation is updated.
    return Translated(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: vorlix [OPTION]... [FILE]\n"
        "Draws and animates geometric figures and offers two games that train eye and hand.\n"
        "\n"
        "  FILE              open this figure file (*.vlx) once the window is up\n"
        "  --last            reopen the set kept from the last run\n"
        "  --history PATH    keep the training history in the SQLite database PATH\n"
        "                    (by default ~/.local/share/Vorlix/history.sqlite)\n"
        "  --no-history      record no training history\n"
        "  --limit-flashing  let colours change at most three times a second;\n"
        "                    the choice is kept for later runs\n"
        "  -h, --help        show this help and exit\n"
        "  -v, --version     show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform NAME, are accepted too.\n"
        "In the window, F1 opens the help and a right-click the menu.\n"));
}

std::optional<EarlyAnswer> CommandLineAnswer(const QStringList& arguments) {
    QCommandLineParser parser;
    AddQtOptions(parser);
    const bool understood = Parse(parser, arguments);
    // Help and version are tested before the error, so "--help --bogus" still shows the help with
    // status 0. Help wins when both are asked for.
    if (parser.isSet(kHelp)) return EarlyAnswer{HelpText(), 0};
    if (parser.isSet(kVersion))
        return EarlyAnswer{QStringLiteral("Vorlix " VORLIX_VERSION "\n"), 0};
    if (!understood) return EarlyAnswer{Refusal(parser.errorText()), kUsageError};
    return std::nullopt;
}

ReadCommandLineResult ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    ReadCommandLineResult result;
    // On a refusal the options keep their defaults, so the caller has to look at error first.
    if (!Parse(parser, arguments)) {
        result.error = Refusal(parser.errorText());
        return result;
    }
    CommandLine& options = result.options;
    if (!parser.positionalArguments().isEmpty())
        options.file = parser.positionalArguments().front();
    // Left unset unless the option is given, which keeps "no path" apart from an empty one. When
    // it is repeated, the last value counts.
    if (parser.isSet(kHistory)) options.historyPath = parser.value(kHistory);
    options.last = parser.isSet(kLast);
    options.noHistory = parser.isSet(kNoHistory);
    options.limitFlashing = parser.isSet(kLimitFlashing);
    return result;
}

}  // namespace qt
