// The training history: what a session records, the store under two writers at once, the files
// it must not use, and the schema migration.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "FileSizeLimit.h"
#include "games/Report.h"
#include "games/Targets.h"
#include "games_session.h"
#include "history/BackgroundSink.h"
#include "history/Measures.h"
#include "history/Recorder.h"
#include "history/SeriesStatistics.h"
#include "history/Store.h"

namespace fs = std::filesystem;
using history::Problem;
using history::Store;
using namespace command;
using namespace res;

namespace {

struct TempDir {
    TempDir() {
        std::string name = (fs::temp_directory_path() / "vorlix-history-XXXXXX").string();
        EXPECT_NE(mkdtemp(name.data()), nullptr);
        path = name;
        // Open to everyone: some cases run in a child without root's rights.
        fs::permissions(path, fs::perms::all);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
    fs::path path;
};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Problems a recorder told, in order.
struct Told {
    history::Recorder::ProblemCallback Callback() {
        return [this](const history::Status& s) { problems.push_back(s); };
    }
    std::vector<history::Status> problems;
};

// What a recorder told, by kind.
std::vector<Problem> Kinds(const Told& told) {
    std::vector<Problem> kinds;
    for (const history::Status& s : told.problems) kinds.push_back(s.problem);
    return kinds;
}

SeriesRecord SmallSeries(GameSequence sequence, int steps) {
    SeriesRecord r;
    r.sequence = sequence;
    r.finished = true;
    for (int i = 0; i < steps; ++i) {
        r.steps.push_back({i, TargetPoint(i), {390.5, 10.25}, {392 + i, 14}, {1 + i, 4}, 4.0f + i});
        r.total += r.steps.back().distance;
    }
    r.totalText = TotalText(r.total);
    return r;
}

std::size_t SeriesIn(const std::string& path, GameSequence sequence) {
    return Store::Open(path, Store::Mode::ReadOnly).store->ListSeries(sequence, true).size();
}

// Runs the body in a child process, without root's rights when it has them, so that file
// permissions and resource limits apply to it alone; the child's exit code is the result.
int InChild(const std::function<int()>& body, bool dropRoot = false) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

std::string StepLineOf(const SeriesStep& s) { return StepLine(s.step, s.release, s.distance, ""); }

TEST(HistoryRecord, ASessionReadsBackWhatTheReportPrinted) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    Told told;
    history::Recorder recorder(path, told.Callback());
    GameSession s;
    s.dlg.SetSeriesSink(&recorder);

    // Each series: how it starts, its releases, how it ends, and what the store must say.
    struct Series {
        std::vector<std::string> start;
        int releases;
        std::vector<std::string> stop;  // none when the series ends with its total
        GameSequence sequence;
    } plays[] = {
        {{Click(IDC_ACCURACY_GAME)}, 10, {}, GameSequence::Accuracy},
        {{}, 3, {Click(IDC_ACCURACY_GAME)}, GameSequence::Accuracy},
        {{Click(IDC_FORCE_TRAINING)}, 3, {}, GameSequence::LawOfThree},
        {{Click(IDC_LAW_OF_OCTAVES)}, 7, {}, GameSequence::LawOfOctaves},
        {{Click(IDC_LAW_OF_THREE)}, 2, {Click(IDC_LAW_OF_OCTAVES)}, GameSequence::LawOfThree},
        {{}, 4, {Click(IDC_FORCE_TRAINING)}, GameSequence::LawOfOctaves},
    };
    std::vector<std::vector<std::string>> printed;  // per series: step lines, then the total
    int n = 0;
    for (const Series& play : plays) {
        for (const std::string& command : play.start) s.Run(command);
        printed.emplace_back();
        for (int k = 0; k < play.releases; ++k, ++n) {
            // The Force Training tick moves the target between releases.
            s.Run(Tick(TRAINING_TIMER_ID));
            s.Release({300 + 13 * (n % 17), 20 + 29 * (n % 11)});
            // The release that ends a series prints its step line, then the total above it.
            const std::string report = s.Report();
            const std::size_t first = report.find("\r\n") + 2;
            if (report.rfind("Your overall", 0) == 0) {
                printed.back().push_back(
                    report.substr(first, report.find("\r\n", first) + 2 - first));
            }
            printed.back().push_back(report.substr(0, first));
        }
        for (const std::string& command : play.stop) s.Run(command);
    }
    EXPECT_TRUE(told.problems.empty());

    auto opened = Store::Open(path, Store::Mode::ReadOnly);
    ASSERT_TRUE(opened.store);
    std::map<std::int64_t, std::pair<history::SeriesSummary, GameSequence>> byId;
    for (GameSequence q :
         {GameSequence::Accuracy, GameSequence::LawOfThree, GameSequence::LawOfOctaves}) {
        for (const auto& row : opened.store->ListSeries(q, true))
            byId.emplace(row.id, std::pair(row, q));
        EXPECT_EQ(opened.store->ListSeries(q, false).size(), 1u);
    }
    std::vector<history::SeriesSummary> all;
    for (const auto& [id, row] : byId) {
        EXPECT_EQ(row.second, plays[all.size()].sequence) << id;
        all.push_back(row.first);
    }
    ASSERT_EQ(all.size(), std::size(plays));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        const bool finished = plays[i].stop.empty();
        EXPECT_EQ(all[i].finished, finished);
        EXPECT_EQ(all[i].stepCount, plays[i].releases);
        const std::vector<SeriesStep> steps = opened.store->Steps(all[i].id);
        std::vector<std::string> lines;
        for (const SeriesStep& step : steps) lines.push_back(StepLineOf(step));
        if (finished) lines.push_back(SeriesTotalLine(all[i].total, ""));
        EXPECT_EQ(lines, printed[i]);
        if (finished) {
            EXPECT_EQ("Your overall off-by's:" + all[i].totalText + "...\r\n", lines.back());
        }
    }
}

