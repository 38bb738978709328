#include "qt/TrainingHistory.h"

#include <QStandardPaths>

#include "history/Recorder.h"

namespace qt {

TrainingHistory::TrainingHistory(const std::string& path) {
    // The callbacks run on the recording thread; queued calls bring them to this object's.
    auto onProblem = [this](const history::Status& status) {
        const QString message = QString::fromStdString(status.message);
        QMetaObject::invokeMethod(
            this, [this, message] { emit problem(message); }, Qt::QueuedConnection);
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
