#pragma once
// Record Animation… (Ctrl+R) on the main window: a dialog for the format, the duration, the
// frame rate and the scale, a file dialog, then the recording on a thread of its own under a
// progress dialog that shows the frames done and the time left, with Cancel. The recording runs
// on a copy of the program; the window goes on animating meanwhile, untouched by it.

#include <QDialog>

#include "record/Recording.h"

class CNovastarDlg;
class QComboBox;
class QSpinBox;

namespace qt {

class WindowWidget;

// Asks for the settings and the file, then records the window's animation; the choices of the
// last recording are offered again.
void RecordFromDialog(WindowWidget& widget, const CNovastarDlg& window);

// The recording's settings, offering only the formats the installed FFmpeg can write.
class RecordSettingsDialog : public QDialog {
    Q_OBJECT
public:
    RecordSettingsDialog(const record::RecordSettings& initial, QWidget* parent);
    record::RecordSettings Settings() const;

private:
    // The frame rate's limit follows the chosen format.
    void FitFrameRate();

    QComboBox* m_format;
    QSpinBox* m_seconds;
    QSpinBox* m_fps;
    QComboBox* m_scale;
};

}  // namespace qt