// Time in the headless host passes with the timers' firings or as a release says; each step
// keeps its times and the figure's difficulty at its release, each series the one it began with.
TEST(HistoryRecord, StepsKeepTheirTimesAndDifficulty) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    history::Recorder recorder(path, nullptr);
    GameSession s;
    s.dlg.SetSeriesSink(&recorder);
    s.host.SetHistoryPath(path);
    const auto difficultyNow = [&s] { return DifficultyOf(s.Fig(1), 25); };

    s.Run({command::Tick(res::CORE_TIMER_ID, 4), command::Click(res::IDC_FORCE_TRAINING)});
    const Difficulty atStart = difficultyNow();
    std::vector<Difficulty> atRelease;
    for (int k = 0; k < 3; ++k) {
        s.Run(command::Tick(res::TRAINING_TIMER_ID, 2));
        atRelease.push_back(difficultyNow());
        s.Release({300 + 40 * k, 60 + 70 * k});
    }
    EXPECT_EQ(s.Output("release 10 10 350"), R"({"error":"release time goes back"})");
    s.Run({command::Click(res::IDC_FORCE_TRAINING), command::Click(res::IDC_ACCURACY_GAME)});
    for (int k = 0; k < 10; ++k)
        s.Run("release " + std::to_string(320 + 9 * k) + " 50 " + std::to_string(1600 + 250 * k));

    auto opened = Store::Open(path, Store::Mode::ReadOnly);
    const auto training = opened.store->ReadSeries(GameSequence::LawOfThree, false);
    ASSERT_EQ(training.size(), 1u);
    EXPECT_EQ(training[0].series.record.difficulty, atStart);
    const std::vector<SeriesStep>& steps = training[0].series.record.steps;
    ASSERT_EQ(steps.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(steps[k].timeMs, 200 * (k + 1));
        EXPECT_EQ(steps[k].intervalMs, 200);
        EXPECT_EQ(steps[k].difficulty, atRelease[k]);
    }
    // The Accuracy Game began at 700 ms, with the click after the last training tick.
    const auto accuracy = opened.store->ReadSeries(GameSequence::Accuracy, false);
    ASSERT_EQ(accuracy.size(), 1u);
    EXPECT_EQ(accuracy[0].series.record.steps[0].timeMs, 900);
    EXPECT_EQ(accuracy[0].series.record.steps[9].intervalMs, 250);

    // history-stats prints the same series with their measures.
    const QJsonObject stats =
        QJsonDocument::fromJson(QByteArray::fromStdString(s.Output("history-stats"))).object();
    const QJsonArray series = stats["series"].toArray();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]["sequence"].toString(), "law-of-three");
    EXPECT_EQ(series[0]["meanTimeMs"].toDouble(), 200.0);
    EXPECT_EQ(series[0]["difficulty"]["circleSize"].toInt(), atStart.circleSize);
    EXPECT_EQ(series[1]["meanTimeMs"].toDouble(), (900.0 + 9 * 250) / 10);
    EXPECT_EQ(series[1]["throughput"].toDouble(),
              *history::Measure(accuracy[0].series.record.steps).throughput);
    // And a trend for each sequence with a finished series, in the sequences' order: one series
    // each, so the best is the only total and there is no week before.
    const QJsonArray trends = stats["trends"].toArray();
    ASSERT_EQ(trends.size(), 2);
    EXPECT_EQ(trends[0]["sequence"].toString(), "accuracy");
    EXPECT_EQ(trends[1]["sequence"].toString(), "law-of-three");
    for (int i : {0, 1}) {
        const QJsonValue total = series[1 - i]["total"];
        EXPECT_EQ(trends[i]["best"].toDouble(), total.toString().toDouble());
        EXPECT_EQ(trends[i]["bestAt"].toInteger(), series[1 - i]["endedAt"].toInteger());
        EXPECT_EQ(trends[i]["recentMean"].toDouble(), total.toString().toDouble());
        EXPECT_TRUE(trends[i]["previousMean"].isNull());
        EXPECT_TRUE(trends[i]["change"].isNull());
    }
}

TEST(HistoryRecord, ASeriesRunningWhenTheWindowClosesIsKeptAsStopped) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    history::Recorder recorder(path, nullptr);
    GameSession s;
    s.dlg.SetSeriesSink(&recorder);
    s.Run({Click(IDC_FORCE_TRAINING), "release 300 40", "release 500 200", "key escape"});
    ASSERT_TRUE(s.dlg.HasEnded());
    s.dlg.Destroy();  // as DoModal does when its loop ends
    const auto rows =
        Store::Open(path, Store::Mode::ReadOnly).store->ListSeries(GameSequence::LawOfThree, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].finished);
    EXPECT_EQ(rows[0].stepCount, 2);
}

TEST(HistoryStore, TwoProcessesRecordingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    constexpr int kEach = 200;
    auto writer = [&path](GameSequence sequence) {
        return [&path, sequence] {
            int failures = 0;
            history::Recorder recorder(path, [&failures](const history::Status& s) {
                std::fprintf(stderr, "%s\n", s.message.c_str());
                ++failures;
            });
            for (int i = 0; i < kEach; ++i) recorder.SeriesEnded(SmallSeries(sequence, 1 + i % 10));
            return failures;
        };
    };
    const pid_t first = fork();
    if (first == 0) _exit(writer(GameSequence::Accuracy)());
    EXPECT_EQ(InChild(writer(GameSequence::LawOfOctaves)), 0);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto opened = Store::Open(path, Store::Mode::ReadOnly);
    ASSERT_TRUE(opened.store);
    for (GameSequence q : {GameSequence::Accuracy, GameSequence::LawOfOctaves}) {
        const auto rows = opened.store->ListSeries(q, false);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(rows[i].stepCount, 1 + i % 10);
    }
}

