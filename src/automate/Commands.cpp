/*
 * Drives the dialog from lines of text, one command to a line. RunCommand refuses unfit lines,
 * splits off the first word, finds it in kCommands and runs its handler with the rest of the line
 * as Arguments. Handlers act on the dialog through the calls that stand for user input, or on the
 * host, which holds the simulated clock, the queued dialog answers and the recorded paint pass. A
 * handler returns its JSON report, or an empty string when there is nothing to print, and fails by
 * throwing CommandError, which RunCommand turns into an error object. Answers to dialogs are
 * queued, so they must be given before the command that opens the dialog.
 */
#include "automate/Commands.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/NovastarDlg.h"
#include "app/recording/AnimationFrames.h"
#include "automate/HeadlessHost.h"
#include "automate/HistoryStats.h"
#include "automate/StatePrinter.h"
#include "record/Recording.h"
#include "resources/resource.h"

namespace automate {

namespace {

// A command that cannot be carried out; its message is printed as {"error": message}.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows the command word on its line, read word by word or taken as it is.
class Arguments {
public:
    // The stream is built from the member m_text, since the parameter has been moved from by then.
    // This needs m_text declared before m_words.
    Arguments(std::string command, std::string text)
        : m_command(std::move(command)), m_text(std::move(text)), m_words(m_text) {}

    const std::string& Command() const { return m_command; }
    // The whole rest of the line: a path, taken as it is.
    const std::string& Text() const { return m_text; }
    // The next word; empty at the end of the line.
    std::string Word() {
        std::string word;
        // A failed read leaves the word empty, which callers use as the end of the line.
        m_words >> word;
        return word;
    }
    // The line after the last word read and the one space that ends it.
    std::string Remainder() {
        const std::streamoff at = m_words.tellg();
        // Once a word has been read up to the very end, tellg reports -1. The remainder is then
        // empty, so "type 12" types an empty text.
        if (at < 0) return {};
        std::string rest = m_text.substr(static_cast<std::size_t>(at));
        // Only the separating space goes; further spaces belong to the text. After the word 12 in
        // "12  a b" the remainder is " a b".
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        return rest;
    }
    // Every word left, exactly count of them, each a number; else the error "COMMAND needs what".
    std::vector<int> Numbers(std::size_t count, const std::string& what) {
        std::vector<int> values;
        // Words are parsed before they are counted, so a word that is no number is reported ahead
        // of a wrong count.
        for (std::string word = Word(); !word.empty(); word = Word())
            values.push_back(Number(word));
        if (values.size() != count) throw CommandError(m_command + " needs " + what);
        return values;
    }

