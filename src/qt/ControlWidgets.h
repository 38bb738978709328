#pragma once
// The Qt widget of each control kind. The widgets only show the control model: Qt never
// changes a check state by itself, so a click is a request that the window's model answers.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "win/Window.h"

namespace qt {

// A check box whose state only the model sets; the whole box takes the click, as on the
// classic window system, not only the mark and the text.
class ModelCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A radio button that neither checks itself nor unchecks its siblings; the model does both.
// The arrow keys ask for the next or previous radio of its group, which the window chooses.
class ModelRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit ModelRadioButton(QWidget* parent);

signals:
    void arrowKey(bool forward);

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
};

// A number field: Up and Down ask for one step of its arrows, Page Up and Page Down for several.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent);

    static constexpr int kPageSteps = 5;

signals:
    void stepKey(bool up, int steps);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A group box drawn in the classic way, its frame starting half a line below its top.
class ClassicGroupBox : public QGroupBox {
public:
    // Where the title starts.
    static constexpr int kTitleIndent = 6;

    explicit ClassicGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An up-down control with no buddy: two arrow buttons stacked.
class UpDownWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpDownWidget(QWidget* parent);

signals:
    void arrowClicked(bool up);
};

// Creates the widget that shows the control at its place, not yet connected to any input.
QWidget* CreateControlWidget(const win::Control& control, QWidget* parent);
// Brings the widget in line with the control: its text, check state and visibility.
void MirrorControl(const win::Control& control, QWidget* widget);

}  // namespace qt