TEST(HistoryStore, BackgroundSinkWritesEverySeriesBeforeItCloses) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    {
        history::BackgroundSink sink([&path](const std::atomic<bool>*) {
            return std::make_unique<history::Recorder>(path, nullptr);
        });
        for (int i = 0; i < 50; ++i) sink.SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));
    }
    EXPECT_EQ(Store::Open(path, Store::Mode::ReadOnly)
                  .store->ListSeries(GameSequence::LawOfThree, false)
                  .size(),
              50u);
}

// A database with one series in it, for the cases to spoil.
void MakeHistory(const std::string& path) {
    history::Recorder(path, nullptr).SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
}

constexpr const char* kForeign =
    "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"
    "INSERT INTO notes(text) VALUES('buy milk'), ('call home');";

// The Accuracy Game's report after a whole series, with the given sink or none.
std::string PlayedReport(SeriesSink* sink) {
    GameSession s;
    s.dlg.SetSeriesSink(sink);
    s.Run(Click(IDC_ACCURACY_GAME));
    for (int k = 0; k < 10; ++k) s.Release({300 + 7 * k, 40 + 11 * k});
    return s.Report();
}

// Each file the program must not use: the recorder tells what is wrong, the game goes on as
// without a history, the file keeps its bytes, and once the series played is in the side file
// the recorder tells where.
TEST(HistoryStore, FilesItCannotUseAreToldAndKept) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
        Problem problem;
    } cases[] = {
        {"NotADatabase",
         [](const std::string& path) { std::ofstream(path) << "my notes, not a history\n"; },
         Problem::NotADatabase},
        {"NewerSchema",
         [](const std::string& path) {
             MakeHistory(path);
             Exec(path, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 99");
         },
         Problem::NewerSchema},
        // Other programs' databases, whatever their version says.
        {"Foreign0", [](const std::string& path) { Exec(path, kForeign); }, Problem::Foreign},
        {"Foreign2",
         [](const std::string& path) {
             Exec(path, kForeign);
             Exec(path, "PRAGMA user_version = 2");
         },
         Problem::Foreign},
        {"Foreign3",
         [](const std::string& path) {
             Exec(path, kForeign);
             Exec(path, "PRAGMA user_version = 3");
         },
         Problem::Foreign},
        {"ForeignWithOurTableNames",
         [](const std::string& path) {
             Exec(path, "CREATE TABLE series(x); CREATE TABLE step(y); PRAGMA user_version = 2");
         },
         Problem::Foreign},
        // Our very schema under another program's id is still that program's file.
        {"ForeignIdOnOurSchema",
         [](const std::string& path) {
             MakeHistory(path);
             Exec(path, "PRAGMA journal_mode = DELETE; PRAGMA application_id = 1234");
         },
         Problem::Foreign},
        // Another program's database, damaged so that SQLite cannot read it (its page size is no
        // power of two): its header's application id says it is not ours.
        {"ForeignIdDamaged",
         [](const std::string& path) {
             MakeHistory(path);
             Exec(path, "PRAGMA journal_mode = DELETE; PRAGMA application_id = 1234");
             std::string bytes = Bytes(path);
             bytes[16] = 3;
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
         },
         Problem::Corrupt},
        // Too damaged to tell whose it is: the first page is garbage.
        {"FirstPageGarbage",
         [](const std::string& path) {
             MakeHistory(path);
             Exec(path, "PRAGMA journal_mode = DELETE");
             std::string bytes = Bytes(path);
             for (std::size_t i = 0; i < 4096; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
         },
         Problem::NotADatabase},
    };
    const std::string plain = PlayedReport(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        c.prepare(path);
        const std::string before = Bytes(path);
        Told told;
        {
            history::Recorder recorder(path, told.Callback());
            EXPECT_EQ(PlayedReport(&recorder), plain);
        }
        ASSERT_EQ(told.problems.size(), 2u);
        EXPECT_EQ(told.problems[0].problem, c.problem);
        EXPECT_NE(told.problems[0].message.find(path), std::string::npos);
        const std::string side = history::SidePath(path);
        EXPECT_EQ(told.problems[1].problem, Problem::KeptAside);
        EXPECT_NE(told.problems[1].message.find(side), std::string::npos);
        EXPECT_EQ(Bytes(path), before);
        // Nothing renamed, no log switched on: the file and the side file.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
        EXPECT_FALSE(Store::Open(path, Store::Mode::ReadOnly).store);
        EXPECT_EQ(SeriesIn(side, GameSequence::Accuracy), 1u);
    }
}

// Ways a history is damaged, its header left as it is: whether SQLite can still read whose it is
// or not, ours it stays.
void GarbageAfterFirstPage(std::string& bytes) {
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
}
void TruncatedAtAPage(std::string& bytes) { bytes.resize(bytes.size() / 2 / 4096 * 4096); }

// A history of 30 series spoiled as given, without its logs; the damaged bytes.
std::string MakeDamagedHistory(const std::string& path,
                               void (*spoil)(std::string&) = GarbageAfterFirstPage) {
    for (int i = 0; i < 30; ++i) MakeHistory(path);
    Exec(path, "PRAGMA wal_checkpoint(TRUNCATE)");
    std::string damaged = Bytes(path);
    EXPECT_GT(damaged.size(), 4 * 4096u);
    spoil(damaged);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    return damaged;
}

// The damaged histories moved aside, without their logs.
std::vector<fs::path> DamagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string tail = name.substr(name.size() - 4);
        if (name.find(".damaged-") != std::string::npos && tail != "-wal" && tail != "-shm")
            found.push_back(entry.path());
    }
    return found;
}

