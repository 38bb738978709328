/*
 * Turns a window's drawing into bytes for a file, either a crop of the client picture encoded as
 * PNG or recorded operations replayed into an SVG. Both encoders return a byte array that
 * WritePicture can store, and it takes an empty one as a failed encoding.
 */
#include "surface/Pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "surface/SvgSurface.h"
#include "win/FileAccess.h"

namespace qtsurface {

QImage PictureOf(const QImage& client, const win::Rect& area, double logicalDotsPerInch) {
    const double ratio = client.devicePixelRatio();
    // Rounded outwards to keep partly touched pixels: at ratio 1.5, left 1 and width 3 span 1.5 to
    // 6, giving columns 1 to 5.
    const QRect pixels =
        QRectF(area.left * ratio, area.top * ratio, area.Width() * ratio, area.Height() * ratio)
            .toAlignedRect();
    QImage picture = client.copy(pixels);
    const int dotsPerMetre = static_cast<int>(std::lround(logicalDotsPerInch * ratio / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray SvgBytes(const std::vector<drawing::DrawOp>& ops, const win::Rect& area,
                    QRgb background) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QRect view(area.left, area.top, area.Width(), area.Height());
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(view.size());
    // Keeps the area's own origin, so the ops replay without being shifted.
    generator.setViewBox(view);
    generator.setResolution(96);  // a pixel is a CSS pixel
    generator.setTitle("Vorlix");
    QPainter painter(&generator);
    painter.fillRect(view, QColor::fromRgb(background));
    SvgSurface surface(painter);
    Replay(ops, surface);
    // The generator writes the document out when painting ends, so this must come before the
    // return.
    painter.end();
    return bytes;
}

std::optional<std::string> WritePicture(const std::string& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) return "Cannot save \"" + path + "\": the picture could not be encoded.";
    return win::WriteWholeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace qtsurface
