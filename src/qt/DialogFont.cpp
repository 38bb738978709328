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

// The first installed of the narrow faces, looked up once: the template's boxes were measured
// for a face narrower than the common Linux sans serifs at the same size. Empty when none is.
const QString& NarrowFamily() {
    static const QString found = [] {
        for (const char* family :
             {"DejaVu Sans Condensed", "Liberation Sans", "Nimbus Sans", "Arial"})
            if (QFontDatabase::hasFamily(family)) return QString::fromLatin1(family);
        return QString();
    }();
    return found;
}

QFont DialogFontOfPixels(int pixels) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    if (!NarrowFamily().isEmpty()) font.setFamily(NarrowFamily());
    font.setPixelSize(pixels);
    return font;
}

qreal LettersWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
}

// The classic font's measures, taken once.
struct Reference {
    qreal lettersWidth;
    qreal height;
};
const Reference& ClassicReference() {
    static const Reference reference = [] {
        const QFont font = DialogFontOfPixels(kDefaultDialogPixels);
        return Reference{LettersWidth(font), QFontMetricsF(font).height()};
    }();
    return reference;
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
    const Reference& reference = ClassicReference();
    const win::BaseUnits classic;
    return {Scaled(classic.x, LettersWidth(font), reference.lettersWidth),
            Scaled(classic.y, QFontMetricsF(font).height(), reference.height)};
}

}  // namespace qt