    static int Number(const std::string& word) {
        const std::optional<int> value = win::ParseInt(word);
        if (!value) throw CommandError("expected a number, got '" + word + "'");
        return *value;
    }

private:
    std::string m_command;
    std::string m_text;
    // Reads a copy of the text, so Word moves on while Text still returns the whole line.
    std::istringstream m_words;
};

// Why the window refused a command on control id; wrongKind ends the sentence for a control
// that is there and visible.
CommandError Refusal(const CNovastarDlg& dlg, int id, const std::string& wrongKind) {
    // Called after the dialog has refused, to find the reason. The tests go from the broadest to
    // the narrowest: ended window, missing control, hidden control, and last a control of the
    // wrong kind. The error is returned, and the caller throws it.
    const std::string name = "control " + std::to_string(id);
    if (dlg.HasEnded()) return CommandError("the window has ended");
    const win::Control* control = dlg.FindControl(id);
    if (!control) return CommandError("no " + name);
    if (!control->visible) return CommandError(name + " is hidden");
    return CommandError(name + " " + wrongKind);
}

using Handler = std::string (*)(HeadlessHost&, CNovastarDlg&, Arguments&);

std::string Type(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) {
    const std::string word = args.Word();
    if (word.empty()) throw CommandError("type needs a control id");
    const int id = Arguments::Number(word);
    // The text is what follows the id, inner spaces included, so it is taken as a remainder and
    // not word by word.
    if (!dlg.UserType(id, args.Remainder())) throw Refusal(dlg, id, "cannot be typed into");
    return {};
}

std::string Click(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) {
    // Indexing is sound because Numbers throws unless it has exactly one value.
    const int id = args.Numbers(1, "a control id")[0];
    if (!dlg.UserClick(id)) throw Refusal(dlg, id, "cannot be clicked");
    return {};
}

// Shared by up and down, which differ only in the flag.
std::string Arrow(CNovastarDlg& dlg, Arguments& args, bool up) {
    const int id = args.Numbers(1, "a control id")[0];
    if (!dlg.UserArrow(id, up)) throw Refusal(dlg, id, "has no arrows");
    return {};
}

std::string Up(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) { return Arrow(dlg, args, true); }

std::string Down(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) {
    return Arrow(dlg, args, false);
}

// release X Y [T]: T sets the simulated clock, in milliseconds since the start.
std::string Release(HeadlessHost& host, CNovastarDlg& dlg, Arguments& args) {
    // Numbers takes one exact count, so the words are gathered here to allow two or three.
    std::vector<int> v;
    for (std::string word = args.Word(); !word.empty(); word = args.Word())
        v.push_back(Arguments::Number(word));
    if (v.size() != 2 && v.size() != 3) throw CommandError("release needs X Y");
    if (v.size() == 3) {
        // The clock may stand still but not go back: at 500 ms, a T of 500 is accepted and 400 is
        // refused.
        if (v[2] < host.InputTimeMs()) throw CommandError("release time goes back");
        // Set before the release is delivered, so the dialog handles it at time T. Without T the
        // clock stays where it was.
        host.SetClock(v[2]);
    }
    dlg.UserRelease({v[0], v[1]});
    return {};
}

std::string DoubleClick(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) {
    const std::vector<int> v = args.Numbers(2, "X Y");
    dlg.UserDoubleClick({v[0], v[1]});
    return {};
}

std::string Key(HeadlessHost&, CNovastarDlg& dlg, Arguments& args) {
    const std::string key = args.Word();
    if (key == "enter")
        dlg.UserKey(win::Key::Enter);
    else if (key == "escape")
        dlg.UserKey(win::Key::Escape);
    else
        throw CommandError("unknown key '" + key + "'");
    return {};
}

std::string Tick(HeadlessHost& host, CNovastarDlg& dlg, Arguments& args) {
    const std::string idWord = args.Word();
    const std::string countWord = args.Word();
    if (idWord.empty()) throw CommandError("tick needs a timer id and a count");
    const int id = Arguments::Number(idWord);
    // A missing count means one firing, while a count of 0 is accepted and fires nothing.
    const int count = countWord.empty() ? 1 : Arguments::Number(countWord);
    if (count < 0) throw CommandError("tick needs a timer id and a count");
    // Checked before the first firing, so a count that is too large changes nothing.
    if (count > kMaxTicks)
        throw CommandError("tick: " + std::to_string(count) + " firings are more than the " +
                           std::to_string(kMaxTicks) + " one command may ask for");
    for (int i = 0; i < count; ++i) {
        // Time passes by the period of each firing; a timer that is not running does not fire.
        const auto timer = dlg.Timers().find(id);
        // The clock moves before the timer fires. Four firings with a period of 25 ms take it 100
        // ms forward, the first seeing 25.
        if (timer != dlg.Timers().end()) host.AdvanceClock(timer->second);
        dlg.TimerFired(id);
    }
    return {};
}

std::string Resize(HeadlessHost& host, CNovastarDlg& dlg, Arguments& args) {
    const std::vector<int> v = args.Numbers(2, "W H");
    if (v[0] < 0 || v[1] < 0) throw CommandError("resize needs W H");
    // The host takes the new size first, so the dialog reads it when told it was resized. If the
    // host refuses, the dialog is not told.
    if (auto error = host.Resize(v[0], v[1])) throw CommandError(*error);
    dlg.Resized();
    return {};
}

std::string About(HeadlessHost&, CNovastarDlg& dlg, Arguments&) {
    dlg.SystemCommand(res::IDM_ABOUTBOX);
    return {};
}

std::string File(HeadlessHost& host, CNovastarDlg&, Arguments& args) {
    // The whole rest of the line is the path, so it may hold spaces without quoting.
    const std::string& path = args.Text();
    if (path.empty()) throw CommandError("file needs a path or cancel");
    // An empty optional stands for a cancelled dialog. The bare word cancel is thus never a path;
    // a file of that name needs a form such as ./cancel.
    host.QueueFileAnswer(path == "cancel" ? std::nullopt : std::optional<std::string>(path));
    return {};
}

std::string Answer(HeadlessHost& host, CNovastarDlg&, Arguments& args) {
    const std::string& word = args.Text();
    // Compares the whole rest of the line, so a trailing space after yes is refused.
    if (word != "yes" && word != "no") throw CommandError("answer needs yes or no");
    host.QueueQuestionAnswer(word == "yes");
    return {};
}

// Save over the file last opened or saved, as Ctrl+S does.
std::string Save(HeadlessHost&, CNovastarDlg& dlg, Arguments&) {
    dlg.SaveInPlace();
    return {};
}

std::string Paint(HeadlessHost&, CNovastarDlg& dlg, Arguments&) {
    dlg.RedrawWindow();
    return {};
}

std::string State(HeadlessHost& host, CNovastarDlg& dlg, Arguments&) {
    return StateJson(dlg, host);
}

std::string Ops(HeadlessHost& host, CNovastarDlg&, Arguments&) { return OpsJson(host.Recorder()); }

std::string Png(HeadlessHost& host, CNovastarDlg&, Arguments& args) {
    const std::string& path = args.Text();
    if (path.empty()) throw CommandError("png needs a path");
    // The host returns a message only on failure, and it becomes this command's error.
    if (auto error = host.WritePng(path)) throw CommandError(*error);
    return {};
}

std::string Svg(HeadlessHost& host, CNovastarDlg& dlg, Arguments& args) {
    const std::string& path = args.Text();
    if (path.empty()) throw CommandError("svg needs a path");
    if (auto error = host.WriteSvg(dlg, path)) throw CommandError(*error);
    return {};
}

// Records from a copy of the session, which itself goes on as if nothing had happened.
std::string Record(HeadlessHost& host, CNovastarDlg& dlg, Arguments& args) {
    // Read as one word because numbers follow it, so unlike the path of png or svg it cannot hold
    // spaces.
    const std::string path = args.Word();
    std::vector<int> numbers;
    for (std::string word = args.Word(); !word.empty(); word = args.Word())
        numbers.push_back(Arguments::Number(word));
    // Seconds are required; fps and scale may follow in that order, so a scale cannot be given
    // without an fps.
    if (path.empty() || numbers.empty() || numbers.size() > 3)
        throw CommandError("record needs PATH SECONDS [FPS] [SCALE]");
    if (auto unavailable = record::RecordingUnavailable()) throw CommandError(*unavailable);
    const std::optional<record::VideoFormat> format = record::FormatOfPath(path);
    if (!format) {
        std::string suffixes;
        // Lists only the formats available here, so the message names suffixes that this build can
        // record.
        for (record::VideoFormat available : record::AvailableFormats())
            suffixes +=
                std::string(suffixes.empty() ? "" : ", ") + "." + record::InfoOf(available).suffix;
        throw CommandError("record: the name '" + path + "' must end in one of " + suffixes);
    }
    record::RecordSettings settings;
    settings.format = *format;
    settings.seconds = numbers[0];
    // Values left out keep the defaults of RecordSettings.
    if (numbers.size() > 1) settings.fps = numbers[1];
    if (numbers.size() > 2) settings.scale = numbers[2];
    // Checked before the frames are made, since making them copies the dialog and its figures.
    if (auto problem = record::SettingsProblem(settings)) throw CommandError("record: " + *problem);
    record::RecordOutcome outcome;
    try {
        // The recorded operations of the last paint pass become frame 0; later frames come from
        // ticks on the copy. The simulated clock and the session's own timers do not move.
        record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
        outcome = record::RecordAnimation(frames, settings, path,
                                          [](const record::Progress&) { return true; });
    } catch (const std::bad_alloc&) {
        // RunCommand catches only CommandError, so running out of memory is turned into an outcome
        // here and reported like any other failed recording.
        outcome = record::Failed(path, "there was not enough memory");
    }
    if (outcome.kind != record::RecordOutcome::Kind::Written)
        throw CommandError(outcome.message.Account());
    return {};
}

std::string HistoryStats(HeadlessHost& host, CNovastarDlg&, Arguments&) {
    // The path is dereferenced below, so a session without a history has to stop here.
    if (!host.HistoryPath()) throw CommandError("history-stats needs --history");
    std::string error;
    std::string line = HistoryStatsJson(*host.HistoryPath(), &error);
    // The error text decides, not the returned line: anything in it means failure.
    if (!error.empty()) throw CommandError(error);
    return line;
}

std::string Undo(HeadlessHost&, CNovastarDlg& dlg, Arguments&) {
    // An empty name means there is no step, which is reported as an error, where calling Undo
    // would quietly do nothing.
    if (dlg.UndoName().empty()) throw CommandError("nothing to undo");
    dlg.Undo();
    return {};
}

std::string Redo(HeadlessHost&, CNovastarDlg& dlg, Arguments&) {
    if (dlg.RedoName().empty()) throw CommandError("nothing to redo");
    dlg.Redo();
    return {};
}

struct Command {
    const char* word;
    Handler run;
    const char* usage;    // the word and its arguments
    const char* summary;  // what it does, for --help
    // Only reports, so it still answers once the window has ended.
    bool reportsOnly = false;
};

// CommandsHelp prints the table in this order. A new command needs only a handler and a row; it is
// refused after the window has ended unless the row sets reportsOnly, as state and ops do.
const Command kCommands[] = {
    {"type", Type, "type ID TEXT", "types TEXT into the edit ID, as a user would"},
    {"click", Click, "click ID", "clicks the button, check box or radio button ID"},
    {"up", Up, "up ID", "clicks the upper arrow of the up-down ID"},
    {"down", Down, "down ID", "clicks the lower arrow of the up-down ID"},
    {"release", Release, "release X Y [T]",
     "releases the left button at X Y, at T ms since the start if given"},
    {"dblclick", DoubleClick, "dblclick X Y", "double-clicks at X Y"},
    {"key", Key, "key enter|escape", "presses Enter or Escape"},
    {"tick", Tick, "tick ID [N]", "fires the timer ID N times (once if not given)"},
    {"resize", Resize, "resize W H", "resizes the window's client area to W by H"},
    {"about", About, "about", "opens the about box from the system menu"},
    {"file", File, "file PATH|cancel", "answers the next file dialog"},
    {"answer", Answer, "answer yes|no", "answers the next question"},
    {"save", Save, "save", "saves over the file in use, as Ctrl+S does"},
    {"paint", Paint, "paint", "repaints the whole window"},
    {"state", State, "state", "prints the window's controls, figures and games as JSON", true},
    {"ops", Ops, "ops", "prints the drawing operations of the last paint pass as JSON", true},
    {"png", Png, "png PATH", "writes the client area as it looks now as a PNG picture"},
    {"svg", Svg, "svg PATH", "writes the drawing area as an SVG drawing, as Save Picture does"},
    {"record", Record, "record PATH SECONDS [FPS] [SCALE]",
     "records the animation from now on, in the format PATH's suffix names"},
    {"history-stats", HistoryStats, "history-stats",
     "prints every series of the history and its measures as JSON"},
    {"undo", Undo, "undo", "undoes the last step"},
    {"redo", Redo, "redo", "redoes the last step undone"},
};

// Compact output stays on one line, and the JSON writer escapes quotes and line breaks in the
// message.
std::string ErrorJson(const std::string& message) {
    QJsonObject o{{"error", QString::fromStdString(message)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Why a line is refused before it is read, in words that never quote it.
std::optional<std::string> LineRefusal(const std::string& line) {
    // A line of exactly kMaxLineBytes still passes. Both tests run on the raw line, before it is
    // copied or trimmed.
    if (line.size() > kMaxLineBytes)
        return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    if (line.find('\0') != std::string::npos) return std::string("the line holds a NUL byte");
    return std::nullopt;
}

}  // namespace

std::string CommandsHelp() {
    std::string help;
    for (const Command& command : kCommands) {
        std::string usage = std::string("  ") + command.usage;
        // Pads the usage to column 38 and keeps at least two spaces after it. "  type ID TEXT" is
        // 14 characters and is filled up to 38, while one of 40 would become 42 and push its
        // summary to the right.
        usage.resize(std::max<std::size_t>(usage.size() + 2, 38), ' ');
        help += usage + command.summary + "\n";
    }
    return help;
}

std::string RunCommand(HeadlessHost& host, CNovastarDlg& dlg, const std::string& rawLine) {
    if (auto refusal = LineRefusal(rawLine)) return ErrorJson(*refusal);
    std::string line = rawLine;
    // Lines ending in CR LF leave a CR after the split, which would otherwise become part of a
    // path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    // Blank lines and lines starting with # are skipped with an empty answer, the same as a
    // command that prints nothing.
    if (start == std::string::npos || line[start] == '#') return {};
    line.erase(0, start);

    std::string word;
    std::istringstream(line) >> word;
    std::size_t at = word.size();
    // Drops only one separating space, so "png  a.png" passes " a.png" on, with its second space.
    // With nothing after the word, at equals the size and the text is empty.
    if (at < line.size() && line[at] == ' ') ++at;
    Arguments args(word, line.substr(std::min(at, line.size())));
    try {
        for (const Command& command : kCommands) {
            if (word != command.word) continue;
            // Tested after the word has matched, so an unknown word is reported as unknown even
            // when the window has ended.
            if (dlg.HasEnded() && !command.reportsOnly) throw CommandError("the window has ended");
            return command.run(host, dlg, args);
        }
        throw CommandError("unknown command '" + word + "'");
    } catch (const CommandError& error) {
        // Only CommandError ends here; any other exception goes on to the caller. Steps a handler
        // took before it threw are not taken back.
        return ErrorJson(error.what());
    }
}

}  // namespace automate