TEST(HistoryStore, ADamagedDatabaseIsMovedAsideAndANewOneBegun) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const std::string damaged = MakeDamagedHistory(path);

    Told told;
    {
        history::Recorder recorder(path, told.Callback());
        recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 2));
    }
    ASSERT_EQ(told.problems.size(), 1u);
    EXPECT_EQ(told.problems[0].problem, Problem::Corrupt);
    const std::vector<fs::path> aside = DamagedFiles(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0].string()), damaged);
    EXPECT_NE(told.problems[0].message.find(aside[0].string()), std::string::npos);
    const auto rows =
        Store::Open(path, Store::Mode::ReadOnly).store->ListSeries(GameSequence::Accuracy, false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].stepCount, 2);
}

// Four windows start at once on a damaged history and each plays five series. A history that is
// ours is renamed once and every series is in the new one, the header telling whose it is when
// SQLite cannot; a file too damaged to tell is left as it is and every series is in the side
// file.
TEST(HistoryStore, WindowsOpeningOneDamagedHistoryLoseNoSeries) {
    constexpr int kWindows = 4;
    constexpr int kEach = 5;
    struct Case {
        const char* name;
        void (*spoil)(std::string&);
        bool ours;
    } cases[] = {
        {"GarbageAfterFirstPage", GarbageAfterFirstPage, true},
        {"TruncatedAtAPage", TruncatedAtAPage, true},
        {"FirstPageGarbage",
         [](std::string& bytes) {
             for (std::size_t i = 0; i < 4096; ++i) bytes[i] = static_cast<char>(i * 5 + 1);
         },
         false},
    };
    for (const Case& c : cases) {
        for (int trial = 0; trial < 3; ++trial) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(trial));
            TempDir dir;
            const std::string path = dir.File("history.sqlite");
            const std::string damaged = MakeDamagedHistory(path, c.spoil);
            int go[2];
            ASSERT_EQ(pipe(go), 0);
            std::vector<pid_t> windows;
            for (int w = 0; w < kWindows; ++w) {
                const pid_t pid = fork();
                if (pid == 0) {
                    close(go[1]);
                    char byte;
                    if (read(go[0], &byte, 1) != 0) _exit(3);  // all start when it closes
                    int lost = 0;
                    history::Recorder recorder(path, [&lost](const history::Status& status) {
                        if (status.problem == Problem::Lost) ++lost;
                    });
                    for (int i = 0; i < kEach; ++i)
                        recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 3));
                    _exit(lost);
                }
                windows.push_back(pid);
            }
            close(go[0]);
            close(go[1]);
            for (pid_t pid : windows) {
                int status = 0;
                waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const std::vector<fs::path> aside = DamagedFiles(dir.path);
            const std::string side = history::SidePath(path);
            if (c.ours) {
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_EQ(Bytes(aside[0].string()), damaged);
                EXPECT_EQ(SeriesIn(path, GameSequence::Accuracy), std::size_t{kWindows * kEach});
                EXPECT_FALSE(fs::exists(side));
            } else {
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(Bytes(path), damaged);
                EXPECT_EQ(SeriesIn(side, GameSequence::Accuracy), std::size_t{kWindows * kEach});
            }
        }
    }
}

// The logs of a damaged history go with it: left behind, they would be taken for the new
// history's. They outlive the window that finds the damage while another program reads the file.
TEST(HistoryStore, ADamagedHistoryTakesItsLogsAside) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeDamagedHistory(path);
    std::ofstream(path + "-wal", std::ios::binary) << "not a log of the new history";
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "PRAGMA application_id", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(fs::exists(path + "-shm"));

    history::Recorder(path, nullptr).SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));
    sqlite3_close(reader);

    const std::vector<fs::path> aside = DamagedFiles(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::exists(aside[0].string() + "-wal"));
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfThree), 1u);
}

// The link stays and leads to the new history; the damaged file is renamed in its own folder.
TEST(HistoryStore, ADamagedHistoryBehindALinkIsRenamedWhereItIs) {
    TempDir dir;
    fs::create_directory(dir.path / "data");
    const std::string target = dir.File("data/history.sqlite");
    const std::string damaged = MakeDamagedHistory(target);
    const std::string link = dir.File("history.sqlite");
    fs::create_symlink("data/history.sqlite", link);

    history::Recorder(link, nullptr).SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "data/history.sqlite");
    const std::vector<fs::path> aside = DamagedFiles(dir.path / "data");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0].string()), damaged);
    EXPECT_TRUE(DamagedFiles(dir.path).empty());
    EXPECT_EQ(SeriesIn(link, GameSequence::LawOfThree), 1u);
    EXPECT_EQ(SeriesIn(target, GameSequence::LawOfThree), 1u);
}

TEST(HistoryStore, AReadOnlyFileIsToldAndKept) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeHistory(path);
    Exec(path, "PRAGMA journal_mode = DELETE");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = Bytes(path);
    const std::string plain = PlayedReport(nullptr);
    EXPECT_EQ(InChild(
                  [&] {
                      Told told;
                      {
                          history::Recorder recorder(path, told.Callback());
                          if (PlayedReport(&recorder) != plain) return 1;
                      }
                      if (told.problems.size() != 2) return 2;
                      return told.problems[0].problem == Problem::ReadOnly &&
                                     told.problems[1].problem == Problem::KeptAside
                                 ? 0
                                 : 3;
                  },
                  true),
              0);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(SeriesIn(history::SidePath(path), GameSequence::Accuracy), 1u);
}

// Another connection holding the history's write lock until Release.
struct HeldLock {
    explicit HeldLock(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldLock() { Release(); }
    void Release() {
        if (!db) return;
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    sqlite3* db = nullptr;
};

// Series a lock keeps out go to the side file at once, so that a kill loses none; the next
// series written brings them into the history.
TEST(HistoryStore, SeriesBehindALockAreKeptAsideAndWrittenWithTheNext) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeHistory(path);
    Told told;
    history::Recorder recorder(path, told.Callback(), {}, 100);
    {
        HeldLock lock(path);
        recorder.SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));
        recorder.SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));
    }
    EXPECT_EQ(SeriesIn(history::SidePath(path), GameSequence::LawOfThree), 2u);
    recorder.SeriesEnded(SmallSeries(GameSequence::LawOfThree, 2));

    std::vector<Problem> problems;
    for (const history::Status& s : told.problems) problems.push_back(s.problem);
    EXPECT_EQ(problems, (std::vector{Problem::Locked, Problem::KeptAside, Problem::Merged}));
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfThree), 3u);
    EXPECT_FALSE(fs::exists(history::SidePath(path)));
}

