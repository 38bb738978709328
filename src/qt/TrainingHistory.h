#pragma once
// The screen's side of the training history: the games' series are recorded on a thread of
// their own, so that a release never waits for the disk, and what happened there comes back to
// the GUI thread as signals.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>

#include "history/BackgroundSink.h"

namespace qt {

class TrainingHistory : public QObject {
    Q_OBJECT
public:
    explicit TrainingHistory(const std::string& path);
    // Writes the series still queued before it returns; what goes wrong then is printed on
    // standard error, the window being gone.
    ~TrainingHistory() override;

    SeriesSink& Sink() { return *m_sink; }

signals:
    // A series is in the file.
    void seriesRecorded();
    // Something the user should know, each kind of problem once: a plain sentence and the
    // history's own account with its path and reason.
    void problem(const QString& sentence, const QString& details);

private:
    std::atomic<bool> m_closing{false};  // problems met from now on go to the terminal
    std::unique_ptr<history::BackgroundSink> m_sink;
};

// What a problem with the training history means for the user, in one sentence.
QString PlainSentence(history::Problem problem);

// $XDG_DATA_HOME/Vorlix/history.sqlite, in ~/.local/share without the variable.
QString DefaultHistoryPath();

}  // namespace qt
