/*
 * Renders the drawing as PNG or SVG bytes and hands them to a file or to the clipboard. The PNG
 * comes from the widget's backing store, the SVG from the operations of its last paint pass, and
 * both are cut to the same drawing area. Saving and copying share these two renderers, so a saved
 * file and a pasted picture are made in the same way.
 */
#include "qt/PictureActions.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "qt/NativePath.h"
#include "qt/Warning.h"
#include "qt/WindowWidget.h"
#include "surface/PainterSurface.h"
#include "surface/Pictures.h"

namespace qt {

namespace {

// The filters are told apart later by their text, so the dialog must be given exactly what these
// two functions return.
QString PngFilter() { return QCoreApplication::translate("Pictures", "PNG image (*.png)"); }
QString SvgFilter() { return QCoreApplication::translate("Pictures", "SVG drawing (*.svg)"); }

// The drawing area in the screen's device pixels, printing at the size it is seen.
QImage ScreenPicture(const WindowWidget& widget) {
    return qtsurface::PictureOf(widget.BackingStore(), widget.DrawingArea(), widget.logicalDpiX());
}

QByteArray SvgDrawing(const WindowWidget& widget) {
    return qtsurface::SvgBytes(widget.LastPass().Ops(), widget.DrawingArea(),
                               qtsurface::kWindowBackground);
}

// The file's own suffix decides; a name with neither takes the chosen filter's format, whose
// suffix the dialog has added unless the name had another.
PictureFormat FormatOf(const QString& path, const QString& filter) {
    // Lower-casing lets "Star.SVG" count as SVG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "svg") return PictureFormat::Svg;
    if (suffix == "png") return PictureFormat::Png;
    return filter == SvgFilter() ? PictureFormat::Svg : PictureFormat::Png;
}

}  // namespace

void AskAndSavePicture(WindowWidget& widget) {
    // The drawing the user chose to save: it goes on moving while the dialog is open.
    const QByteArray png = PictureFile(widget, PictureFormat::Png);
    // Both formats are made before the dialog opens, because the choice between them is known only
    // after it closes.
    const QByteArray svg = PictureFile(widget, PictureFormat::Svg);
    QFileDialog box(&widget, QCoreApplication::translate("Pictures", "Save Picture"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setNameFilters({PngFilter(), SvgFilter()});
    // Matches the first filter, which is selected at the start; filterSelected reports only later
    // choices.
    box.setDefaultSuffix("png");
    QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box](const QString& filter) {
        box.setDefaultSuffix(filter == SvgFilter() ? "svg" : "png");
    });
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return;
    const QString path = box.selectedFiles().front();
    // The suffix typed by the user wins over the filter: "star.svg" saved under the PNG filter is
    // written as SVG.
    const bool asSvg = FormatOf(path, box.selectedNameFilter()) == PictureFormat::Svg;
    const std::optional<std::string> error =
        qtsurface::WritePicture(NativePath(path), asSvg ? svg : png);
    if (error)
        ShowWarning(&widget, widget.windowTitle(),
                    QCoreApplication::translate("Pictures",
                                                "The picture could not be saved as \u201C%1\u201D.")
                        .arg(QFileInfo(path).fileName()),
                    QString::fromStdString(*error));
}

void CopyPicture(WindowWidget& widget) {
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(widget).release());
}

QByteArray PictureFile(const WindowWidget& widget, PictureFormat format) {
    return format == PictureFormat::Svg ? SvgDrawing(widget)
                                        : qtsurface::PngBytes(ScreenPicture(widget));
}

std::unique_ptr<QMimeData> PictureMimeData(const WindowWidget& widget) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(ScreenPicture(widget));
    data->setData("image/svg+xml", SvgDrawing(widget));
    return data;
}

}  // namespace qt
