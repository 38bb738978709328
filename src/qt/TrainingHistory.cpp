/*
 * Records series on a background thread and reports back through signals. The constructor gives
 * the sink a factory for a Recorder with two callbacks, one for problems and one for written
 * series; both post queued calls that emit the signals on this object's thread. Once the
 * destructor has set m_closing, problems go to standard error instead.
 */
#include "qt/TrainingHistory.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "history/Recorder.h"
#include "qt/XdgBaseDir.h"

namespace qt {

QString PlainSentence(history::Problem problem) {
    using history::Problem;
    switch (problem) {
        case Problem::Locked:
            return QCoreApplication::translate(
                "History",
                "Another program is using the training history; your series are kept aside "
                "and added once it is free.");
        case Problem::KeptAside:
            return QCoreApplication::translate(
                "History",
                "Some series could not be written to the training history yet; they are kept "
                "aside and added once it can take them.");
        case Problem::Merged:
            return QCoreApplication::translate(
                "History", "Series that were kept aside are now in the training history.");
        case Problem::Corrupt:
            return QCoreApplication::translate("History",
                                               "The training history was found damaged.");
        case Problem::WriteFailed:
            return QCoreApplication::translate(
                "History", "The training history could not be written; the disk may be full.");
        // A Lost problem would land here too, but onProblem shows that one's own message and does
        // not ask for a sentence.
        default:
            return QCoreApplication::translate("History",
                                               "The training history cannot take new series.");
    }
}

TrainingHistory::TrainingHistory(const std::string& path) {
    // The callbacks run on the recording thread; queued calls bring them to this object's.
    auto onProblem = [this](const history::Status& status) {
        // The window is gone: what the last series meet is said on the terminal.
        if (m_closing) {
            // The destructor is running by now, and Qt drops calls still queued for a destroyed
            // object, so the message is printed directly from the recording thread.
            std::fprintf(stderr, "vorlix: %s\n", status.message.c_str());
            return;
        }
        // A loss is one sentence of its own that names both files.
        const bool lost = status.problem == history::Problem::Lost;
        const QString message = QString::fromStdString(status.message);
        const QString sentence = lost ? message : PlainSentence(status.problem);
        const QString details = lost ? QString() : message;
        // The lambda holds its own copies of both strings, because it runs after onProblem has
        // returned and must not refer to status.
        QMetaObject::invokeMethod(
            this, [this, sentence, details] { emit problem(sentence, details); },
            Qt::QueuedConnection);
    };
    auto onWritten = [this] {
        QMetaObject::invokeMethod(
            this, [this] { emit seriesRecorded(); }, Qt::QueuedConnection);
    };
    m_sink = std::make_unique<history::BackgroundSink>(
        [path, onProblem, onWritten](const std::atomic<bool>* ending) {
            return std::make_unique<history::Recorder>(path, onProblem, onWritten,
                                                       history::Store::kBusyTimeoutMs, ending);
        });
}

TrainingHistory::~TrainingHistory() {
    // Must come before the reset: the series still queued are written during it, and onProblem
    // reads this flag on the recording thread, hence the atomic.
    m_closing = true;
    // Ended here in the body, while the object that the callbacks captured is still whole.
    m_sink.reset();
}

QString DefaultHistoryPath() {
    return QFile::decodeName(XdgBaseDir("XDG_DATA_HOME", ".local/share") +
                             "/Vorlix/history.sqlite");
}

}  // namespace qt
