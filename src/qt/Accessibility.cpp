/*
 * Builds what a screen reader is told about the window, and the order in which its controls take
 * the keyboard. Names and tooltips come from the control help table and pass through ProgramText,
 * while the interfaces for radios and the drawing area come from a factory that Qt calls when it
 * needs one. Qt keeps an interface once it is made, so the factory has to be installed before a
 * widget is first queried. The drawing's description and the keyboard order are worked out from
 * the window's model, not from the widgets.
 */
#include "qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "qt/ControlWidgets.h"
#include "qt/Translation.h"
#include "resources/ControlHelp.h"
#include "resources/resource.h"

namespace qt {

namespace {

// Qt calls a radio that is not auto-exclusive a check box. The window's radios keep to the
// program's own groups, so they are told apart here and reported as what they are.
class AccessibleRadioButton : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(ModelRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    // An accessible name set on the widget wins; otherwise the caption serves, without its
    // shortcut marks, so "&Star" is read as "Star".
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text().remove('&');
        return QAccessibleWidget::text(t);
    }
    // The base class reports no check state, so it is added at each query and follows the button.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    // click() emits the same signals as a mouse click, so a press from a screen reader runs the
    // same handlers; a disabled button ignores it.
    void doAction(const QString& action) override {
        if (action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a ModelRadioButton.
    ModelRadioButton* Button() const { return static_cast<ModelRadioButton*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    if (auto* radio = qobject_cast<ModelRadioButton*>(object))
        return new AccessibleRadioButton(radio);
    if (auto* drawing = qobject_cast<DrawingAreaWidget*>(object))
        return new QAccessibleWidget(drawing, QAccessible::Graphic);
    // A null result makes Qt go on to its other factories, so the remaining widgets keep their
    // standard interfaces.
    return nullptr;
}

// Up-downs are left out because their arrow buttons refuse the focus; the edit's own keys do the
// stepping.
bool TakesKeyboard(win::ControlKind kind) {
    using K = win::ControlKind;
    return kind == K::Edit || kind == K::MultiLineEdit || kind == K::CheckBox ||
           kind == K::RadioButton || kind == K::PushButton || kind == K::DefPushButton;
}

// For an edit named "Size" the untranslated names are "Size Arrows", "Increase Size" and "Decrease
// Size". An up-down without an edit in the help table stays unnamed.
void NameArrows(int upDownId, QWidget* upDown) {
    const res::ControlHelp* edit = res::FindEditOfUpDown(upDownId);
    if (!edit) return;
    const QString name = ProgramText("ControlHelp", edit->name);
    upDown->setAccessibleName(QCoreApplication::translate("Accessibility", "%1 Arrows").arg(name));
    for (const auto& [child, verb] :
         {std::pair{"up", QT_TRANSLATE_NOOP("Accessibility", "Increase %1")},
          {"down", QT_TRANSLATE_NOOP("Accessibility", "Decrease %1")}}) {
        // Finds the buttons by the object names that UpDownWidget gives them. The result is used
        // unchecked, so the names must change in both places together.
        auto* arrow = upDown->findChild<QToolButton*>(child);
        const QString text = QCoreApplication::translate("Accessibility", verb).arg(name);
        arrow->setAccessibleName(text);
        arrow->setToolTip(text);
    }
}

// How far apart two tops may lie and still read as one row.
constexpr int kRowTolerance = 6;

}  // namespace

void InstallAccessibleInterfaces() {
    // The initializer of a function's static runs once, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

DrawingAreaWidget::DrawingAreaWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DescribeControl(const win::Control& control, const std::map<int, QWidget*>& widgets) {
    // at() throws for an id that is not in the map, so the widgets, labels included, must be
    // created and entered before this runs.
    QWidget* widget = widgets.at(control.id);
    if (control.kind == win::ControlKind::UpDown) {
        NameArrows(control.id, widget);
        return;
    }
    const res::ControlHelp* help = res::FindControlHelp(control.id);
    if (!help) return;
    if (help->name) widget->setAccessibleName(ProgramText("ControlHelp", help->name));
    widget->setToolTip(ProgramText("ControlHelp", help->toolTip));
    // The label's buddy is what ties the two together for a screen reader.
    if (help->labelId != 0)
        if (auto* label = qobject_cast<QLabel*>(widgets.at(help->labelId))) label->setBuddy(widget);
}

QString DrawingDescription(const win::Window& window) {
    QString kind;
    // Should several of these be checked, the last in this list gives the kind; with none checked
    // it stays empty and the description ends after the count.
    for (int id : {res::IDC_NOVASTAR, res::IDC_BE_HERE_NOW, res::IDC_EVOLIGRAM, res::IDC_PENTACLE})
        if (window.IsDlgButtonChecked(id)) kind = ProgramText("Window", window.GetDlgItemText(id));
    const int count = QString::fromStdString(window.GetDlgItemText(res::IDC_FIGURE_COUNT)).toInt();
    const QString number = QString::fromStdString(window.GetDlgItemText(res::IDC_NUMBER));
    const QString drawing =
        QCoreApplication::translate("Accessibility", "Drawing of %n figure(s)", nullptr, count);
    if (kind.isEmpty()) return drawing;
    return QCoreApplication::translate("Accessibility", "%1; figure %2: %3")
        .arg(drawing, number, kind);
}

// Sorts by top first, then cuts the list into rows and sorts each by left edge. The row search
// relies on that first sort.
std::vector<int> VisualOrder(const std::vector<win::Control>& controls) {
    std::vector<const win::Control*> keyboard;
    for (const win::Control& c : controls)
        if (TakesKeyboard(c.kind)) keyboard.push_back(&c);
    std::stable_sort(keyboard.begin(), keyboard.end(),
                     [](const auto* a, const auto* b) { return a->rect.top < b->rect.top; });
    std::vector<int> order;
    for (auto row = keyboard.begin(); row != keyboard.end();) {
        const int rowTop = (*row)->rect.top;
        // A row is measured from its topmost control, not from neighbour to neighbour: with tops
        // 10, 14 and 17 the limit is 16, so 17 starts a new row. The first control never passes
        // its own limit, so each round takes at least one and the loop ends.
        auto rowEnd = std::find_if(row, keyboard.end(), [rowTop](const auto* c) {
            return c->rect.top > rowTop + kRowTolerance;
        });
        std::stable_sort(row, rowEnd,
                         [](const auto* a, const auto* b) { return a->rect.left < b->rect.left; });
        for (auto it = row; it != rowEnd; ++it) order.push_back((*it)->id);
        row = rowEnd;
    }
    return order;
}

}  // namespace qt
