// Undo and redo in the running program: every kind of step taken back and done again word for
// word, games and animation around them, the modified mark, and the last set kept across a kill.

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "Files.h"
#include "Program.h"
#include "automate/StatePrinter.h"
#include "commands.h"
#include "model/FigureFile.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

class Undo : public ProgramTest {
protected:
    // Everything the state shows but the count of paint passes, which undo adds to.
    QJsonObject State() {
        QJsonObject state =
            QJsonDocument::fromJson(QByteArray::fromStdString(automate::StateJson(dlg, host)))
                .object();
        state.remove("paintCount");
        return state;
    }
    // Three figures, the second current with settings of its own, animated a little.
    void SetTheScene() {
        Run({Type(IDC_FIGURE_COUNT, "3"), Type(IDC_NUMBER, "2"), Type(IDC_ROTATE_SPEED, "2"),
             Type(IDC_COLOR_CHANGE_SPEED, "1"), Click(IDC_NUMBERS), Tick(CORE_TIMER_ID, 7)});
    }

    ScratchFolder scratch{"vorlix-undo"};
    const fs::path& folder = scratch.Path();
};

// The same state; else the parts that differ: each figure's words, each other part whole.
void ExpectSame(const QJsonObject& state, const QJsonObject& expected) {
    const QJsonArray figures = state.value("figures").toArray();
    const QJsonArray expectedFigures = expected.value("figures").toArray();
    EXPECT_EQ(figures.size(), expectedFigures.size());
    for (int i = 0; i < std::min(figures.size(), expectedFigures.size()); ++i) {
        const QJsonObject figure = figures[i].toObject(), wanted = expectedFigures[i].toObject();
        for (const QString& word : wanted.keys())
            EXPECT_EQ(figure.value(word).toInt(), wanted.value(word).toInt())
                << "figure " << i + 1 << " " << word.toStdString();
    }
    const QJsonObject controls = state.value("controls").toObject();
    const QJsonObject expectedControls = expected.value("controls").toObject();
    for (const QString& id : expectedControls.keys())
        EXPECT_EQ(controls.value(id), expectedControls.value(id))
            << "control " << id.toStdString() << " "
            << QJsonDocument(controls.value(id).toObject()).toJson().toStdString();
    for (const QString& key : expected.keys())
        if (key != "figures" && key != "controls") {
            EXPECT_EQ(state.value(key), expected.value(key)) << key.toStdString();
        }
}

