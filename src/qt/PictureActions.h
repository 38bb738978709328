#pragma once
// Pictures of the window's drawing for the user: Save Picture… writes the drawing area to a PNG
// or SVG file, Copy Picture puts it on the clipboard. Neither paints: the PNG is the drawing as the
// screen shows it, the SVG the latest paint pass replayed, so saving never changes the program.

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QMimeData>
#include <QString>
#include <memory>

namespace qt {

class WindowWidget;

enum class PictureFormat { Png, Svg };

// Asks where, then writes the drawing there as a PNG or SVG file.
void AskAndSavePicture(WindowWidget& widget);
// Puts the drawing on the clipboard.
void CopyPicture(WindowWidget& widget);

// The drawing area as it stands, as a PNG or SVG file.
QByteArray PictureFile(const WindowWidget& widget, PictureFormat format);
// The PNG picture, with the SVG drawing alongside as image/svg+xml.
std::unique_ptr<QMimeData> PictureMimeData(const WindowWidget& widget);

}  // namespace qt