// A lock at start-up says nothing and records nothing lost: the first series opens the file.
TEST(HistoryStore, ALockHeldAtStartUpIsNotFatal) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeHistory(path);
    // In rollback mode the lock keeps readers out too.
    Exec(path, "PRAGMA journal_mode = DELETE");
    HeldLock lock(path);
    Told told;
    history::Recorder recorder(path, told.Callback(), {}, 100);
    EXPECT_TRUE(told.problems.empty());
    lock.Release();
    recorder.SeriesEnded(SmallSeries(GameSequence::LawOfOctaves, 7));
    EXPECT_TRUE(told.problems.empty());
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfOctaves), 1u);
}

// The window closes while a lock keeps its series out: the sink ends at once, the series wait
// in the side file, and the next start adds them and says so.
TEST(HistoryStore, SeriesBehindALockAtTheEndAreKeptAsideAndAddedNextTime) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeHistory(path);
    // The lock is waited for up to an hour unless the ending cuts the wait short; the alarm ends
    // a child that waits that long.
    constexpr int kHourMs = 3600 * 1000;
    const int ended = InChild([&] {
        alarm(60);
        Told told;
        HeldLock lock(path);
        auto sink = std::make_unique<history::BackgroundSink>([&](const std::atomic<bool>* ending) {
            return std::make_unique<history::Recorder>(path, told.Callback(), nullptr, kHourMs,
                                                       ending);
        });
        sink->SeriesEnded(SmallSeries(GameSequence::LawOfThree, 3));
        sink->SeriesEnded(SmallSeries(GameSequence::LawOfOctaves, 7));
        sink.reset();
        if (told.problems.empty() || told.problems.back().problem != Problem::KeptAside) return 1;
        return told.problems.back().message.find(history::SidePath(path)) == std::string::npos ? 2
                                                                                               : 0;
    });
    EXPECT_EQ(ended, 0) << (ended == 100 + SIGALRM ? "the ending waited for the lock" : "");
    EXPECT_EQ(SeriesIn(history::SidePath(path), GameSequence::LawOfOctaves), 1u);

    Told next;
    history::Recorder(path, next.Callback());
    ASSERT_EQ(next.problems.size(), 1u);
    EXPECT_EQ(next.problems[0].problem, Problem::Merged);
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfThree), 1u);
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfOctaves), 1u);
    EXPECT_EQ(SeriesIn(history::SidePath(path), GameSequence::LawOfOctaves), 0u);
    // Added once: a third start finds nothing more.
    Told third;
    history::Recorder(path, third.Callback());
    EXPECT_TRUE(third.problems.empty());
    EXPECT_EQ(SeriesIn(path, GameSequence::LawOfThree), 1u);
}

// The side file is replaced whole: with the disk full, a window behind a lock tells at once
// that its series are lost and leaves the side file as it was, or leaves none, never an empty
// file that the next start would take for a history.
TEST(HistoryStore, AFullDiskLeavesTheSideFileAsItWas) {
    for (const bool sideBefore : {false, true}) {
        SCOPED_TRACE(sideBefore);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        const std::string side = history::SidePath(path);
        MakeHistory(path);
        Exec(path, "PRAGMA journal_mode = DELETE");
        if (sideBefore) {
            std::string setAside;
            ASSERT_EQ(Store::KeepInSideFile(side, {{SmallSeries(GameSequence::LawOfThree, 3), 1}},
                                            &setAside)
                          .problem,
                      Problem::None);
        }
        const std::string sideBytes = Bytes(side);
        Told told;
        {
            HeldLock lock(path);
            const FileSizeLimit full(4096);
            history::Recorder recorder(path, told.Callback(), {}, 100);
            recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
            // Told as the series ends, not only as the recorder does.
            ASSERT_FALSE(told.problems.empty());
            EXPECT_EQ(told.problems.back().problem, Problem::Lost);
        }
        EXPECT_EQ(Kinds(told), (std::vector{Problem::Locked, Problem::Lost}));
        EXPECT_EQ(fs::exists(side), sideBefore);
        EXPECT_EQ(Bytes(side), sideBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()),
                  sideBefore ? 2 : 1);
    }
}

// A side file holding these series.
void KeepSeries(const std::string& side, int count) {
    std::vector<history::EndedSeries> series;
    for (int i = 0; i < count; ++i) series.push_back({SmallSeries(GameSequence::LawOfThree, 3), i});
    std::string setAside;
    ASSERT_EQ(Store::KeepInSideFile(side, series, &setAside).problem, Problem::None);
}

// The side files set aside in the folder.
std::vector<fs::path> SideFilesSetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::path& file : DamagedFiles(folder)) {
        if (file.filename().string().rfind("history.sqlite.unsaved.damaged-", 0) == 0)
            found.push_back(file);
    }
    return found;
}