struct StepCase {
    const char* name;
    std::vector<std::string> lines;  // the user's input, one step; @ stands for a figure file
    const char* undoName;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, IsUndoneAndRedoneWordForWord) {
    SetTheScene();
    // A file of two figures for the Open step.
    const std::string file = (folder / "two.vlx").string();
    {
        FigureSet two;
        two.Assign({*dlg.Figures().At(1), *dlg.Figures().At(2)});
        const Bytes bytes = EncodeFigureFile(two);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    Run({Tick(CORE_TIMER_ID, 3)});

    const QJsonObject before = State();
    for (std::string line : GetParam().lines) {
        if (const std::size_t at = line.find('@'); at != std::string::npos)
            line.replace(at, 1, file);
        Run({line});
    }
    const QJsonObject after = State();
    ASSERT_NE(after, before) << "the step changed nothing";
    EXPECT_EQ(dlg.UndoName(), GetParam().undoName);

    Run({"undo"});
    ExpectSame(State(), before);
    EXPECT_EQ(dlg.RedoName(), GetParam().undoName);
    Run({"redo"});
    ExpectSame(State(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EveryStep,
    ::testing::Values(StepCase{"TypingInOneField",
                               {Type(IDC_CIRCLE_SIZE, "1"), Type(IDC_CIRCLE_SIZE, "12"),
                                Type(IDC_CIRCLE_SIZE, "123")},
                               "Circle Size"},
                      StepCase{"TextThatIsNoNumber", {Type(IDC_PEN_WIDTH, "wide")}, "Pen Width"},
                      StepCase{
                          "Arrows", {Up(IDC_PEN_WIDTH_SPIN), Up(IDC_PEN_WIDTH_SPIN)}, "Pen Width"},
                      StepCase{"CheckBox", {Click(IDC_CIRCLE)}, "Circle (1)"},
                      StepCase{"Kind", {Click(IDC_PENTACLE)}, "Pentacle"},
                      StepCase{"Number", {Type(IDC_NUMBER, "3")}, "Number"},
                      StepCase{"NumberArrow", {Down(IDC_NUMBER_SPIN)}, "Number"},
                      StepCase{"Of", {Type(IDC_FIGURE_COUNT, "7")}, "Figure Count"},
                      StepCase{"Default", {Click(IDC_DEFAULT)}, "Default"},
                      StepCase{"RandomizerByEnter", {"key enter"}, "Randomizer"},
                      StepCase{"Open", {"file @", Click(IDC_OPEN)}, "Open"}),
    [](const auto& info) { return std::string(info.param.name); });

// One field of two figures is a step for each figure: the first undo takes back the second
// figure's size only.
TEST_F(Undo, TypingIntoTheSameFieldOfTwoFiguresIsTwoSteps) {
    Run({Type(IDC_FIGURE_COUNT, "2"), Type(IDC_CIRCLE_SIZE, "9"), Type(IDC_CIRCLE_SIZE, "90"),
         Type(IDC_NUMBER, "2"), Type(IDC_CIRCLE_SIZE, "8"), Type(IDC_CIRCLE_SIZE, "80")});
    Run({"undo"});
    EXPECT_EQ(Fig(1).circleSize, 90);
    EXPECT_EQ(Fig(2).circleSize, 150);
    Run({"undo"});
    EXPECT_EQ(Text(IDC_NUMBER), "1");
    Run({"undo"});
    EXPECT_EQ(Fig(1).circleSize, 150);
}

TEST_F(Undo, EndsAGameKeepsTheTimersAndDrawsNoRandomNumber) {
    SetTheScene();
    const Bytes set = EncodeFigureFile(dlg.Figures());
    Run({Type(IDC_CIRCLE_SIZE, "90"), Tick(CORE_TIMER_ID, 5), Click(IDC_FORCE_TRAINING),
         Tick(TRAINING_TIMER_ID, 3), Tick(CORE_TIMER_ID, 5)});
    ASSERT_NE(dlg.Game().trainingStep, -1);
    EXPECT_EQ(dlg.UndoName(), "Circle Size");  // neither ticks nor the game are steps
    const win::Random random = dlg.RandomGenerator();
    const auto timers = dlg.Timers();

    Run({"undo"});
    EXPECT_EQ(dlg.Game().trainingStep, -1);
    EXPECT_EQ(EncodeFigureFile(dlg.Figures()), set);
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "150");
    win::Random drawn = dlg.RandomGenerator(), expected = random;
    EXPECT_EQ(drawn.rand(), expected.rand());
    auto timersAfter = timers;
    timersAfter.erase(TRAINING_TIMER_ID);
    EXPECT_EQ(dlg.Timers(), timersAfter);
}

TEST_F(Undo, NothingToUndoOrRedoIsSaid) {
    Run({Tick(CORE_TIMER_ID, 3), Click(IDC_HIDE_CONTROLS), Click(IDC_HIDE_CONTROLS)});
    EXPECT_EQ(host.Execute(dlg, "undo"), "{\"error\":\"nothing to undo\"}");
    EXPECT_EQ(host.Execute(dlg, "redo"), "{\"error\":\"nothing to redo\"}");
}

TEST_F(Undo, TheSetIsModifiedUntilSavedOrUndoneToTheSave) {
    EXPECT_FALSE(dlg.Modified());
    Run({Type(IDC_CIRCLE_SIZE, "90")});
    EXPECT_TRUE(dlg.Modified());
    const std::string path = (folder / "saved.vlx").string();
    Run({"file " + path, Click(IDC_SAVE)});
    EXPECT_FALSE(dlg.Modified());
    Run({Click(IDC_CIRCLE)});
    EXPECT_TRUE(dlg.Modified());
    Run({"undo"});
    EXPECT_FALSE(dlg.Modified());
    Run({"undo"});
    EXPECT_TRUE(dlg.Modified());
    Run({"file " + path, Click(IDC_OPEN)});
    EXPECT_FALSE(dlg.Modified());
    EXPECT_EQ(dlg.UndoName(), "Open");
}

// ---- The last set ----

// Starts the program in a child process that keeps its last set in the path, makes the changes
// and is killed; the child's process id.
pid_t StartKilledAfter(const fs::path& lastSet, const std::vector<std::string>& lines) {
    const pid_t child = fork();
    if (child == 0) {
        automate::HeadlessHost host(1);
        host.KeepLastSetIn(lastSet.string());
        CNovastarDlg dlg(host);
        dlg.Create();
        for (const std::string& line : lines)
            if (!host.Execute(dlg, line).empty()) _exit(3);
        raise(SIGKILL);
    }
    return child;
}

// The same, waited for; the child's exit status.
int KilledAfter(const fs::path& lastSet, const std::vector<std::string>& lines) {
    int status = 0;
    waitpid(StartKilledAfter(lastSet, lines), &status, 0);
    return status;
}

std::size_t KeptCount(const fs::path& lastSet) {
    return DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet)).records.size();
}

