/*
 * Makes the Qt widget for each kind of control and copies the model's state onto it.
 * CreateControlWidget chooses the class by kind, then names and places the widget; MirrorControl
 * later casts by the same kind, so a widget must be mirrored from the control it was made for.
 * Mirroring covers text, check and visibility, but not position. In the other direction the
 * radios, edits and arrows emit signals for their keys and clicks and leave the change to whoever
 * listens. The parent passed in owns the widgets.
 */
#include "qt/ControlWidgets.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/AppIcon.h"
#include "qt/Translation.h"

namespace qt {

namespace {

constexpr int kIconSize = 32;

QLabel* CreateStatic(QWidget* parent) {
    auto* label = new QLabel(parent);
    // By default QLabel guesses the format and would render text that looks like HTML as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse events pass through to what lies beneath, so a click on a label counts as a click on
    // the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* CreateIcon(const win::Control& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An id without an icon gives a null pixmap, and the label stays blank.
    label->setPixmap(IconResource(control.id).pixmap(kIconSize, kIconSize));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPlainTextEdit* CreateReport(QWidget* parent) {
    auto* report = new QPlainTextEdit(parent);
    report->setReadOnly(true);
    // Tab moves on to the next control, so the keyboard user is not held in the report.
    report->setTabChangesFocus(true);
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report->setAcceptDrops(false);
    // Shown only while the report is empty, in the desktop's faint colour, and never part of it.
    report->setPlaceholderText(QCoreApplication::translate(
        "Report", "F1 opens the help.\nThe menu button or a right-click\nopens the menu."));
    return report;
}

QLineEdit* CreateEdit(QWidget* parent) {
    auto* edit = new NumberEdit(parent);
    // A file dropped anywhere on the window is opened; it is never typed into an edit.
    edit->setAcceptDrops(false);
    return edit;
}

// The style's own frame marks the default button, and many styles mark the focused one the same
// way; here the focused button gets a dotted frame inside its edge instead.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The cast gives null when the option is not a button's; the call then falls through to
        // the style's own drawing.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button) {
            // The option is const, so the focus flag is cleared in a copy. The default mark is
            // kept in the button's features, not in this flag, and is still drawn.
            QStyleOptionButton unfocused(*button);
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
        } else if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget)) {
            // The style goes on using this painter, so its pen and brush are put back afterwards.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so a
            // 20 by 10 area is drawn as 19 by 9 to stay inside.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};

QPushButton* CreatePushButton(const win::Control& control, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setDefault(control.kind == win::ControlKind::DefPushButton);
    auto* style = new FocusFrameStyle;
    // setStyle does not take ownership; as a child of the button the style is deleted along with
    // it.
    style->setParent(button);
    button->setStyle(style);
    return button;
}

// CreateControlWidget uses the result unchecked, so a new control kind needs its case here before
// a window may contain it.
QWidget* CreateBareWidget(const win::Control& control, QWidget* parent) {
    using K = win::ControlKind;
    switch (control.kind) {
        case K::Edit:
            return CreateEdit(parent);
        case K::MultiLineEdit:
            return CreateReport(parent);
        case K::UpDown:
            return new UpDownWidget(parent);
        case K::CheckBox:
            return new ModelCheckBox(parent);
        case K::RadioButton:
            return new ModelRadioButton(parent);
        case K::PushButton:
        case K::DefPushButton:
            return CreatePushButton(control, parent);
        case K::Static:
            return CreateStatic(parent);
        case K::GroupBox:
            return new ClassicGroupBox(parent);
        case K::Icon:
            return CreateIcon(control, parent);
    }
    return nullptr;
}

}  // namespace

ClassicGroupBox::ClassicGroupBox(QWidget* parent) : QGroupBox(parent) {
    // A frame only: the controls inside are its siblings and take the mouse themselves.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// An etched frame whose top line runs through the middle of the title.
void ClassicGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Two outlines, offset by one pixel, make the etched look. In a box of 100 by 50 with a font
    // height of 16, the dark one spans 0 to 98 across and 8 to 48 down, the light one 1 to 99 and
    // 9 to 49, which just fills the widget.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QRect titleRect(kTitleIndent, 0, metrics.horizontalAdvance(title()) + 4,
                          metrics.height());
    // Clears the frame's top line behind the title, so it has to come after both outlines and
    // before the text. The 4 extra pixels leave about 2 free on each side.
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