// Whatever is at the side file's name and is not a regular file stays as it is, and so does what
// a link there leads to: with the history fine nothing is added from it; with the history
// refused the series go to the next side file name, and the message names both.
TEST(HistoryStore, WhatIsNotARegularFileAtTheSideFileNameIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string& side, const fs::path& dir)> make;
    } cases[] = {
        {"Link",
         [](const std::string& side, const fs::path& dir) {
             std::ofstream(dir / "notes.txt") << "my notes\n";
             fs::create_symlink("notes.txt", side);
         }},
        {"DanglingLink",
         [](const std::string& side, const fs::path&) { fs::create_symlink("notes.txt", side); }},
        {"Fifo", [](const std::string& side,
                    const fs::path&) { ASSERT_EQ(mkfifo(side.c_str(), 0600), 0); }},
        {"Folder", [](const std::string& side, const fs::path&) { fs::create_directory(side); }},
    };
    for (const Case& c : cases) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refused ? " refused" : " fine"));
            TempDir dir;
            const std::string path = dir.File("history.sqlite");
            const std::string side = history::SidePath(path);
            if (refused)
                std::ofstream(path) << "my notes, not a history\n";
            else
                MakeHistory(path);
            c.make(side, dir.path);
            const fs::file_status before = fs::symlink_status(side);
            Told told;
            history::Recorder(path, told.Callback())
                .SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));

            EXPECT_EQ(fs::symlink_status(side).type(), before.type());
            if (fs::is_symlink(before)) {
                EXPECT_EQ(fs::read_symlink(side), "notes.txt");
            }
            EXPECT_EQ(Bytes(dir.File("notes.txt")),
                      c.name == std::string("Link") ? "my notes\n" : "");
            EXPECT_EQ(fs::exists(dir.path / "notes.txt"), c.name == std::string("Link"));
            const std::string next = history::SidePaths(path)[1];
            if (refused) {
                EXPECT_EQ(SeriesIn(next, GameSequence::Accuracy), 1u);
                ASSERT_EQ(Kinds(told), (std::vector{Problem::NotADatabase, Problem::KeptAside}));
                EXPECT_NE(told.problems[1].message.find(next), std::string::npos);
                EXPECT_NE(told.problems[1].message.find(side + " is left as it is"),
                          std::string::npos);
            } else {
                EXPECT_TRUE(told.problems.empty());
                EXPECT_FALSE(fs::exists(next));
                EXPECT_EQ(SeriesIn(path, GameSequence::Accuracy), 2u);
            }
        }
    }
}

// A side file left empty holds no series: it is removed. One that cannot be read as kept series,
// or is larger than any the program writes, is renamed aside with its bytes and told, whether
// the history adopts it or a new series is kept beside it.
TEST(HistoryStore, ASideFileThatCannotBeReadIsSetAsideNotDeleted) {
    struct Case {
        const char* name;
        std::function<void(const std::string& side)> make;
        bool setAside;
    } cases[] = {
        {"Empty", [](const std::string& side) { std::ofstream{side}; }, false},
        {"Garbage",
         [](const std::string& side) {
             std::ofstream(side, std::ios::binary) << std::string("SQLite format 3\0garbage", 24);
         },
         true},
        {"NotADatabase", [](const std::string& side) { std::ofstream(side) << "my notes\n"; },
         true},
        {"Truncated",
         [](const std::string& side) {
             KeepSeries(side, 40);
             fs::resize_file(side, fs::file_size(side) / 2 / 4096 * 4096);
         },
         true},
        // Sparse: it takes no room, and reading it would take the memory of its whole size.
        {"TooLarge",
         [](const std::string& side) {
             KeepSeries(side, 1);
             fs::resize_file(side, Store::kMaxSideFileBytes + 1);
         },
         true},
    };
    for (const Case& c : cases) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refused ? " refused" : " fine"));
            TempDir dir;
            const std::string path = dir.File("history.sqlite");
            const std::string side = history::SidePath(path);
            if (refused)
                std::ofstream(path) << "my notes, not a history\n";
            else
                MakeHistory(path);
            c.make(side);
            const std::uintmax_t size = fs::file_size(side);
            const std::string bytes = size <= 1 << 20 ? Bytes(side) : std::string();
            Told told;
            history::Recorder(path, told.Callback())
                .SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));

            const std::vector<fs::path> aside = SideFilesSetAside(dir.path);
            ASSERT_EQ(aside.size(), c.setAside ? 1u : 0u);
            std::vector<Problem> expected;
            if (refused) expected.push_back(Problem::NotADatabase);
            if (c.setAside) {
                EXPECT_EQ(fs::file_size(aside[0]), size);
                if (!bytes.empty()) {
                    EXPECT_EQ(Bytes(aside[0].string()), bytes);
                }
                expected.push_back(Problem::Corrupt);
            }
            if (refused) expected.push_back(Problem::KeptAside);
            ASSERT_EQ(Kinds(told), expected);
            if (c.setAside) {
                const std::string& message = told.problems[refused ? 1 : 0].message;
                EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
            }
            // The series is in the history, or alone in a new side file.
            EXPECT_EQ(SeriesIn(refused ? side : path, GameSequence::Accuracy), refused ? 1u : 2u);
            EXPECT_EQ(fs::exists(side), refused);
        }
    }
}

// A side file the user may not remove (another's, in a folder with the sticky bit) is adopted
// once: each later start adds nothing from it.
TEST(HistoryStore, ASideFileThatCannotBeRemovedIsAdoptedOnce) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file another user owns";
    TempDir dir;
    fs::permissions(dir.path, fs::perms::all | fs::perms::sticky_bit);
    const std::string path = dir.File("history.sqlite");
    ASSERT_EQ(InChild([&] { return MakeHistory(path), 0; }, true), 0);
    KeepSeries(history::SidePath(path), 20);
    const int adopted = InChild(
        [&] {
            std::vector<std::size_t> counts;
            for (int start = 0; start < 3; ++start) {
                history::Recorder recorder(path, nullptr);
                counts.push_back(SeriesIn(path, GameSequence::LawOfThree));
            }
            return counts == std::vector<std::size_t>{20, 20, 20} ? 0 : 1;
        },
        true);
    EXPECT_EQ(adopted, 0);
    EXPECT_TRUE(fs::exists(history::SidePath(path)));
}