TEST_F(Undo, TheLastSetSurvivesAKillAndReopens) {
    const fs::path lastSet = folder / "state" / "Vorlix" / "last.vlx";
    // The first change is written at once, a second once a second has passed, here on the 40th
    // tick of 25 ms.
    int status = KilledAfter(lastSet, {Type(IDC_FIGURE_COUNT, "2"), Type(IDC_CIRCLE_SIZE, "90"),
                                       Tick(CORE_TIMER_ID, 40)});
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    DecodedFigureFile kept = DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet));
    ASSERT_FALSE(kept.error) << *kept.error;
    ASSERT_EQ(kept.records.size(), 2u);
    EXPECT_EQ(kept.records[0].circleSize, 90);

    // Killed within the second: the change before it is kept.
    status = KilledAfter(lastSet, {Type(IDC_CIRCLE_SIZE, "70"), Type(IDC_CIRCLE_SIZE, "75"),
                                   Tick(CORE_TIMER_ID, 39)});
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    kept = DecodeFigureFile(ReadBytes(lastSet).data(), fs::file_size(lastSet));
    ASSERT_EQ(kept.records.size(), 1u);
    EXPECT_EQ(kept.records[0].circleSize, 70);

    host.KeepLastSetIn(lastSet.string());
    dlg.ReopenLastSet();
    EXPECT_EQ(Fig(1).circleSize, 70);
    EXPECT_EQ(dlg.UndoName(), "Reopen Last Set");
    EXPECT_TRUE(dlg.Modified());
    EXPECT_TRUE(host.FileErrors().empty());
}

// Two windows keep one last set. Window B changes its set, then window A, which is killed; B
// ends after it but keeps A's newer set. A change B makes after that is the newest and wins.
TEST_F(Undo, TheNewestSetWinsAcrossWindows) {
    const fs::path lastSet = folder / "state" / "last.vlx";
    for (const bool bChangesAgain : {false, true}) {
        SCOPED_TRACE(bChangesAgain);
        fs::remove(lastSet);
        automate::HeadlessHost hostB(1);
        hostB.KeepLastSetIn(lastSet.string());
        CNovastarDlg b(hostB);
        b.Create();
        EXPECT_EQ(hostB.Execute(b, Type(IDC_FIGURE_COUNT, "7")), "");
        ASSERT_EQ(KeptCount(lastSet), 7u);
        const int status = KilledAfter(lastSet, {Type(IDC_FIGURE_COUNT, "11")});
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        ASSERT_EQ(KeptCount(lastSet), 11u);
        if (bChangesAgain) {
            EXPECT_EQ(hostB.Execute(b, Type(IDC_FIGURE_COUNT, "5")), "");
        }
        b.Destroy();
        EXPECT_EQ(KeptCount(lastSet), bChangesAgain ? 5u : 11u);
    }
}

