#pragma once
// vorlix's command line. --help and --version are answered before the application object exists,
// so that they work without a display; the other options are read once the application has taken
// its own (-platform, -style and the like) out of the arguments.

#include <QString>
#include <QStringList>
#include <optional>

namespace qt {

struct CommandLine {
    std::optional<QString> file;  // the first one given
    std::optional<QString> historyPath;
    bool last = false;
    bool noHistory = false;
    bool limitFlashing = false;
};

// The text that --help or --version asks for, or nothing when the arguments ask for neither.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

// The options, or the reason the arguments are not understood.
struct ReadCommandLineResult {
    CommandLine options;
    QString error;  // empty: understood
};
ReadCommandLineResult ReadCommandLine(const QStringList& arguments);

QString HelpText();

}  // namespace qt
