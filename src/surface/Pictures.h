#pragma once
// Pictures of a window's drawing for files and the clipboard, as both hosts save them: the pixels
// the screen shows, and an SVG drawing of the same paint pass replayed from its record.

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "surface/RecordingSurface.h"
#include "win/Types.h"

namespace qtsurface {

// The part of the client area's picture that shows the area (client coordinates), in the
// picture's device pixels, marked with the resolution at which it prints at the size it is seen:
// the screen's logical dots per inch times the picture's device pixel ratio.
QImage PictureOf(const QImage& client, const win::Rect& area, double logicalDotsPerInch);

// Empty when the picture cannot be encoded.
QByteArray PngBytes(const QImage& picture);

// The pass's operations over the area as an SVG drawing the size of the area in pixels, on the
// window's background colour.
QByteArray SvgBytes(const std::vector<drawing::DrawOp>& ops, const win::Rect& area,
                    QRgb background);

// Writes the file whole or leaves it as it was, as figure files are saved, under the path's bytes
// as given; the reason for the user, naming the file, when it could not. Empty bytes, a picture
// that could not be encoded, are refused.
std::optional<std::string> WritePicture(const std::string& path, const QByteArray& bytes);

}  // namespace qtsurface
