#include "qt/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qt {

namespace {

// The desktop font's pixel size at which the panel keeps its classic size.
constexpr int kDefaultDesktopPixels = 12;
constexpr int kDefaultDialogPixels = 10;

QFont DialogFontOfPixels(int pixels) {
    // Narrow faces first: the template's boxes were measured for a face narrower than the
    // common Linux sans serifs at the same size.
    static const char* const kFamilies[] = {"DejaVu Sans Condensed", "Liberation Sans",
                                            "Nimbus Sans", "Arial"};
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    for (const char* family : kFamilies) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(pixels);
    return font;
}

qreal LettersWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
}

int Scaled(int classic, qreal measured, qreal reference) {
    return static_cast<int>(std::lround(classic * measured / reference));
}

}  // namespace

QFont DialogFont() {
    const int desktop = QFontInfo(QApplication::font()).pixelSize();
    const int pixels = static_cast<int>(
        std::lround(double(kDefaultDialogPixels) * desktop / kDefaultDesktopPixels));
    return DialogFontOfPixels(std::max(pixels, kDefaultDialogPixels));
}

win::BaseUnits DialogBaseUnits(const QFont& font) {
    const QFont reference = DialogFontOfPixels(kDefaultDialogPixels);
    const win::BaseUnits classic;
    return {Scaled(classic.x, LettersWidth(font), LettersWidth(reference)),
            Scaled(classic.y, QFontMetricsF(font).height(), QFontMetricsF(reference).height())};
}

}  // namespace qt
