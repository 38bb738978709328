#pragma once
// vorlix's command line. --help, --version and an option that neither vorlix nor Qt knows are
// answered before the application object exists, so that they work without a display; the other
// options are read once the application has taken its own (-platform, -style and the like) out
// of the arguments.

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

// The status of a command line that is not understood, as command-line tools give it.
constexpr int kUsageError = 2;

// What the program answers and ends with: the text that --help or --version asks for, on
// standard output with status 0, or the refusal of an unknown option, on standard error with
// kUsageError.
struct EarlyAnswer {
    QString text;
    int status;
};
// The answer, or nothing when the arguments are for the window.
std::optional<EarlyAnswer> CommandLineAnswer(const QStringList& arguments);

// The options, or the refusal, with the usage hint, when the arguments are not understood.
struct ReadCommandLineResult {
    CommandLine options;
    QString error;  // empty: understood
};
ReadCommandLineResult ReadCommandLine(const QStringList& arguments);

QString HelpText();

}  // namespace qt
