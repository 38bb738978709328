#include "qt/TrainingHistory.h"

#include <QStandardPaths>

#include "history/Recorder.h"

namespace qt {

namespace {

QString PlainSentence(history::Problem problem) {
    using history::Problem;
    switch (problem) {
        case Problem::Locked:
            return "Another program is using the training history; your series will be recorded "
                   "once it is free.";
        case Problem::KeptAside:
            return "Some series could not be recorded yet; they are kept and added at the next "
                   "start.";
        case Problem::Merged:
            return "Series kept from the last run are now in the training history.";
        case Problem::Corrupt:
            return "The training history was found damaged.";
        case Problem::WriteFailed:
            return "The training history could not be written; the disk may be full.";
        default:
            return "Your training is not being recorded.";
    }
}

}  // namespace

TrainingHistory::TrainingHistory(const std::string& path) {
    // The callbacks run on the recording thread; queued calls bring them to this object's.
    auto onProblem = [this](const history::Status& status) {
        const QString sentence = PlainSentence(status.problem);
        const QString details = QString::fromStdString(status.message);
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

TrainingHistory::~TrainingHistory() { m_sink.reset(); }

QString DefaultHistoryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Vorlix/history.sqlite";
}

}  // namespace qt