// A series that neither the history nor a side file can take is told lost as it ends, naming
// both files, and never told kept: the history and its folder may not be written, or its folder
// cannot be made.
TEST(HistoryStore, ASeriesNoFileCanTakeIsToldLostAtOnce) {
    struct Case {
        const char* name;
        const char* history;  // in a folder no one may write
    } cases[] = {
        {"ReadOnlyHistory", "history.sqlite"},
        {"FolderCannotBeMade", "Vorlix/history.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir.path / "ro");
        const std::string path = (dir.path / "ro" / c.history).string();
        if (fs::path(c.history).parent_path().empty()) MakeHistory(path);
        fs::permissions(dir.path / "ro", fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
        const int told = InChild(
            [&] {
                Told told;
                history::Recorder recorder(path, told.Callback());
                recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
                if (Kinds(told) != std::vector{Problem::ReadOnly, Problem::Lost}) return 1;
                if (told.problems[0].message.find("kept") != std::string::npos) return 4;
                const std::string& lost = told.problems[1].message;
                if (lost.find(path) == std::string::npos) return 2;
                return lost.find(history::SidePath(path)) == std::string::npos ? 3 : 0;
            },
            true);
        EXPECT_EQ(told, 0);
        fs::permissions(dir.path / "ro", fs::perms::all);
    }
}

// Only a regular file is a history: a folder or a pipe named as one is told, left as it is and
// nothing is made beside it, and no series is told kept. A pipe is never waited on.
TEST(HistoryStore, OnlyARegularFileIsAHistory) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"Folder", [](const std::string& path) { fs::create_directory(path); }},
        {"LinkToAFifo",
         [](const std::string& path) {
             ASSERT_EQ(mkfifo((path + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(path + ".fifo", path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        c.make(path);
        const auto entries = [&dir] {
            return std::distance(fs::directory_iterator(dir.path), fs::directory_iterator());
        };
        const auto before = entries();
        const int told = InChild([&] {
            alarm(60);  // an open that waits on the pipe ends here
            Told told;
            history::Recorder recorder(path, told.Callback());
            recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
            if (Kinds(told) != std::vector{Problem::NotAFile, Problem::Lost}) return 1;
            if (told.problems[0].message.find(path) == std::string::npos) return 2;
            return Store::Open(path, Store::Mode::ReadOnly).status.problem == Problem::NotAFile ? 0
                                                                                                : 3;
        });
        EXPECT_EQ(told, 0);
        EXPECT_EQ(entries(), before);
    }
}

// A file size limit stands in for a full disk: the writes fail part way, the series that were
// in the file stay readable, and the series the history refused wait in the side file.
TEST(HistoryStore, AFullDiskIsToldAndTheFileStaysReadable) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    MakeHistory(path);
    const int written = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        Told told;
        history::Recorder recorder(path, told.Callback());
        int n = 0;
        for (; n < 1000 && told.problems.empty(); ++n)
            recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
        const bool ok = told.problems.size() == 2 &&
                        told.problems[0].problem == Problem::WriteFailed &&
                        told.problems[1].problem == Problem::KeptAside && n < 1000;
        return ok ? 0 : 1;
    });
    EXPECT_EQ(written, 0);
    EXPECT_EQ(SeriesIn(history::SidePath(path), GameSequence::Accuracy), 1u);
    auto opened = Store::Open(path, Store::Mode::ReadWrite);
    ASSERT_TRUE(opened.store) << opened.status.message;
    EXPECT_EQ(opened.status.problem, Problem::None);
    EXPECT_GE(opened.store->ListSeries(GameSequence::Accuracy, false).size(), 1u);
}

// The history's log is written back as each series is committed and kept to one series' size,
// so that it never takes the room a full disk leaves for the side file.
TEST(HistoryStore, TheLogStaysSmall) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    history::Recorder recorder(path, nullptr);
    for (int i = 0; i < 100; ++i) recorder.SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
    EXPECT_LE(fs::file_size(path + "-wal"), 16 * 4096u);
    EXPECT_EQ(SeriesIn(path, GameSequence::Accuracy), 100u);
}

// A history as the first version wrote it.
constexpr const char* kVersion1 = R"(
CREATE TABLE series(id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, sequence TEXT NOT NULL,
  kind TEXT NOT NULL, diatonic INTEGER NOT NULL, finished INTEGER NOT NULL, total REAL,
  total_text TEXT NOT NULL);
CREATE TABLE step(series_id INTEGER NOT NULL REFERENCES series(id) ON DELETE CASCADE,
  position INTEGER NOT NULL, step INTEGER NOT NULL, target_point INTEGER NOT NULL,
  target_x REAL NOT NULL, target_y REAL NOT NULL, release_x INTEGER NOT NULL,
  release_y INTEGER NOT NULL, offset_x INTEGER NOT NULL, offset_y INTEGER NOT NULL, distance REAL,
  PRIMARY KEY(series_id, position)) WITHOUT ROWID;
INSERT INTO series VALUES(7, 1765000000000, 'law-of-three', 'evoligram', 1, 1, 9.0, '9.000000');
INSERT INTO step VALUES(7, 0, 0, 9, 390.0, 10.0, 392, 14, 2, 4, 4.472136);
INSERT INTO step VALUES(7, 1, 1, 3, 500.5, 200.5, 500, 200, 0, 0, 0.0);
INSERT INTO step VALUES(7, 2, 2, 6, 280.0, 200.0, 280, 204, 0, 4, 4.0);
INSERT INTO series VALUES(8, 1765000060000, 'law-of-three', 'novastar', 0, 0, NULL, 'nan');
PRAGMA user_version = 1;
)";

// Today's files: the first version's with the index of the second.
const std::string kVersion2 =
    std::string(kVersion1) +
    "CREATE INDEX series_by_sequence ON series(sequence, ended_at); PRAGMA user_version = 2;";