ModelRadioButton::ModelRadioButton(QWidget* parent) : QRadioButton(parent) {
    // Qt would otherwise treat all radios under one parent as a single group, unchecking the
    // others at each click. It would also refuse to uncheck the group's checked radio, which
    // MirrorControl has to be able to do.
    setAutoExclusive(false);
}

// Arrow keys do not reach the base class, so Qt does not move the focus by itself. The signal
// carries only the direction, false for up or left and true for down or right.
void ModelRadioButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            emit arrowKey(false);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            emit arrowKey(true);
            break;
        default:
            QRadioButton::keyPressEvent(event);
    }
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {}

// Up and Down ask for one step, the page keys for kPageSteps. The edit's text is not touched here,
// and other keys edit it as usual.
void NumberEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            emit stepKey(true, 1);
            break;
        case Qt::Key_Down:
            emit stepKey(false, 1);
            break;
        case Qt::Key_PageUp:
            emit stepKey(true, kPageSteps);
            break;
        case Qt::Key_PageDown:
            emit stepKey(false, kPageSteps);
            break;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (bool up : {true, false}) {
        auto* arrow = new QToolButton(this);
        // The accessibility code looks the buttons up by these names.
        arrow->setObjectName(up ? "up" : "down");
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        // Clicking an arrow leaves the focus, and with it the cursor, in the edit.
        arrow->setFocusPolicy(Qt::NoFocus);
        // While the button is held down, clicked is emitted again and again, so the value keeps
        // stepping.
        arrow->setAutoRepeat(true);
        // With their size hints ignored, the two buttons share the height equally, however small
        // the control is.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(arrow);
        // The direction is captured by value because the connection outlives this pass of the
        // loop.
        connect(arrow, &QToolButton::clicked, this, [this, up] { emit arrowClicked(up); });
    }
}

QWidget* CreateControlWidget(const win::Control& control, QWidget* parent) {
    QWidget* widget = CreateBareWidget(control, parent);
    // A control with id 1005 gets the object name "control1005", by which its widget can be found.
    widget->setObjectName(QString("control%1").arg(control.id));
    const win::Rect& r = control.rect;
    widget->setGeometry(r.left, r.top, r.Width(), r.Height());
    return widget;
}

void MirrorControl(const win::Control& control, QWidget* widget) {
    using K = win::ControlKind;
    // Captions and prompts are the program's English; edits hold what the user typed.
    const QString text = control.kind == K::Edit || control.kind == K::MultiLineEdit
                             ? QString::fromStdString(control.text)
                             : ProgramText("Window", control.text);
    switch (control.kind) {
        case K::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            // An unchanged text keeps the user's cursor where it is.
            if (edit->text() != text) edit->setText(text);
            break;
        }
        case K::MultiLineEdit: {
            // The comparison uses the converted report, since that is what the widget shows.
            // Setting it again without need would lose the reader's selection and scroll position.
            const QString report = GameReportText(text);
            auto* edit = static_cast<QPlainTextEdit*>(widget);
            if (edit->toPlainText() != report) edit->setPlainText(report);
            break;
        }
        case K::CheckBox:
        case K::RadioButton: {
            auto* button = static_cast<QAbstractButton*>(widget);
            button->setText(text);
            // setChecked emits toggled but not clicked, so mirroring does not look like a click by
            // the user.
            button->setChecked(control.checked);
            break;
        }
        case K::PushButton:
        case K::DefPushButton:
            static_cast<QPushButton*>(widget)->setText(text);
            break;
        case K::Static:
            static_cast<QLabel*>(widget)->setText(text);
            break;
        case K::GroupBox:
            static_cast<QGroupBox*>(widget)->setTitle(text);
            break;
        // Neither has a caption or value to copy; their visibility is still set below.
        case K::UpDown:
        case K::Icon:
            break;
    }
    widget->setVisible(control.visible);
}

}  // namespace qt
