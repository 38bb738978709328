// Open and Save through the buttons on the headless host: the set and the panel after opening,
// broken files that change nothing, and saves that never lose the old file.

#include <signal.h>
#include <stdlib.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "FileSizeLimit.h"
#include "Files.h"
#include "HangGuard.h"
#include "Nobody.h"
#include "Program.h"
#include "commands.h"
#include "model/FigureFile.h"
#include "win/FileAccess.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

// Writes the file, making its folder when needed; the path.
fs::path Put(const fs::path& path, const Bytes& bytes) {
    // Does nothing when the folder is already there.
    fs::create_directories(path.parent_path());
    // An existing file is emptied first. The stream closes on return, so the bytes are in the file
    // before the caller uses the path.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Returning the path lets a case make a folder and name it in one expression.
fs::path PutFolder(const fs::path& path) {
    fs::create_directories(path);
    return path;
}

// Every file and folder under the folder, files with their bytes.
std::map<std::string, Bytes> Snapshot(const fs::path& folder) {
    // Keyed by path, so two snapshots compare equal only if the same names hold the same bytes.
    // Folders and pipes get empty bytes; reading a pipe here would wait for a writer. A link to a
    // regular file shows the bytes of its target.
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : Bytes{};
    return files;
}

// The message with its @ replaced by the path and a # by the path's folder.
std::string WithPath(std::string message, const fs::path& path) {
    // The message must contain an @, since replacing at a position that was not found throws. The
    // # is optional.
    message.replace(message.find('@'), 1, path.string());
    if (const std::size_t folder = message.find('#'); folder != std::string::npos)
        message.replace(folder, 1, path.parent_path().string());
    return message;
}

fs::path PutPipe(const fs::path& path) {
    // Making a pipe does not open it, so this does not block.
    EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
    return path;
}

// The most memory the process has held so far.
long PeakResidentKiB() {
    // On Linux ru_maxrss is in KiB and is a high-water mark that does not fall again, so a test
    // can only judge how far it grew between two calls.
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The bytes this thread has read from files and devices so far, by any means the system counts.
std::uint64_t BytesReadByThisThread() {
    // The file holds pairs such as "rchar: 1234". rchar counts what read calls returned, from the
    // page cache too. Reading this file is itself counted, and shows up in the difference between
    // two calls.
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    // Returning 0 alone would let the limit on reading pass without having measured it, so the
    // test is failed as well.
    ADD_FAILURE() << "/proc/thread-self/io does not say what this thread read";
    return 0;
}

// Opening reads the count and the records a set keeps, and no more of any file however large;
// a page more leaves room for reading what the thread read.
constexpr std::uint64_t kOpenReadsAtMost = kFigureFileHeadBytes + 4096;

// The shift is done in the wide type because 2 << 30 overflows a 32-bit int.
constexpr std::uintmax_t k2GiB = std::uintmax_t{2} << 30;

// A file of nine-point figures tagged by position: record k has circleSize 100 + k and
// reserved11 k. The count is written as given, whatever the number of records.
Bytes TaggedFile(std::int32_t count, int records, std::size_t trailing = 0) {
    FigureSet set;
    for (int k = 1; k <= records; ++k) {
        Figure& f = set.Append();
        f.kindNovastar = 1;
        f.circleSize = 100 + k;
        f.reserved11 = k;
    }
    Bytes bytes = EncodeFigureFile(set);
    // Overwrites the count the encoder wrote, lowest byte first, which lets a file announce 3
    // figures and hold 1.
    const auto bits = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    // Bytes after the last record make a file longer than its count allows.
    bytes.insert(bytes.end(), trailing, 0xEE);
    return bytes;
}

// Gives each test a scratch folder and drives Open and Save as a user would: the path is queued as
// the answer of the file dialog, then the button is clicked. Failures are looked up afterwards in
// the host's list of file errors.
class FigureFiles : public ProgramTest {
protected:
    void Open(const fs::path& path) { Answer(path, Click(IDC_OPEN)); }
    void Save(const fs::path& path) { Answer(path, Click(IDC_SAVE)); }
    // The program's state as one JSON object, so that a test can show that nothing changed by
    // comparing two of them whole.
    QJsonObject State() {
        const std::string json = host.Execute(dlg, "state");
        return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    }

    ScratchFolder scratch{"vorlix-files"};
    // Refers to scratch, which therefore has to be declared above it: members are initialised in
    // the order of their declaration.
    const fs::path& folder = scratch.Path();

private:
    // The answer goes before the click, because the dialog the click opens takes it from the
    // queue.
    void Answer(const fs::path& path, const std::string& click) {
        const std::string answer = "file " + path.string();
        Run({answer, click});
    }
};

// The flags, reserved words and counters set here have values a plain true or false would not
// keep, so a save or open that normalises one of them shows up in the bytes.
TEST_F(FigureFiles, SaveThenOpenRestoresEveryWord) {
    Run({Type(IDC_FIGURE_COUNT, "3")});
    for (int k = 1; k <= 3; ++k) {
        EditFig(k, [k](Figure& f) {
            f.showCircle = -1;
            f.showHexagram = 2;
            f.reserved31 = INT32_MIN + k;
            f.reserved32 = 0x12345678;
            f.colorTick = 7 + k;
            f.visTick = -9;
        });
    }
    // Taken before the save, so the file is compared with the set as it was and not with what
    // saving may have made of it.
    const Bytes saved = EncodeFigureFile(dlg.Figures());
    const fs::path path = folder / "three.vlx";
    Save(path);
    ASSERT_EQ(saved.size(), 604u);
    EXPECT_EQ(ReadBytes(path), saved);

    // Changes both the number of figures and a value, so the comparison after opening cannot pass
    // on what was already there.
    Run({Type(IDC_FIGURE_COUNT, "1"), Type(IDC_CIRCLE_SIZE, "77")});
    Open(path);
    EXPECT_EQ(EncodeFigureFile(dlg.Figures()), saved);
    EXPECT_EQ(Text(IDC_FIGURE_COUNT), "3");
    EXPECT_TRUE(host.FileErrors().empty());
}

TEST_F(FigureFiles, CancelledDialogsDoNothing) {
    const QJsonObject before = State();
    Run({"file cancel", Click(IDC_OPEN),
         Click(IDC_SAVE)});  // nothing queued for Save: cancelled too
    // The state includes the file errors, so cancelling is not reported as a failure either.
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FigureFiles, OpeningFewerFiguresThanNumberLowersItAndEndsTheGame) {
    // Selects the fifth figure, which the file of two will not have; opening it has to bring
    // Number down to 2.
    Run({Type(IDC_FIGURE_COUNT, "5"), Type(IDC_NUMBER, "5")});
    Run({Click(IDC_ACCURACY_GAME)});  // the Accuracy Game
    Open(Put(folder / "two.vlx", TaggedFile(2, 2)));

    EXPECT_EQ(Text(IDC_NUMBER), "2");
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "102");  // figure 2 in the panel
    EXPECT_EQ(dlg.Figures().Count(), 2u);
    // A step of -1 is no game running; the test below has 0 while one runs.
    EXPECT_EQ(dlg.Game().accuracyStep, -1);
}

// Number is 1 before and after, so unlike in the test above it need not be lowered, and the game
// stays at its first step.
TEST_F(FigureFiles, OpeningDuringAGameKeepsItRunningAndRequestsNoRepaint) {
    Run({Click(IDC_ACCURACY_GAME)});
    // Read after the click, so that repaints caused by starting the game are not counted.
    const long paints = dlg.PaintCount();
    Open(Put(folder / "three.vlx", TaggedFile(3, 3)));

    EXPECT_EQ(dlg.Figures().Count(), 3u);
    EXPECT_EQ(Text(IDC_NUMBER), "1");
    EXPECT_EQ(Text(IDC_CIRCLE_SIZE), "101");  // the new first figure in the panel
    EXPECT_EQ(dlg.Game().accuracyStep, 0);
    EXPECT_EQ(dlg.PaintCount(), paints);
}

// A save of one figure is 204 bytes. Written over the 5000 without cutting the rest, it would
// leave a tail that makes the file unreadable as a figure file.
TEST_F(FigureFiles, SavingOverALongerFileReplacesItWholeAndKeepsItsPermissions) {
    const fs::path path = Put(folder / "long.vlx", Bytes(5000, 0x55));
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
    // that forgot the old mode would be noticed.
    fs::permissions(path, fs::perms(0640));
    Save(path);

    const Bytes written = ReadBytes(path);
    ASSERT_EQ(written.size(), 204u);
    EXPECT_EQ(written, EncodeFigureFile(dlg.Figures()));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(Snapshot(folder).size(), 1u);  // no temporary file left beside it
    EXPECT_TRUE(host.FileErrors().empty());
}

// ---- Counts the "of" edit brings in line ----

struct CountCase {
    const char* name;
    // The count written into the file, which the edit is to show; records is how many really
    // follow it.
    std::int32_t count;
    int records;
    // How many figures the set holds after opening: at least 1, at most 50.
    std::uint32_t figures;
    const char* figureCountText;
    bool madeFromPanel;  // else figure k is record k
};

// Googletest calls this to print a parameter in its messages; without it a struct is shown as raw
// bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class OpeningACount : public FigureFiles, public ::testing::WithParamInterface<CountCase> {};

// A count of 0 still leaves one figure, made from the panel's values. A count of 60 keeps 50
// figures, yet the edit goes on showing 60.
TEST_P(OpeningACount, LeavesTheSetTheEditWouldMake) {
    const CountCase& c = GetParam();
    // 77 is a size no record has, as they start at 101, so a figure made from the panel can be
    // told from one read from the file.
    Run({Type(IDC_CIRCLE_SIZE, "77")});
    Open(Put(folder / "set.vlx", TaggedFile(c.count, c.records)));

    EXPECT_EQ(host.FileErrors().size(), c.count > 50 ? 1u : 0u);  // what was left out
    ASSERT_EQ(dlg.Figures().Count(), c.figures);
    ASSERT_EQ(dlg.Figures().Count(), c.figures);
    EXPECT_EQ(Text(IDC_FIGURE_COUNT), c.figureCountText);
    for (int k = 1; k <= static_cast<int>(c.figures); ++k) {
        // For the count of 0 figure 1 has size 77 and reserved11 0; for the count of 60 figure 7
        // has 107 and 7.
        EXPECT_EQ(Fig(k).circleSize, c.madeFromPanel ? 77 : 100 + k) << "figure " << k;
        EXPECT_EQ(Fig(k).reserved11, c.madeFromPanel ? 0 : k) << "figure " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(FigureFiles, OpeningACount,
                         ::testing::Values(CountCase{"Count0", 0, 0, 1, "1", true},
                                           CountCase{"Count60With60Records", 60, 60, 50, "60",
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Broken files ----

struct BrokenCase {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // the path to open, made in a folder
    const char* message;                            // @ stands for the path
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class OpeningABrokenFile : public FigureFiles, public ::testing::WithParamInterface<BrokenCase> {};

// The whole state is compared before and after the failed opening, with only the list of file
// errors set aside and checked by itself.
TEST_P(OpeningABrokenFile, ChangesNothingAndIsReportedOnce) {
    // Sets the figures, the selection, a size and a running game away from their starting values,
    // so that a reset of one of them is noticed.
    Run({Type(IDC_FIGURE_COUNT, "3"), Type(IDC_NUMBER, "2"), Type(IDC_CIRCLE_SIZE, "88")});
    Run({Click(IDC_ACCURACY_GAME)});  // the Accuracy Game
    // The file is made and the state taken before the counter is read, so only the opening is
    // measured.
    const fs::path path = GetParam().make(folder);
    QJsonObject before = State();
    const std::uint64_t readBefore = BytesReadByThisThread();
    {
        const HangGuard guard("opening a broken file");  // a pipe would wait for a writer
        Open(path);
    }
    // At most 10004 + 4096 = 14100 bytes, even for the 2 GiB file and for the device that would go
    // on giving zeros.
    EXPECT_LE(BytesReadByThisThread() - readBefore, kOpenReadsAtMost);

    QJsonObject after = State();
    // The list must hold exactly this one message. take also removes it from the state, which is
    // needed for the comparison below.
    EXPECT_EQ(after.take("fileErrors").toArray(),
              QJsonArray{QString::fromStdString(WithPath(GetParam().message, path))});
    before.remove("fileErrors");
    EXPECT_EQ(after, before);
}

// The wording tells three stages apart: "Cannot open" when the path leads to nothing, "Cannot
// read" when it is not a regular file, and "is not a figure file" when the bytes were read and do
// not fit.
INSTANTIATE_TEST_SUITE_P(
    FigureFiles, OpeningABrokenFile,
    ::testing::Values(
        BrokenCase{"Truncated",
                   [](const fs::path& d) { return Put(d / "f.vlx", TaggedFile(3, 1)); },
                   "\"@\" is not a figure file: it ends after 204 of the 604 bytes its count of "
                   "3 figures needs."},
        BrokenCase{"LongByOneByte",
                   [](const fs::path& d) { return Put(d / "f.vlx", TaggedFile(3, 3, 1)); },
                   "\"@\" is not a figure file: it holds 605 bytes, 1 more than the 604 its "
                   "count of 3 figures needs."},
        BrokenCase{"Count0WithABytePastIt",
                   [](const fs::path& d) { return Put(d / "f.vlx", TaggedFile(0, 0, 1)); },
                   "\"@\" is not a figure file: it holds 5 bytes, 1 more than the 4 its count "
                   "of 0 figures needs."},
        BrokenCase{"NegativeCountWithJunkAfterIt",
                   [](const fs::path& d) { return Put(d / "f.vlx", TaggedFile(-3, 0, 9)); },
                   "\"@\" is not a figure file: its count of figures reads -3, below 0."},
        BrokenCase{"APhoto",
                   [](const fs::path& d) {
                       // The first four bytes, read lowest first, are 0xE0FFD8FF, which as a
                       // signed number is -520103681.
                       return Put(d / "photo.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F'});
                   },
                   "\"@\" is not a figure file: its count of figures reads -520103681, below "
                   "0."},
        BrokenCase{"Empty", [](const fs::path& d) { return Put(d / "f.vlx", {}); },
                   "\"@\" is not a figure file: it is empty."},
        BrokenCase{"ThreeBytes",
                   [](const fs::path& d) {
                       return Put(d / "f.vlx", {1, 0, 0});
                   },
                   "\"@\" is not a figure file: it holds 3 bytes, too few for its 4-byte count."},
        BrokenCase{"HugeCount",
                   [](const fs::path& d) { return Put(d / "f.vlx", TaggedFile(INT32_MAX, 1)); },
                   "\"@\" is not a figure file: it ends after 204 of the 429496729404 bytes its "
                   "count of 2147483647 figures needs."},
        BrokenCase{"HugeSparseFileShortOfItsCount",
                   [](const fs::path& d) {
                       // Growing the file leaves a hole that takes next to no disk space. Its
                       // 2147483648 bytes are still far fewer than the count needs, which has to
                       // be found from the size without reading the hole.
                       const fs::path path = Put(d / "f.vlx", TaggedFile(INT32_MAX, 1));
                       fs::resize_file(path, k2GiB);
                       return path;
                   },
                   "\"@\" is not a figure file: it ends after 2147483648 of the 429496729404 bytes "
                   "its count of 2147483647 figures needs."},
        BrokenCase{"ANamedPipe", [](const fs::path& d) { return PutPipe(d / "p.vlx"); },
                   "Cannot read \"@\": it is not a regular file but a named pipe."},
        BrokenCase{"AnEndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); },
                   "Cannot read \"@\": it is not a regular file but a character device."},
        BrokenCase{"AFolder", [](const fs::path& d) { return PutFolder(d / "d.vlx"); },
                   "Cannot read \"@\": Is a directory."},
        BrokenCase{"Missing", [](const fs::path& d) { return d / "missing.vlx"; },
                   "Cannot open \"@\": No such file or directory."},
        BrokenCase{"UnderAPlainFile",
                   [](const fs::path& d) { return Put(d / "plain", {}) / "f.vlx"; },
                   "Cannot open \"@\": Not a directory."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Failed saves ----

struct FailedSaveCase {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // the path to save to, made in a folder
    bool fillTheDisk;                               // writes stop after 100 bytes
    const char* message;                            // @ stands for the path
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class AFailedSave : public FigureFiles, public ::testing::WithParamInterface<FailedSaveCase> {};

// Whatever stops the save, the folder must look as before: the same names, the same bytes and no
// half-written copy. The failure is reported once.
TEST_P(AFailedSave, LeavesTheOldFileAndNoTemporaryOne) {
    const fs::path path = GetParam().make(folder);
    const auto before = Snapshot(folder);
    {
        // The limit lives only in this block, so it is gone before the folder is read and the
        // results are checked.
        std::optional<FileSizeLimit> limit;
        // 100 bytes are fewer than the 404 of the two-figure file or the 204 of one figure, so the
        // write breaks off partway.
        if (GetParam().fillTheDisk) limit.emplace(100);
        Save(path);
    }
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(host.FileErrors(), std::vector<std::string>{WithPath(GetParam().message, path)});
}

INSTANTIATE_TEST_SUITE_P(
    FigureFiles, AFailedSave,
    ::testing::Values(FailedSaveCase{"FolderIsAPlainFile",
                                     [](const fs::path& d) {
                                         // The parent of the new path is a regular file, so no
                                         // copy can be made beside the target.
                                         return Put(d / "old.vlx", TaggedFile(1, 1)) / "new.vlx";
                                     },
                                     false, "Cannot save \"@\": Not a directory."},
                      FailedSaveCase{"TargetIsAFolder",
                                     [](const fs::path& d) {
                                         // The folder is given contents, so the snapshot would
                                         // also show if they were lost.
                                         Put(d / "d.vlx" / "inside", {1, 2, 3});
                                         return d / "d.vlx";
                                     },
                                     false, "Cannot save \"@\": Is a directory."},
                      FailedSaveCase{"TargetIsAFolderNamedWithASlash",
                                     [](const fs::path& d) { return PutFolder(d / "d.vlx") / ""; },
                                     false, "Cannot save \"@\": Is a directory."},
                      FailedSaveCase{"TargetIsANamedPipe",
                                     [](const fs::path& d) { return PutPipe(d / "p.vlx"); }, false,
                                     "Cannot save \"@\": it is not a regular file but a named "
                                     "pipe."},
                      FailedSaveCase{
                          "DiskFullWhileWriting",
                          [](const fs::path& d) { return Put(d / "old.vlx", TaggedFile(2, 2)); },
                          true, "Cannot save \"@\": File too large."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Huge files ----

TEST_F(FigureFiles, AHugeFileOpensFromItsHeadInLittleMemory) {
    // Ten million records announced and all there, zeros after the first 50: a sparse file.
    const fs::path path = Put(folder / "huge.vlx", TaggedFile(10'000'000, 50));
    // The product is computed in uintmax_t; 2,000,000,004 bytes are exactly what the count needs,
    // so the file is complete and opens.
    fs::resize_file(path, 4 + 200 * std::uintmax_t{10'000'000});
    // Taken after the file is made, so that the memory used for building it is not charged to the
    // opening.
    const long peakBefore = PeakResidentKiB();
    const std::uint64_t readBefore = BytesReadByThisThread();
    Open(path);

    EXPECT_LE(BytesReadByThisThread() - readBefore, kOpenReadsAtMost);
    // 64 MiB of growth is far below the 2 GB of the file, so reading it whole would fail here.
    EXPECT_LT(PeakResidentKiB() - peakBefore, 64 * 1024);
    ASSERT_EQ(host.FileErrors().size(), 1u);
    EXPECT_NE(host.FileErrors()[0].find("10000000 figures"), std::string::npos);
    ASSERT_EQ(dlg.Figures().Count(), 50u);
    // The edit shows the number the file announced although the set holds 50.
    EXPECT_EQ(Text(IDC_FIGURE_COUNT), "10000000");
    // Record 50 was tagged 100 + 50, so the last figure came from its own place in the file.
    EXPECT_EQ(Fig(50).circleSize, 150);
}

// A file of 60 figures opens with its first 50, and says so once. Saving over it would lose the
// other 10: Ctrl+S asks first and a No keeps the file; Save As never asks.
TEST_F(FigureFiles, AFileOfMoreThan50FiguresSaysSoAndIsSavedOverOnlyWhenTheUserAgrees) {
    const Bytes sixty = TaggedFile(60, 60);
    const fs::path path = Put(folder / "sixty.vlx", sixty);
    Open(path);
    ASSERT_EQ(dlg.Figures().Count(), 50u);
    ASSERT_EQ(host.FileErrors().size(), 1u);
    EXPECT_EQ(host.FileErrors()[0], "Only the first 50 figures of \"" + path.string() +
                                        "\" are shown. The file holds 60 figures, and a set "
                                        "holds at most 50.");

    Run({Type(IDC_CIRCLE_SIZE, "77"), "save"});  // no answer queued: No
    ASSERT_EQ(host.Questions().size(), 1u);
    EXPECT_NE(host.Questions()[0].find(path.string()), std::string::npos);
    EXPECT_NE(host.Questions()[0].find("60 figures"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), sixty);
    Run({"answer no", "save"});
    EXPECT_EQ(ReadBytes(path), sixty);
    // A refused save leaves the set marked as changed, so the edit still counts as unsaved.
    EXPECT_TRUE(dlg.Modified());

    // A Yes saves the 50. Opened again, the file is saved as itself through Save As without a
    // question, and holding 50 figures it is then saved over freely.
    const std::size_t asked = host.Questions().size();
    // Now the file shrinks to 50 figures, 10004 bytes, and the question was asked exactly once
    // more.
    Run({"answer yes", "save"});
    EXPECT_EQ(host.Questions().size(), asked + 1);
    EXPECT_EQ(ReadBytes(path), EncodeFigureFile(dlg.Figures()));
    // Writes the 60 figures back and opens them, which starts the case afresh and adds the second
    // notice.
    Open(Put(folder / "sixty.vlx", sixty));
    Save(path);
    EXPECT_EQ(host.Questions().size(), asked + 1);
    EXPECT_EQ(ReadBytes(path), EncodeFigureFile(dlg.Figures()));
    // Save As left 50 figures in the file, so Ctrl+S has nothing more to lose and does not ask.
    Run({Type(IDC_CIRCLE_SIZE, "78"), "save"});
    EXPECT_EQ(host.Questions().size(), asked + 1);
    EXPECT_EQ(host.FileErrors().size(), 2u);  // told once for each opening
}

// A file of exactly as many figures as a set holds is a file like any other.
TEST_F(FigureFiles, AFileOf50FiguresOpensAndIsSavedOverWithoutAWord) {
    // 50 is the last count that opens without a notice; from 51 on something is left out.
    const fs::path path = Put(folder / "fifty.vlx", TaggedFile(50, 50));
    Open(path);
    ASSERT_EQ(dlg.Figures().Count(), 50u);
    Run({Type(IDC_CIRCLE_SIZE, "77"), "save"});
    EXPECT_TRUE(host.FileErrors().empty());
    EXPECT_TRUE(host.Questions().empty());
    EXPECT_EQ(ReadBytes(path), EncodeFigureFile(dlg.Figures()));
    EXPECT_EQ(Fig(1).circleSize, 77);
}

// ---- Saves that keep what the old file had ----

TEST_F(FigureFiles, SavingThroughSymbolicLinksReplacesTheirTargetsAndKeepsTheLinks) {
    const fs::path real = Put(folder / "sub" / "real.vlx", Bytes(9, 1));
    // A relative target is resolved from the folder of the link, not from the current one:
    // sub/real.vlx here, and sub/new.vlx for the link below.
    fs::create_symlink("sub/real.vlx", folder / "link.vlx");
    // The target does not exist yet, so saving through this link has to create it instead of
    // replacing the link.
    fs::create_symlink("new.vlx", folder / "sub" / "dangling.vlx");
    Save(folder / "link.vlx");
    Save(folder / "sub" / "dangling.vlx");

    const Bytes saved = EncodeFigureFile(dlg.Figures());
    EXPECT_TRUE(host.FileErrors().empty());
    EXPECT_TRUE(fs::is_symlink(folder / "link.vlx"));
    EXPECT_TRUE(fs::is_symlink(folder / "sub" / "dangling.vlx"));
    EXPECT_EQ(ReadBytes(real), saved);
    EXPECT_EQ(ReadBytes(folder / "sub" / "new.vlx"), saved);
    // The five are link.vlx, sub, sub/real.vlx, sub/dangling.vlx and sub/new.vlx.
    EXPECT_EQ(Snapshot(folder).size(), 5u);  // nothing beside the links, the folder and files
}

// Renaming a new file over first.vlx would cut it off from second.vlx, which would keep the old
// 5000 bytes. Only writing into the existing file lets both names show the new figures.
TEST_F(FigureFiles, SavingAFileWithTwoHardLinksWritesItInPlace) {
    const fs::path first = Put(folder / "first.vlx", Bytes(5000, 0x55));
    fs::create_hard_link(first, folder / "second.vlx");
    Save(first);

    EXPECT_TRUE(host.FileErrors().empty());
    EXPECT_EQ(fs::hard_link_count(first), 2u);
    EXPECT_EQ(ReadBytes(folder / "second.vlx"), EncodeFigureFile(dlg.Figures()));
    EXPECT_EQ(Snapshot(folder).size(), 2u);
}

TEST_F(FigureFiles, ANewFileGetsThePermissionsTheUmaskLeaves) {
    // A new file asks for 0666, of which a mask of 027 leaves 0640.
    const mode_t mask = umask(027);
    Save(folder / "new.vlx");
    // The mask belongs to the whole process, so it is put back for later tests. The value returned
    // shows that the save itself left it at 027.
    EXPECT_EQ(umask(mask), 027u);
    EXPECT_EQ(fs::status(folder / "new.vlx").permissions(), fs::perms(0640));
}

// A child saves over the same file without pause and is killed after a random delay. The path must
// then hold one of the two files whole, and one ordinary save must clear away what the killed one
// left.
TEST_F(FigureFiles, SavesKilledAtRandomMomentsLeaveACompleteFileAndNoCopyAfterTheNextSave) {
    const Bytes one = TaggedFile(1, 1), three = TaggedFile(3, 3);
    const fs::path path = Put(folder / "set.vlx", one);
    std::mt19937 random(15);
    for (int kill = 1; kill <= 40; ++kill) {
        // The child loops until it is killed and so does not return into the test runner. It
        // writes the two files in turn, of 204 and 604 bytes, which makes a mixture of them
        // recognisable.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (int i = 0;; ++i) win::WriteWholeFile(path.string(), i % 2 ? three : one);
        // Up to 3999 microseconds, so that the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone; otherwise it might still change the folder while
        // it is examined.
        waitpid(child, nullptr, 0);

        const Bytes kept = ReadBytes(path);
        EXPECT_TRUE(kept == one || kept == three) << "kill " << kill;
        // A kill between naming the copy and renaming it leaves the copy to the next save.
        EXPECT_EQ(win::WriteWholeFile(path.string(), kept), std::nullopt);
        const auto files = Snapshot(folder);
        std::string names;
        for (const auto& file : files) names += " " + file.first;
        // Only set.vlx may be left. The loop above collects the names so that a failure tells
        // which copy stayed.
        ASSERT_EQ(files.size(), 1u) << "kill " << kill << " left" << names;
    }
}

// ---- Saves by a user who is not root ----

// Saves the bytes as nobody in a child process; the message of a failed save.
std::optional<std::string> SaveAsNobody(const fs::path& path, const Bytes& bytes) {
    // The pipe carries the message from the child and the exit status says how it went: 0 saved, 1
    // refused, 2 could not become nobody, 3 could not send the message.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Done in the child because the test itself has to stay root to make and inspect files of
        // other users.
        if (!BecomeNobody()) _exit(2);
        const std::optional<std::string> error = win::WriteWholeFile(path.string(), bytes);
        if (error && write(pipeEnds[1], error->data(), error->size()) < 0) _exit(3);
        // _exit leaves without running exit handlers or flushing buffers copied from the parent,
        // whose output would otherwise appear twice.
        _exit(error ? 1 : 0);
    }
    // While the parent holds a write end of its own the read below would not come to an end, even
    // after the child has exited.
    close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    // Reads to the end before waiting for the child, which could otherwise block on a full pipe
    // while the parent waits for it.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the child could not save";
    // An empty result means saved; a failure comes back as its message, also when that is empty.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::nullopt
                                                         : std::optional<std::string>(message);
}

// Makes the file or folder with the owner and mode, the path.
fs::path Own(const fs::path& path, uid_t uid, gid_t gid, mode_t mode) {
    // The owner is set before the mode, since changing the owner may clear set-ID bits of the
    // mode.
    EXPECT_EQ(chown(path.c_str(), uid, gid), 0);
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
    return path;
}

struct Ownership {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Ownership& o) const {
        return uid == o.uid && gid == o.gid && mode == o.mode;
    }
};

// Empty when the path does not exist. For a refused new file it is empty before and after, so the
// comparison holds there too.
std::optional<Ownership> OwnershipOf(const fs::path& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    // Keeps the permission and set-ID bits and drops the file type, which st_mode holds as well.
    return Ownership{info.st_uid, info.st_gid, info.st_mode & 07777};
}

// Every extended attribute of the file, the access control list included, by name.
std::map<std::string, std::string> AttributesOf(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::string names(4096, '\0');
    const ssize_t size = listxattr(path.c_str(), names.data(), names.size());
    // The names lie one after another, each ended by a zero byte, so a step is the length of the
    // name plus 1. If listing fails the size is -1 and the loop does not run.
    for (ssize_t at = 0; at < size; at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        std::string value(4096, '\0');
        const ssize_t n = getxattr(path.c_str(), name, value.data(), value.size());
        // A value that cannot be read is entered as empty, so its name still counts in the
        // comparison.
        attributes[name] = value.substr(0, n < 0 ? 0 : static_cast<std::size_t>(n));
    }
    return attributes;
}

// Gives the file a user attribute and an access control list that lets root read it.
fs::path WithAttributes(const fs::path& path) {
    EXPECT_EQ(setxattr(path.c_str(), "user.origin", "camera", 6, 0), 0);
    // An entry for a named user, here u:0, requires a mask entry m:: for the list to be valid.
    acl_t acl = acl_from_text("u::rw-,u:0:r--,g::r--,m::r--,o::---");
    EXPECT_EQ(acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl), 0);
    acl_free(acl);
    // The two are user.origin and the attribute in which Linux keeps the access control list.
    // Checking them here shows that the file system stored both.
    EXPECT_EQ(AttributesOf(path).size(), 2u);
    return path;
}

struct NobodyCase {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // the path to save to, made in an empty folder
    const char* message;                            // @ the path, # its folder; none: saved
};

void PrintTo(const NobodyCase& c, std::ostream* os) { *os << c.name; }

class ASaveByNobody : public FigureFiles, public ::testing::WithParamInterface<NobodyCase> {};

// A refused save leaves everything as it was; a save that goes through keeps the old file's
// owner, group and mode and leaves nothing beside it.
TEST_P(ASaveByNobody, KeepsOwnershipOrIsRefusedWithTheReason) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of other users and become nobody";
    // Lets other users pass through the scratch folder, without which nobody could not reach the
    // box inside it.
    Own(folder, 0, 0, 0755);
    if (!NobodyCanEnter(folder))
        GTEST_SKIP() << "the user nobody cannot be taken on or cannot reach " << folder;
    // Each case may change the owner and mode of box, while the scratch folder around it keeps its
    // own.
    const fs::path path = GetParam().make(PutFolder(folder / "box"));
    // Taken and later compared as root, who can also read the files whose modes shut out their
    // owner or others.
    const auto before = Snapshot(folder);
    const std::optional<Ownership> ownership = OwnershipOf(path);
    const auto attributes = AttributesOf(path);
    const Bytes bytes = TaggedFile(2, 2);
    const std::optional<std::string> error = SaveAsNobody(path, bytes);

    // Checked for refused and successful saves alike: new bytes must not bring a new owner, group,
    // mode or set of attributes.
    EXPECT_EQ(OwnershipOf(path), ownership);
    EXPECT_EQ(AttributesOf(path), attributes);
    if (GetParam().message) {
        // Compares an optional with a string, so a save that went through by mistake fails here as
        // well.
        EXPECT_EQ(error, WithPath(GetParam().message, path));
        EXPECT_EQ(Snapshot(folder), before);
    } else {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_EQ(Snapshot(folder).size(), 2u);  // the folder and the file
    }
}

INSTANTIATE_TEST_SUITE_P(
    FigureFiles, ASaveByNobody,
    ::testing::Values(
        NobodyCase{"ItsOwnReadOnlyFile",
                   [](const fs::path& d) {
                       Own(d, kNobody, kNobodyGroup, 0755);
                       // Nobody owns the folder and could rename a new file over this one, so it
                       // is the mode 0444 of the file itself that has to stop the save.
                       return Own(Put(d / "f.vlx", {1}), kNobody, kNobodyGroup, 0444);
                   },
                   "Cannot save \"@\": the file is read-only for you; it was left as it was."},
        NobodyCase{"RootsReadOnlyFileInAFolderOpenToAll",
                   [](const fs::path& d) {
                       // The folder would let nobody put a new file in place of root's; the save
                       // is refused all the same because the file is read-only for nobody.
                       Own(d, 0, 0, 0777);
                       return Own(Put(d / "f.vlx", {1}), 0, 0, 0444);
                   },
                   "Cannot save \"@\": the file is read-only for you; it was left as it was."},
        NobodyCase{"ItsOwnFileInAFolderNotWritable",
                   [](const fs::path& d) {
                       // The file itself is writable, but no copy can be made beside it, so the
                       // save is refused rather than risking the only version.
                       Own(d, 0, 0, 0755);
                       return Own(Put(d / "f.vlx", {1}), kNobody, kNobodyGroup, 0644);
                   },
                   "Cannot save \"@\": the folder \"#\" is not writable."},
        NobodyCase{"ANewFileInAFolderNotWritable",
                   [](const fs::path& d) { return Own(d, 0, 0, 0755) / "f.vlx"; },
                   "Cannot save \"@\": the folder \"#\" is not writable."},
        NobodyCase{"RootsFileWritableByTheGroup",
                   [](const fs::path& d) {
                       // Nobody may write here only through the group. A new file would belong to
                       // nobody, who cannot give it to root, so keeping the owner means writing
                       // into the old file.
                       Own(d, 0, kStaff, 0775);
                       return Own(Put(d / "f.vlx", {1}), 0, kStaff, 0664);
                   },
                   nullptr},
        NobodyCase{"ItsOwnFileWithAttributesAndAnACL",
                   [](const fs::path& d) {
                       Own(d, kNobody, kNobodyGroup, 0755);
                       // The save has to carry over both the user attribute and the access control
                       // list; the test compares them by name and value.
                       return WithAttributes(
                           Own(Put(d / "f.vlx", {1}), kNobody, kNobodyGroup, 0640));
                   },
                   nullptr},
        // Attributes that cannot be read cannot be carried: the file is written in place.
        NobodyCase{"ItsOwnWriteOnlyFileWithAttributes",
                   [](const fs::path& d) {
                       Own(d, kNobody, kNobodyGroup, 0755);
                       const fs::path path =
                           Own(Put(d / "f.vlx", {1}), kNobody, kNobodyGroup, 0200);
                       // Set by the test as root. Nobody may write this file but not read it, and
                       // reading a user attribute needs read permission.
                       EXPECT_EQ(setxattr(path.c_str(), "user.origin", "camera", 6, 0), 0);
                       return path;
                   },
                   nullptr},
        NobodyCase{"ItsOwnFileOfTheGroup",
                   [](const fs::path& d) {
                       Own(d, kNobody, kNobodyGroup, 0755);
                       // An owner may give a file to a group he belongs to, so here a new file can
                       // get the group of the old one.
                       return Own(Put(d / "f.vlx", {1}), kNobody, kStaff, 0640);
                   },
                   nullptr},
        // A new file could not be given the group: the file is written in place from its copy.
        NobodyCase{"ItsOwnFileOfAGroupItIsNotIn",
                   [](const fs::path& d) {
                       Own(d, kNobody, kNobodyGroup, 0755);
                       // Nobody is not in group 0, and only a member or root can hand a file to a
                       // group.
                       return Own(Put(d / "f.vlx", {1}), kNobody, 0, 0644);
                   },
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
