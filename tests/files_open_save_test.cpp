// Open and Save through the buttons on the headless host: the set and the panel after opening,
// broken files that change nothing, and saves that never lose the old file.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "model/FigureFile.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes the file, making its folder when needed; the path.
fs::path Put(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The returned path can be extended: Put(dir / "plain", {}) / "f.vlx" names a file under a
    // plain file. The stream closes on return, before the caller goes on to use the file.
    return path;
}

// The message with its @ replaced by the path.
std::string WithPath(std::string message, const fs::path& path) {
    // The message must hold an @: without one find() gives npos and replace() throws.
    return message.replace(message.find('@'), 1, path.string());
}

// Files may grow to this many bytes while it lives; a write beyond fails with EFBIG as on a full
// disk, and the signal that would end the process is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignored before the limit drops, since SIGXFSZ ends the process by default and the write
        // would never get to return EFBIG.
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Lowering the soft limit alone lets the destructor raise it again without privileges; a
        // lowered hard limit could not be raised back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal gets its old handler, so no write can meet the
        // low limit with the default action in place.
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old;
    sighandler_t m_oldHandler;
};

// Every file under the folder with its bytes, folders as empty entries.
std::map<std::string, Bytes> Snapshot(const fs::path& folder) {
    // Keyed by path, so two snapshots compare equal whatever order the folder is walked in, and an
    // added or missing file shows as a difference.
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : Bytes{};
    return files;
}

// The program on the headless host, created as at start-up.
struct Session {
    // Declared before dlg, which is built from it; members are constructed in this order and
    // destroyed in reverse.
    automate::HeadlessHost host{1u};
    CNovastarDlg dlg{host};

    Session() { dlg.Create(); }
    // An empty answer means the command was taken. ASSERT_EQ leaves just this function, so after a
    // failure the caller still runs its next line.
    void Run(const std::string& line) { ASSERT_EQ(host.Execute(dlg, line), "") << line; }
    void Open(const fs::path& path) {
        // The path is queued before the click on Open, whose dialog takes it as its answer; with
        // nothing queued the dialog is cancelled.
        Run("file " + path.string());
        Run("click 1061");
    }
    void Save(const fs::path& path) {
        Run("file " + path.string());
        Run("click 1062");
    }
    QJsonObject State() {
        return QJsonDocument::fromJson(QByteArray::fromStdString(host.Execute(dlg, "state")))
            .object();
    }
    std::string Text(int id) { return dlg.GetDlgItemText(id); }
};

// A file whose records are copies of a figure made from the panel, tagged by position: record k
// has circleSize 100 + k and reserved11 k. The count is written as given.
Bytes TaggedFile(std::int32_t count, int records, std::size_t trailing = 0) {
    Session maker;
    std::vector<std::unique_ptr<Figure>> set;
    for (int k = 1; k <= records; ++k) {
        set.push_back(std::make_unique<Figure>(*maker.dlg.m_figures[0]));
        set.back()->circleSize = 100 + k;
        set.back()->reserved11 = k;
    }
    Bytes bytes = EncodeFigureFile(set);
    const auto bits = static_cast<std::uint32_t>(count);
    // Overwrites the encoded count, low byte first, so it can disagree with the records:
    // TaggedFile(3, 1) is 4 + 200 = 204 bytes that claim three figures, and -3 becomes FD FF FF
    // FF.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    bytes.insert(bytes.end(), trailing, 0xEE);
    return bytes;
}

class FigureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, hence the modifiable string; each test gets a
        // folder of its own.
        std::string name = (fs::temp_directory_path() / "vorlix-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

}  // namespace

TEST_F(FigureFiles, SaveThenOpenRestoresEveryWord) {
    Session s;
    s.Run("type 1047 3");
    for (std::size_t k = 0; k < 3; ++k) {
        Figure& f = *s.dlg.m_figures[k];
        // Flags other than 0 and 1, reserved words and tick counters have to come back unchanged,
        // not tidied up.
        f.showCircle = -1;
        f.showHexagram = 2;
        f.reserved31 = INT32_MIN + static_cast<int>(k);
        f.reserved32 = 0x12345678;
        f.colorTick = 7 + static_cast<int>(k);
        f.visTick = -9;
    }
    const Bytes saved = EncodeFigureFile(s.dlg.m_figures);
    const fs::path path = folder / "three.vlx";
    s.Save(path);
    ASSERT_EQ(saved.size(), 604u);
    EXPECT_EQ(ReadBytes(path), saved);

    // Moves the program away from what was saved, so that the comparison after opening cannot pass
    // with an Open that does nothing.
    s.Run("type 1047 1");
    s.Run("type 1001 77");
    s.Open(path);
    EXPECT_EQ(EncodeFigureFile(s.dlg.m_figures), saved);
    EXPECT_EQ(s.Text(1047), "3");
    EXPECT_TRUE(s.host.FileErrors().empty());
}