// A host whose time of day, when next read, first lets the test act.
class PausingHost : public automate::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    std::chrono::system_clock::time_point TimeOfDay() const override {
        if (onRead) std::exchange(onRead, nullptr)();
        return HeadlessHost::TimeOfDay();
    }
    mutable std::function<void()> onRead;
};

// Whether the process waits for a lock, as the system lists the locks.
bool WaitsForALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos &&
            line.find(" " + std::to_string(pid) + " ") != std::string::npos)
            return true;
    return false;
}

// Window A ends with its set of 7 figures. Between reading the kept set's time and writing its
// own, window B changes its set to 11 figures and writes it: B's set is the newer and stays.
TEST_F(Undo, TwoWindowsEndingAtOnceLeaveTheNewerSet) {
    const fs::path lastSet = folder / "state" / "last.vlx";
    int paused[2], resume[2];
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(resume), 0);
    const pid_t a = fork();
    if (a == 0) {
        close(paused[0]);
        close(resume[1]);
        BasicProgram<PausingHost> program;
        program.host.KeepLastSetIn(lastSet.string());
        if (!program.host.Execute(program.dlg, Type(IDC_FIGURE_COUNT, "7")).empty()) _exit(3);
        program.host.onRead = [&] {
            char go = 0;
            if (write(paused[1], "p", 1) != 1 || read(resume[0], &go, 1) != 1) _exit(4);
        };
        program.dlg.Destroy();
        _exit(0);
    }
    close(paused[1]);
    close(resume[0]);
    char mark = 0;
    ASSERT_EQ(read(paused[0], &mark, 1), 1) << "window A never read the clock as it ended";
    const pid_t b = StartKilledAfter(lastSet, {Type(IDC_FIGURE_COUNT, "11")});
    // B either writes or waits for A to be done; a hang guard far beyond any machine.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    int statusB = 0;
    bool bEnded = false;
    while (!(bEnded = waitpid(b, &statusB, WNOHANG) == b) && !WaitsForALock(b)) {
        ASSERT_LT(std::chrono::steady_clock::now(), guard) << "window B neither wrote nor waited";
        usleep(1000);
    }
    ASSERT_EQ(write(resume[1], "r", 1), 1);
    int statusA = 0;
    waitpid(a, &statusA, 0);
    if (!bEnded) waitpid(b, &statusB, 0);
    EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << statusA;
    EXPECT_TRUE(WIFSIGNALED(statusB)) << statusB;
    EXPECT_EQ(KeptCount(lastSet), 11u);
    for (int end : {paused[0], resume[1]}) close(end);
}

// The ticks take the clock 2.5 s on, past the second between writes: a tick that marked the set
// changed would write it.
TEST_F(Undo, AnimationAloneWritesNoLastSet) {
    const fs::path lastSet = folder / "last.vlx";
    host.KeepLastSetIn(lastSet.string());
    Run({Type(IDC_ROTATE_SPEED, "1")});
    fs::remove(lastSet);
    Run({Tick(CORE_TIMER_ID, 100)});
    EXPECT_FALSE(fs::exists(lastSet));
}

struct NotOursCase {
    const char* name;
    // Puts something at the last set's name that the set must replace, beside a folder of the
    // user's that must stay as it was.
    std::function<void(const fs::path& lastSet, const fs::path& users)> make;
};

void PrintTo(const NotOursCase& c, std::ostream* os) { *os << c.name; }

class ALastSetNotToKeep : public Undo, public ::testing::WithParamInterface<NotOursCase> {};

