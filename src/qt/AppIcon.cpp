#include "qt/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>

#include "resources/resource.h"

namespace qt {

// A blue tile with a white circle, the triangle through points 9, 3 and 6 in gold and the
// six-pointed path through 1, 4, 2, 8, 5 and 7 in light blue; point 9 is at the top.
QPixmap DrawApplicationIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 44, 92));
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

    const QPointF centre(s / 2, s / 2);
    const qreal radius = s * 0.38;
    const qreal width = std::max<qreal>(1.0, s / 22);
    auto point = [&](int k) {
        qreal angle = qDegreesToRadians(-90.0 + 40.0 * k);
        return centre + QPointF(qCos(angle), qSin(angle)) * radius;
    };
    auto pen = [width](QColor color) {
        return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };

    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(Qt::white));
    painter.drawEllipse(centre, radius, radius);

    QPolygonF hexagram;
    for (int k : {1, 4, 2, 8, 5, 7}) hexagram << point(k);
    painter.setPen(pen(QColor(100, 200, 255)));
    painter.drawPolygon(hexagram);

    painter.setPen(pen(QColor(255, 200, 60)));
    painter.drawPolygon(QPolygonF({point(9), point(3), point(6)}));

    if (size >= 32) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (int k = 1; k <= 9; ++k) painter.drawEllipse(point(k), width * 1.3, width * 1.3);
    }
    return pixmap;
}

QIcon ApplicationIcon() {
    // Drawn once: the application, the window and the about box all show it.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) sizes.addPixmap(DrawApplicationIcon(size));
        return sizes;
    }();
    return icon;
}

QIcon IconResource(int id) { return id == res::IDR_MAINFRAME ? ApplicationIcon() : QIcon(); }

}  // namespace qt
