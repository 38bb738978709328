/*
 * Runs a recording from the settings dialog to the closing notice. RecordFromDialog asks for
 * settings and a path, builds the frames from the window's present state, and passes them to
 * RecordWithProgress, which starts a thread and spins a local event loop until it ends. The two
 * threads meet only in the atomics of Shared, which a timer polls for the progress dialog, and in
 * the outcome, which is read after the thread has been joined. A failure ends in a warning, a
 * written file in a notice that can open its folder.
 */
#include "qt/RecordAnimation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <memory>
#include <new>

#include "app/recording/AnimationFrames.h"
#include "qt/FileManager.h"
#include "qt/Translation.h"
#include "qt/Warning.h"
#include "qt/WindowWidget.h"

namespace qt {

namespace {

QString Title() { return QCoreApplication::translate("Record", "Record Animation"); }

// What the recording thread tells the progress dialog, and the dialog's Cancel.
struct Shared {
    // Each value is atomic alone, not together with the others, so the dialog may briefly pair a
    // new frame count with the fraction of the frame before. That affects only the text shown.
    std::atomic<long long> framesDone{0};
    std::atomic<bool> choosingPalette{false};
    std::atomic<double> fraction{0};
    std::atomic<bool> cancel{false};
};

QString ProgressText(const Shared& shared, long long frameCount, qint64 elapsedMs) {
    QString text =
        (shared.choosingPalette
             ? QCoreApplication::translate("Record", "Choosing the colours, frame %1 of %2")
             : QCoreApplication::translate("Record", "Frame %1 of %2"))
            .arg(shared.framesDone.load())
            .arg(frameCount);
    const double done = shared.fraction;
    // The time left assumes the pace so far: a quarter done after 10 s gives 10000 * 0.75 / 0.25 /
    // 1000 = 30 s. The first 2 % give no estimate, which also keeps the division away from zero.
    if (done > 0.02) {
        const auto left = std::lround(static_cast<double>(elapsedMs) * (1 - done) / done / 1000);
        text += QCoreApplication::translate("Record", ", about %1 s left").arg(left);
    }
    return text;
}

// The file to record into, with the format's suffix unless the name has one.
QString AskPath(QWidget* parent, record::VideoFormat format) {
    const record::FormatInfo& info = record::InfoOf(format);
    QFileDialog box(parent, Title());
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setNameFilter(
        QStringLiteral("%1 (*.%2)").arg(ProgramText("Record", info.name), info.suffix));
    box.setDefaultSuffix(info.suffix);
    box.selectFile(QStringLiteral("animation.%1").arg(info.suffix));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
    return box.selectedFiles().front();
}

// Makes the calling thread, and the threads it starts, give way to the window's: on a busy
// machine the animation on the screen keeps its pace and the recording takes longer.
void YieldToTheWindow() {
    constexpr int kBackgroundNice = 10;
    // On Linux the nice value belongs to the single thread, so passing the thread's id slows this
    // thread and not the window's. Threads started afterwards inherit it, so the call must come
    // before the recording begins.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
}

// Records on a thread of its own while this thread's loop goes on running the window.
record::RecordOutcome RecordWithProgress(QWidget* parent, record::AnimationFrames& frames,
                                         const record::RecordSettings& settings,
                                         const std::string& path) {
    // The recording thread holds references to these locals, so this function must not return
    // before that thread has ended.
    Shared shared;
    record::RecordOutcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        YieldToTheWindow();
        outcome = record::RecordAnimation(frames, settings, path,
                                          [&shared](const record::Progress& progress) {
                                              shared.choosingPalette = progress.choosingPalette;
                                              shared.framesDone = progress.framesDone;
                                              shared.fraction = progress.Fraction();
                                              // The answer to each progress report carries the
                                              // Cancel to the recorder: true to go on, false once
                                              // the button was pressed.
                                              return !shared.cancel;
                                          });
    }));

    QProgressDialog progress(parent);
    progress.setWindowTitle(Title());
    // Blocks input to the parent window while the event loop below keeps its timers and painting
    // going.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 48);
    // The bar counts thousandths, so a fraction of 0.357 shows as 357.
    progress.setRange(0, 1000);
    progress.setMinimumDuration(0);
    // With the defaults, reaching 1000 would reset and hide the dialog while the thread may still
    // be at work.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        // Cancel only raises the flag; the loop below goes on until the thread has really
        // finished.
        shared.cancel = true;
        progress.setLabelText(QCoreApplication::translate("Record", "Cancelling…"));
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &progress, [&] {
        // A later tick would otherwise replace the cancelling text with a frame count.
        if (shared.cancel) return;
        progress.setValue(static_cast<int>(shared.fraction * 1000));
        progress.setLabelText(ProgressText(shared, settings.FrameCount(), elapsed.elapsed()));
    });
    update.start(100);
    progress.setLabelText(ProgressText(shared, settings.FrameCount(), 0));
    progress.show();

    QEventLoop loop;
    // The signal is emitted on the recording thread and reaches the loop as a queued call, so even
    // a recording that ends before exec() starts still quits it. Connecting before start() makes
    // sure that it is not missed.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // finished comes shortly before the thread is gone. After the wait the outcome can be read
    // without a lock and the QThread destroyed.
    thread->wait();
    return outcome;
}