// Whatever is at the name, the set changed now replaces it, and nothing else is touched.
TEST_P(ALastSetNotToKeep, IsReplacedByTheSetChangedNow) {
    const fs::path lastSet = folder / "state" / "last.vlx", users = folder / "users";
    fs::create_directories(lastSet.parent_path());
    fs::create_directories(users);
    std::ofstream(users / "notes.txt") << "the user's own words";
    GetParam().make(lastSet, users);
    const auto before = [&users] {
        std::vector<std::pair<std::string, Bytes>> files;
        for (const auto& entry : fs::directory_iterator(users))
            files.emplace_back(entry.path().string(), ReadBytes(entry.path()));
        return files;
    }();
    host.KeepLastSetIn(lastSet.string());
    Run({Type(IDC_FIGURE_COUNT, "3")});
    dlg.Destroy();

    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lastSet)));
    EXPECT_EQ(KeptCount(lastSet), 3u);
    EXPECT_LE(fs::last_write_time(lastSet), fs::file_time_type::clock::now());
    std::vector<std::pair<std::string, Bytes>> after;
    for (const auto& entry : fs::directory_iterator(users))
        after.emplace_back(entry.path().string(), ReadBytes(entry.path()));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(host.FileErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Undo, ALastSetNotToKeep,
                         ::testing::Values(
                             // The clock was set back, or the file came back from a backup.
                             NotOursCase{"DatedInTheFuture",
                                         [](const fs::path& lastSet, const fs::path&) {
                                             std::ofstream(lastSet) << "an old set";
                                             fs::last_write_time(
                                                 lastSet, fs::file_time_type::clock::now() +
                                                              std::chrono::hours(24 * 365 * 4));
                                         }},
                             NotOursCase{"ASymbolicLink",
                                         [](const fs::path& lastSet, const fs::path& users) {
                                             fs::create_symlink(users / "notes.txt", lastSet);
                                         }},
                             NotOursCase{"ADanglingSymbolicLink",
                                         [](const fs::path& lastSet, const fs::path& users) {
                                             fs::create_symlink(users / "new.vlx", lastSet);
                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs a window in a child process as a user who may not write the last set's folder (nobody,
// when the test runs as root): it reopens the last set when asked, makes two changes a second
// apart and ends. What it was told, one message a line.
std::string ToldWhereNothingIsKept(const fs::path& lastSet, bool reopen) {
    int told[2];
    if (pipe(told) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        automate::HeadlessHost host(1);
        host.KeepLastSetIn(lastSet.string());
        CNovastarDlg dlg(host);
        dlg.Create();
        if (reopen) dlg.ReopenLastSet();
        for (const std::string& line :
             {Type(IDC_CIRCLE_SIZE, "80"), Tick(CORE_TIMER_ID, 40), Type(IDC_CIRCLE_SIZE, "81")})
            if (!host.Execute(dlg, line).empty()) _exit(3);
        dlg.Destroy();
        for (const std::string& message : host.FileErrors())
            if (write(told[1], (message + "\n").data(), message.size() + 1) < 0) _exit(4);
        _exit(0);
    }
    close(told[1]);
    std::string messages;
    char buffer[512];
    for (ssize_t n; (n = read(told[0], buffer, sizeof buffer)) > 0;) messages.append(buffer, n);
    close(told[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return messages;
}

// A state folder that cannot be written keeps nothing: the window says so once, and reopening
// the set kept there says it may be old.
TEST_F(Undo, AStateFolderThatCannotBeWrittenIsToldOnce) {
    const fs::path state = folder / "state", lastSet = state / "last.vlx";
    fs::create_directories(state);
    FigureSet two;
    two.Assign({*dlg.Figures().At(1), *dlg.Figures().At(1)});
    const Bytes kept = EncodeFigureFile(two);
    std::ofstream(lastSet, std::ios::binary)
        .write(reinterpret_cast<const char*>(kept.data()),
               static_cast<std::streamsize>(kept.size()));
    fs::permissions(folder, fs::perms(0755));
    fs::permissions(state, fs::perms(0555));

    const std::string refusal = "Cannot save \"" + lastSet.string() + "\": the folder \"" +
                                state.string() + "\" is not writable.";
    EXPECT_EQ(ToldWhereNothingIsKept(lastSet, false), refusal + "\n");
    EXPECT_EQ(ToldWhereNothingIsKept(lastSet, true),
              "\"" + lastSet.string() + "\" may be old. " + refusal + "\n");
    EXPECT_EQ(ReadBytes(lastSet), kept);
    fs::permissions(state, fs::perms(0755));
}

}  // namespace