TEST(HistoryStore, EarlierVersionsAreMigratedWithEverySeries) {
    for (const std::string& earlier : {std::string(kVersion1), kVersion2}) {
        SCOPED_TRACE(earlier.substr(earlier.size() - 30));
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        Exec(path, earlier.c_str());
        auto opened = Store::Open(path, Store::Mode::ReadWrite);
        ASSERT_TRUE(opened.store) << opened.status.message;
        EXPECT_EQ(opened.status.problem, Problem::None);

        const auto rows = opened.store->ListSeries(GameSequence::LawOfThree, true);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].endedAtMs, 1765000000000);
        EXPECT_EQ(rows[0].kind, FigureKindName::Evoligram);
        EXPECT_TRUE(rows[0].diatonic);
        EXPECT_EQ(rows[0].stepCount, 3);
        EXPECT_EQ(rows[0].totalText, "9.000000");
        EXPECT_TRUE(std::isnan(rows[1].total));
        EXPECT_FALSE(rows[1].finished);
        const auto steps = opened.store->Steps(7);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[2].targetPoint, 6);
        EXPECT_EQ(steps[2].release, (win::Point{280, 204}));
        // Nothing was timed or measured then.
        EXPECT_FALSE(steps[2].timeMs);
        EXPECT_FALSE(steps[2].difficulty);
        EXPECT_FALSE(
            opened.store->ReadSeries(GameSequence::LawOfThree, true)[0].series.record.difficulty);
        const auto means = history::MeanDistanceByTarget(
            opened.store->ReadSeries(GameSequence::LawOfThree, false));
        ASSERT_EQ(means.size(), 3u);
        EXPECT_EQ(means[0].targetPoint, 9);
        EXPECT_NEAR(means[0].meanDistance, 4.472136, 1e-6);
        opened.store.reset();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT (SELECT user_version FROM pragma_user_version), "
                           "(SELECT application_id FROM pragma_application_id), "
                           "(SELECT count(*) FROM sqlite_master WHERE name = 'series_by_sequence')",
                           -1, &q, nullptr);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(q, 0), Store::kSchemaVersion);
        EXPECT_EQ(sqlite3_column_int(q, 1), Store::kApplicationId);
        EXPECT_EQ(sqlite3_column_int(q, 2), 1);
        sqlite3_finalize(q);
        sqlite3_close(db);
    }
}

// An empty file is a history not yet begun.
TEST(HistoryStore, AnEmptyFileIsAdopted) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    std::ofstream{path};
    Told told;
    history::Recorder(path, told.Callback()).SeriesEnded(SmallSeries(GameSequence::Accuracy, 10));
    EXPECT_TRUE(told.problems.empty());
    EXPECT_EQ(SeriesIn(path, GameSequence::Accuracy), 1u);
}

// The series left, each with the number of its steps, and the steps in the file all told: a
// step without its series would count there alone.
std::pair<std::vector<std::pair<std::int64_t, std::size_t>>, std::int64_t> Contents(
    const std::string& path) {
    std::vector<std::pair<std::int64_t, std::size_t>> series;
    for (const history::StoredSeries& s :
         Store::Open(path, Store::Mode::ReadOnly).store->ReadSeries(std::nullopt, true))
        series.emplace_back(s.id, s.series.record.steps.size());
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM step", -1, &q, nullptr);
    EXPECT_EQ(sqlite3_step(q), SQLITE_ROW);
    const std::int64_t steps = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return {series, steps};
}

using Left = std::vector<std::pair<std::int64_t, std::size_t>>;

TEST(HistoryStore, DeleteAndClearTakeWhatTheyNameAndNothingElse) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    auto opened = Store::Open(path, Store::Mode::ReadWrite, 100);
    ASSERT_TRUE(opened.store) << opened.status.message;
    Store& store = *opened.store;
    // Series 1 … 4, of 3, 10, 7 and 3 steps.
    ASSERT_EQ(store
                  .Append({{SmallSeries(GameSequence::LawOfThree, 3), 1000},
                           {SmallSeries(GameSequence::Accuracy, 10), 2000},
                           {SmallSeries(GameSequence::LawOfOctaves, 7), 3000},
                           {SmallSeries(GameSequence::LawOfThree, 3), 4000}})
                  .problem,
              Problem::None);

    // An id that is not there is passed over.
    EXPECT_EQ(store.Delete({2, 4, 99}).problem, Problem::None);
    EXPECT_EQ(Contents(path), std::make_pair(Left{{1, 3}, {3, 7}}, std::int64_t{10}));

    // All or none: a deletion refused part way leaves the series deleted before it too.
    Exec(path,
         "CREATE TRIGGER keep_three BEFORE DELETE ON series WHEN old.id = 3 "
         "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_NE(store.Delete({1, 3}).problem, Problem::None);
    EXPECT_EQ(Contents(path), std::make_pair(Left{{1, 3}, {3, 7}}, std::int64_t{10}));
    EXPECT_NE(store.Clear().problem, Problem::None);
    EXPECT_EQ(Contents(path), std::make_pair(Left{{1, 3}, {3, 7}}, std::int64_t{10}));
    Exec(path, "DROP TRIGGER keep_three");

    // Another program holding the file: told, and nothing taken.
    {
        HeldLock lock(path);
        EXPECT_EQ(store.Delete({1}).problem, Problem::Locked);
        EXPECT_EQ(store.Clear().problem, Problem::Locked);
    }
    EXPECT_EQ(Contents(path), std::make_pair(Left{{1, 3}, {3, 7}}, std::int64_t{10}));

    EXPECT_EQ(store.Clear().problem, Problem::None);
    EXPECT_EQ(Contents(path), std::make_pair(Left{}, std::int64_t{0}));
    // The history goes on after it.
    EXPECT_EQ(store.Append(SmallSeries(GameSequence::Accuracy, 10), 5000).problem, Problem::None);
    EXPECT_EQ(Contents(path).second, 10);
}

}  // namespace