TEST_F(FigureFiles, CancelledDialogsDoNothing) {
    Session s;
    const QJsonObject before = s.State();
    // Answers the first dialog with a cancel, which leaves nothing queued for the second.
    s.Run("file cancel");
    s.Run("click 1061");
    s.Run("click 1062");  // no answer queued: the dialog is cancelled
    EXPECT_EQ(s.State(), before);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FigureFiles, OpeningBringsTheSetInLineWithTheCount) {
    // A count of 0 or less still gives one figure, made from the panel. A count of 60 keeps the
    // first 50 records, yet the count edit shows the file's 60.
    struct Case {
        const char* name;
        Bytes file;
        std::uint32_t figures;
        const char* figureCountText;
        bool madeFromPanel;  // else figure k is record k
    } cases[] = {
        {"count 0", TaggedFile(0, 0), 1, "1", true},
        {"negative count, junk after it", TaggedFile(-3, 0, 9), 1, "1", true},
        {"count 60 with 60 records", TaggedFile(60, 60), 50, "60", false},
        {"bytes after the last record", TaggedFile(2, 2, 5), 2, "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // A size that no record has: theirs start at 101, so 77 in a figure can only come from the
        // panel.
        s.Run("type 1001 77");
        const fs::path path = folder / "set.vlx";
        Put(path, c.file);
        s.Open(path);

        EXPECT_TRUE(s.host.FileErrors().empty());
        ASSERT_EQ(s.dlg.m_figureCount, c.figures);
        ASSERT_EQ(s.dlg.m_figures.size(), c.figures);
        EXPECT_EQ(s.Text(1047), c.figureCountText);
        for (std::uint32_t k = 1; k <= c.figures; ++k) {
            const Figure& f = *s.dlg.m_figures[k - 1];
            EXPECT_EQ(f.circleSize, c.madeFromPanel ? 77 : static_cast<int>(100 + k));
            EXPECT_EQ(f.reserved11, c.madeFromPanel ? 0 : static_cast<int>(k));
        }
    }
}

TEST_F(FigureFiles, OpeningFewerFiguresThanNumberLowersItAndEndsTheGame) {
    Session s;
    s.Run("type 1047 5");
    s.Run("type 1046 5");
    // Sets the game running without the button; -1 stands for no game.
    s.dlg.m_accuracyStep = 0;
    const fs::path path = folder / "two.vlx";
    Put(path, TaggedFile(2, 2));
    s.Open(path);

    // Number 5 has no figure in a set of two, so it drops to 2, and the panel shows record 2 with
    // size 100 + 2.
    EXPECT_EQ(s.Text(1046), "2");
    EXPECT_EQ(s.Text(1001), "102");  // figure 2 in the panel
    EXPECT_EQ(s.dlg.m_figureCount, 2u);
    EXPECT_EQ(s.dlg.m_accuracyStep, -1);
}

TEST_F(FigureFiles, OpeningDuringAGameKeepsItRunningAndRequestsNoRepaint) {
    Session s;
    s.dlg.m_accuracyStep = 0;
    const long paints = s.dlg.PaintCount();
    const fs::path path = folder / "three.vlx";
    Put(path, TaggedFile(3, 3));
    s.Open(path);

    EXPECT_EQ(s.dlg.m_figureCount, 3u);
    // Number 1 exists in the new set, so it stays, and with it the game.
    EXPECT_EQ(s.Text(1046), "1");
    EXPECT_EQ(s.Text(1001), "101");  // the new first figure in the panel
    EXPECT_EQ(s.dlg.m_accuracyStep, 0);
    EXPECT_EQ(s.dlg.PaintCount(), paints);
}

TEST_F(FigureFiles, ABrokenFileChangesNothingAndIsReportedOnce) {
    // The sizes in the messages are 4 + 200 bytes a figure: 604 for 3 and 429496729404 for
    // 2147483647, a total that does not fit in 32 bits.
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;  // the path to open, made in the folder
        const char* message;                            // @ stands for the path
    } cases[] = {
        {"truncated", [](const fs::path& dir) { return Put(dir / "f.vlx", TaggedFile(3, 1)); },
         "\"@\" is not a figure file: it ends after 204 of the 604 bytes its count of 3 figures "
         "needs."},
        {"empty", [](const fs::path& dir) { return Put(dir / "f.vlx", {}); },
         "\"@\" is not a figure file: it is empty."},
        {"3 bytes",
         [](const fs::path& dir) {
             return Put(dir / "f.vlx", {1, 0, 0});
         },
         "\"@\" is not a figure file: it holds 3 bytes, too few for its 4-byte count."},
        {"huge count",
         [](const fs::path& dir) { return Put(dir / "f.vlx", TaggedFile(INT32_MAX, 1)); },
         "\"@\" is not a figure file: it ends after 204 of the 429496729404 bytes its count of "
         "2147483647 figures needs."},
        {"a folder",
         [](const fs::path& dir) {
             fs::create_directories(dir / "d.vlx");
             return dir / "d.vlx";
         },
         "Cannot read \"@\": Is a directory."},
        {"missing", [](const fs::path& dir) { return dir / "missing.vlx"; },
         "Cannot open \"@\": No such file or directory."},
        {"under a plain file", [](const fs::path& dir) { return Put(dir / "plain", {}) / "f.vlx"; },
         "Cannot open \"@\": Not a directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // Settings other than those at start-up, so that a failed Open that reset the program
        // would show in the state.
        s.Run("type 1047 3");
        s.Run("type 1046 2");
        s.Run("type 1001 88");
        s.dlg.m_accuracyStep = 0;
        const fs::path path = c.make(folder / c.name);
        QJsonObject before = s.State();
        s.Open(path);

        QJsonObject after = s.State();
        // take() also removes the key from `after`, and `before` drops it below, so the last
        // comparison covers the rest of the state. The expected array holds one message, so a
        // failure reported twice would not match.
        EXPECT_EQ(after.take("fileErrors").toArray(),
                  QJsonArray{QString::fromStdString(WithPath(c.message, path))});
        before.remove("fileErrors");
        EXPECT_EQ(after, before);
    }
}

TEST_F(FigureFiles, AFailedSaveLeavesTheOldFileAndNoTemporaryOne) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;  // the path to save to, made in the folder
        bool fillTheDisk;  // writes stop after 100 bytes, as on a full disk; root cannot bypass it
        const char* message;
    } cases[] = {
        {"folder is a plain file",
         [](const fs::path& dir) { return Put(dir / "old.vlx", TaggedFile(1, 1)) / "new.vlx"; },
         false, "Cannot save \"@\": Not a directory."},
        {"target is a folder",
         [](const fs::path& dir) {
             fs::create_directories(dir / "d.vlx");
             Put(dir / "d.vlx" / "inside", {1, 2, 3});
             return dir / "d.vlx";
         },
         false, "Cannot save \"@\": Is a directory."},
        {"disk full while writing",
         [](const fs::path& dir) { return Put(dir / "old.vlx", TaggedFile(2, 2)); }, true,
         "Cannot save \"@\": File too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        const fs::path dir = folder / c.name;
        const fs::path path = c.make(dir);
        const auto before = Snapshot(dir);
        {
            // Lives just for the save, so the limit is lifted before anything else in the test
            // writes a file.
            std::optional<FileSizeLimit> limit;
            // One figure takes 204 bytes, so 100 stops the write partway.
            if (c.fillTheDisk) limit.emplace(100);
            s.Save(path);
        }
        // Covers the whole folder: a changed old file, or a temporary one left beside it, would
        // make the two differ.
        EXPECT_EQ(Snapshot(dir), before);
        EXPECT_EQ(s.host.FileErrors(), std::vector<std::string>{WithPath(c.message, path)});
    }
}

TEST_F(FigureFiles, SavingOverALongerFileReplacesItWholeAndKeepsItsPermissions) {
    Session s;
    // Longer than the 204 bytes saved, so writing over it without cutting it off would leave 4796
    // bytes of 0x55 at the end.
    const fs::path path = Put(folder / "long.vlx", Bytes(5000, 0x55));
    fs::permissions(path, fs::perms(0640));
    s.Save(path);

    const Bytes written = ReadBytes(path);
    ASSERT_EQ(written.size(), 204u);
    EXPECT_EQ(written, EncodeFigureFile(s.dlg.m_figures));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(Snapshot(folder).size(), 1u);  // no temporary file left beside it
    EXPECT_TRUE(s.host.FileErrors().empty());
}
