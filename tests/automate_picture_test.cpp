// The headless host's picture: a known figure set painted into its QImage, and the png command.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Program.h"
#include "render/PaintPass.h"
#include "render_fixtures.h"
#include "surface/PainterSurface.h"

using namespace rendertest;

namespace {

constexpr QRgb kBackground = qtsurface::kWindowBackground;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGreen = 0xFF00FF00;
// QRgb is 0xAARRGGBB, while a figure's colour word has blue above red: color3 = 0xFF0000 in SetUp
// is painted as this blue.
constexpr QRgb kBlue = 0xFF0000FF;

class PictureTest : public ProgramTest {
protected:
    void SetUp() override {
        // A coloured Be Here Now Diagram on the example frame, with its numbers ...
        Figure twelve = ExampleFigure();
        twelve.kindBeHereNow = twelve.showTwelve = twelve.showCircle = twelve.showNumbers = 1;
        twelve.colorChangeSpeed = 1;
        twelve.color0 = 0x00FF00;
        twelve.color3 = 0xFF0000;
        // ... and a black white-filled Pentacle further down.
        Figure star = ExampleFigure();
        // The size works as a radius: left 450, top 300 and size 50 put the centre at (500, 350)
        // and the star's top corner at (500, 300). The corner of the bounding square, (450, 300),
        // stays outside the circle.
        star.left = 450;
        star.top = 300;
        star.circleSize = 50;
        star.kindPentacle = star.showStar = star.showCircle = star.whiteBackground = 1;
        dlg.ReplaceFigures({twelve, star});
        // In colour: the start-up pass has turned the colours on.
        dlg.RedrawWindow();
    }
};

}  // namespace

TEST_F(PictureTest, ShowsTheFiguresOnTheWindowBackground) {
    const QImage& picture = host.Picture();
    ASSERT_EQ(picture.size(), QSize(717, 640));
    struct Case {
        const char* name;
        int x, y;
        QRgb rgb;
    } cases[] = {
        {"empty area", 700, 600, kBackground},
        {"circle top, in color0", 331, 10, kGreen},
        {"first chord starts in color3", 290, 23, kBlue},
        {"the stub's single pixel", 339, 210, kBlue},
        {"the diameters cross at the centre", 340, 110, kBlue},
        {"inside the white-filled star", 500, 350, kWhite},
        {"the star's top corner, black", 500, 300, 0xFF000000},
        {"outside the star's circle", 450, 300, kBackground},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture.pixel(c.x, c.y), c.rgb)
            << c.name << std::hex << " " << picture.pixel(c.x, c.y);
}

TEST_F(PictureTest, LabelsSitWhereTheOpsSayMeasuredInTheLabelFont) {
    // The expected place is computed from the measured size of the label, so no font size is
    // written into the test.
    const QFontMetrics metrics(qtsurface::LabelFont());
    const win::Size three = qtsurface::TextExtent(metrics, "3");
    const std::vector<DrawOp> texts = OpsOfKind(host.Recorder().Ops(), DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[2], DrawOp(DrawOp::Kind::Text, 421 + three.cx, 154 + three.cy, 0, 0, "3"));
    // Its cell is opaque white with a dark glyph inside.
    int dark = 0;
    for (int y = texts[2].b; y < texts[2].b + three.cy; ++y)
        for (int x = texts[2].a; x < texts[2].a + three.cx; ++x) {
            const QRgb p = host.Picture().pixel(x, y);
            // Red equal to blue means the glyph is smoothed in greys at most, with no coloured
            // fringes.
            EXPECT_EQ(qRed(p), qBlue(p));
            dark += qGray(p) < 100;
        }
    // An empty white cell would pass the check of the channels; some dark pixels prove that a
    // glyph was drawn.
    EXPECT_GT(dark, 3);
}

TEST_F(PictureTest, PngCommandWritesThePictureAsItLooksNow) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("area.png").toStdString();
    EXPECT_EQ(host.Execute(dlg, "png " + path), "");
    const QImage written(QString::fromStdString(path));
    // Comparing images also compares their formats, and a PNG may load in another one than the
    // host paints in.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), host.Picture());

    EXPECT_NE(host.Execute(dlg, "png " + dir.filePath("missing/area.png").toStdString()), "");
    EXPECT_NE(host.Execute(dlg, "png"), "");
}

TEST_F(PictureTest, ASizeNoWindowCanHaveIsRefusedAndAnEmptyPictureNamed) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("area.png").toStdString();
    EXPECT_EQ(host.Execute(dlg, "resize 30000 30000"),
              "{\"error\":\"resize: 30000 x 30000 is larger than a window can be, at most 16384 "
              "x 16384\"}");
    EXPECT_EQ(host.Picture().size(), QSize(717, 640));
    // The longest side allowed is accepted. With a height of 1 the picture takes 64 KiB at 4 bytes
    // a pixel; at full size both ways it would take 1 GiB.
    EXPECT_EQ(host.Execute(dlg, "resize 16384 1"), "");
    EXPECT_EQ(host.Picture().size(), QSize(16384, 1));

    // A width of zero is accepted by resize, so the error comes only from png, which has nothing
    // to write and must leave no file behind.
    EXPECT_EQ(host.Execute(dlg, "resize 0 640"), "");
    EXPECT_EQ(host.Execute(dlg, "png " + path),
              "{\"error\":\"cannot write '" + path + "': the picture is empty (0 x 640)\"}");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(PictureTest, RepaintErasesOnlyItsArea) {
    // A repaint of the drawing area alone leaves the panel's side as it was.
    EditFig(1, [](Figure& f) { f.left = 0; });
    // The figure moved from left 240 to 0, so its sampled green point went from x 331 to 91. The
    // area starts at 230: the old place is inside it and the new one is not.
    dlg.RedrawWindow(win::Rect{230, 0, 717, 640});
    EXPECT_EQ(host.Picture().pixel(331, 10), kBackground) << "old place erased";
    EXPECT_EQ(host.Picture().pixel(91, 10), kBackground) << "outside the repainted area";
    dlg.RedrawWindow();
    EXPECT_EQ(host.Picture().pixel(91, 10), kGreen);
}
