#pragma once
// What the window tells assistive technology and the keyboard user: each control's accessible
// name, label and tooltip, the radios' role, a described drawing area, and a Tab order that
// follows the panel as it is seen.

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "win/Window.h"

namespace qt {

// Gives the window's radios and its drawing area their roles; idempotent.
void InstallAccessibleInterfaces();

// An empty stand-in over the drawing area that the window paints itself: it only carries the
// drawing's accessible name and takes no input.
class DrawingAreaWidget : public QWidget {
    Q_OBJECT
public:
    explicit DrawingAreaWidget(QWidget* parent);
};

// Names the widget of a control for screen readers, ties it to its label and gives it its
// tooltip; an up-down's two arrows are named for their edit.
void DescribeControl(const win::Control& control, const std::map<int, QWidget*>& widgets);

// A short description of the drawing: how many figures, which one the panel edits, its kind.
// It changes only with the panel, never with the animation.
QString DrawingDescription(const win::Window& window);

// The controls that take the keyboard, top to bottom and left to right as the panel shows them;
// controls whose tops lie within a few pixels share a row.
std::vector<int> VisualOrder(const std::vector<win::Control>& controls);

}  // namespace qt
