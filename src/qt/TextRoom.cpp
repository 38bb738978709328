/*
 * Measures whether controls show their text uncut and turns the answer into wider dialog units.
 * For each kind of widget, ShownTexts pairs the room a text has with the rectangle it needs.
 * PanelWidening builds a template's controls on a scratch panel and stretches each until its texts
 * fit, and RoomyBaseUnits scales the horizontal unit by the largest stretch found.
 */
#include "qt/TextRoom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <cmath>
#include <memory>

#include "qt/ControlWidgets.h"
#include "qt/DialogFont.h"
#include "win/Window.h"

namespace qt {

namespace {

// Drops each ampersand not followed by another, as the marker itself is not drawn: "&File" becomes
// "File", and "A && B" becomes "A & B".
QString WithoutMnemonic(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

// Asks the style for the part of the button left for its contents, so a check box's or radio
// button's indicator does not count as room for text.
QRect ButtonTextRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) element = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// A line of text from the left of the room.
QRect Line(const QRect& room, const QFontMetrics& metrics, const QString& text, int extra = 0) {
    return {room.topLeft(), QSize(metrics.horizontalAdvance(text) + extra, metrics.height())};
}

std::vector<ShownText> TabTexts(QTabBar* tabs) {
    std::vector<ShownText> texts;
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = WithoutMnemonic(tabs->tabText(i));
        // Clipped to the bar, so a tab that runs past its edge counts as having less room.
        const QRect room = tabs->tabRect(i) & tabs->rect();
        // The style's padding is part of the width a tab needs, so it is added to the text's own.
        texts.push_back({text, room, Line(room, tabs->fontMetrics(), text, space)});
    }
    return texts;
}

std::vector<ShownText> HeaderTexts(QHeaderView* header) {
    std::vector<ShownText> texts;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const QRect room(header->sectionViewportPosition(i), 0, header->sectionSize(i),
                         header->height());
        texts.push_back({text, room, Line(room, header->fontMetrics(), text, 2 * margin)});
    }
    return texts;
}

// The smallest widening, in steps of 5 %, at which the control shows its whole text.
double WideningOf(QWidget* widget) {
    const QRect at = widget->geometry();
    double factor = 1.0;
    const auto whole = [widget] {
        for (const ShownText& t : ShownTexts(widget))
            if (!t.Whole()) return false;
        return true;
    };
    // The texts are measured again after each resize, since both the room and the wrapping depend
    // on the width. The height stays fixed, so some text may never fit; the limit ends the loop
    // then, and the factor reached is returned all the same.
    while (!whole() && factor < 4.0) {
        factor += 0.05;
        // Scaled from the original width, not the last one, so rounding up does not build up: 50
        // pixels at 1.05 become 53.
        widget->resize(static_cast<int>(std::ceil(at.width() * factor)), at.height());
    }
    return factor;
}

}  // namespace

std::vector<ShownText> ShownTexts(QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A label showing a picture has no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const QRect room = label->contentsRect();
        // With word wrap the text is broken at the room's width, so what is too long shows up as
        // extra height.
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // QLabel treats an ampersand as a mnemonic only when it has a buddy; otherwise it is drawn
        // and must be measured.
        const QString text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
        return {{text, room, metrics.boundingRect(room, flags, text)}};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return {};
        const QRect room = ButtonTextRoom(button);
        const QString text = WithoutMnemonic(button->text());
        return {{text, room, metrics.boundingRect(room, Qt::AlignCenter, text)}};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty()) return {};
        const QRect room = group->rect();
        return {{group->title(), room,
                 Line(room, metrics, group->title(), ClassicGroupBox::kTitleIndent + 4)}};
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) return TabTexts(tabs);
    if (auto* header = qobject_cast<QHeaderView*>(w)) return HeaderTexts(header);
    return {};
}

double PanelWidening(const win::DialogTemplate& dialog, const QFont& font) {
    QWidget panel;
    panel.setFont(font);
    const win::BaseUnits units = DialogBaseUnits(font);
    double widest = 1.0;
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        const win::Control control = win::ControlFromTemplate(dialog.controls[i], units);
        if (control.text.empty()) continue;
        // Deleted at the end of each round, which also takes it off the panel, so the panel never
        // deletes it a second time.
        std::unique_ptr<QWidget> widget(CreateControlWidget(control, &panel));
        MirrorControl(control, widget.get());
        widest = std::max(widest, WideningOf(widget.get()));
    }
    return widest;
}

win::BaseUnits RoomyBaseUnits(const win::DialogTemplate& dialog, const QFont& font) {
    win::BaseUnits units = DialogBaseUnits(font);
    // Only the horizontal unit grows, rounded up to a whole number: 7 at a widening of 1.15 gives
    // 8.05, hence 9. At 1.0 it is unchanged.
    units.x = static_cast<int>(std::ceil(units.x * PanelWidening(dialog, font)));
    return units;
}

}  // namespace qt