// Tells where the recording went, without stopping the window: its name, size and length, and
// the way to its folder.
void ShowRecorded(QWidget* parent, const QString& path, const record::RecordSettings& settings) {
    const QFileInfo file(path);
    auto* notice = new QMessageBox(
        QMessageBox::Information, Title(),
        QCoreApplication::translate(
            "Record", "The animation was recorded into \u201c%1\u201d: %2, %3 s long.")
            .arg(file.fileName(), QLocale().formattedDataSize(file.size()))
            .arg(settings.seconds),
        QMessageBox::Close, parent);
    notice->setObjectName(QStringLiteral("recordedNotice"));
    // Nobody waits for the notice, so it deletes itself when closed.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowModality(Qt::NonModal);
    QPushButton* openFolder = notice->addButton(
        QCoreApplication::translate("Record", "Open Folder"), QMessageBox::ActionRole);
    QObject::connect(openFolder, &QPushButton::clicked, parent, [parent, path] {
        // Clicking the button also closes the notice, and the file manager may answer after that;
        // the parent is therefore the context, and the path is captured by value.
        ShowInFileManager(path, QDBusConnection::sessionBus(), parent, [parent, path] {
            ShowWarning(parent, Title(),
                        QCoreApplication::translate(
                            "Record", "No file manager could show the folder of \u201c%1\u201d.")
                            .arg(QFileInfo(path).fileName()),
                        QFileInfo(path).absolutePath());
        });
    });
    notice->show();
}

}  // namespace

RecordSettingsDialog::RecordSettingsDialog(const record::RecordSettings& initial, QWidget* parent)
    : QDialog(parent),
      m_format(new QComboBox),
      m_seconds(new QSpinBox),
      m_fps(new QSpinBox),
      m_scale(new QComboBox) {
    setWindowTitle(Title());
    for (record::VideoFormat format : record::AvailableFormats()) {
        // The format travels as item data, so Settings() does not depend on the order of the list.
        m_format->addItem(ProgramText("Record", record::InfoOf(format).name),
                          static_cast<int>(format));
        // If the initial format is not available, the first one added stays selected, as QComboBox
        // does by itself.
        if (format == initial.format) m_format->setCurrentIndex(m_format->count() - 1);
    }
    m_seconds->setRange(1, record::RecordSettings::kMaxSeconds);
    m_seconds->setSuffix(tr(" s"));
    m_seconds->setValue(initial.seconds);
    m_fps->setSuffix(tr(" frames a second"));
    for (int scale = 1; scale <= record::RecordSettings::kMaxScale; ++scale)
        m_scale->addItem(QStringLiteral("%1×").arg(scale), scale);
    // The items start at 1×, so scale 2 sits at index 1.
    m_scale->setCurrentIndex(initial.scale - 1);
    // Must run after the formats are filled in, since it reads the chosen one, and before the rate
    // is set, since a spin box clamps its value to the range it has at that moment.
    FitFrameRate();
    m_fps->setValue(initial.fps);
    connect(m_format, &QComboBox::currentIndexChanged, this, &RecordSettingsDialog::FitFrameRate);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Record…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Format:"), m_format);
    form->addRow(tr("&Duration:"), m_seconds);
    form->addRow(tr("Frame &rate:"), m_fps);
    form->addRow(tr("&Scale:"), m_scale);
    form->addRow(buttons);
}

void RecordSettingsDialog::FitFrameRate() {
    // Narrowing the range also lowers a rate above the new limit; switching back to the former
    // format does not bring the old rate back.
    m_fps->setRange(1, record::RecordSettings::MaxFps(Settings().format));
}

record::RecordSettings RecordSettingsDialog::Settings() const {
    record::RecordSettings settings;
    settings.format = static_cast<record::VideoFormat>(m_format->currentData().toInt());
    settings.seconds = m_seconds->value();
    settings.fps = m_fps->value();
    settings.scale = m_scale->currentData().toInt();
    return settings;
}

void RecordFromDialog(WindowWidget& widget, const CNovastarDlg& window) {
    // Kept until the program ends, and not saved by this function.
    static record::RecordSettings last;
    if (auto unavailable = record::RecordingUnavailable()) {
        ShowWarning(&widget, Title(), MessageText(*unavailable));
        return;
    }
    RecordSettingsDialog dialog(last, &widget);
    if (dialog.exec() != QDialog::Accepted) return;
    // Stored before the path is asked for, so the choices are remembered even if the file dialog
    // is cancelled.
    last = dialog.Settings();
    const QString path = AskPath(&widget, last.format);
    if (path.isEmpty()) return;
    const std::string file = QFile::encodeName(path).toStdString();
    record::RecordOutcome outcome;
    try {
        // The window as it is now; from here on the recording never looks at it again.
        record::AnimationFrames frames(window, widget.LastPass().Ops(), last.fps, last.scale);
        // Returns only after the recording thread has ended, so frames, local to this block,
        // outlives its use there.
        outcome = RecordWithProgress(&widget, frames, last, file);
    } catch (const std::bad_alloc&) {
        // Running out of memory while the frames are being set up is reported like any other
        // failed recording.
        outcome = record::Failed(file, "there was not enough memory");
    }
    // An outcome that is neither failed nor written ends without a message.
    if (outcome.kind == record::RecordOutcome::Kind::Failed)
        ShowWarning(&widget, Title(), outcome.message);
    else if (outcome.kind == record::RecordOutcome::Kind::Written)
        ShowRecorded(&widget, path, last);
}

}  // namespace qt
