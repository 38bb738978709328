// Pictures out of the headless host: the svg command's drawing follows the latest pass, looks like
// the picture, and saving changes nothing in the program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Program.h"
#include "render_fixtures.h"
#include "surface/Pictures.h"

using rendertest::DrawOp;
using namespace command;
using namespace res;

namespace {

constexpr QRect kDrawingArea(230, 0, 487, 640);  // right of the panel at the default size

// The kind of every shape element of an SVG file, in document order, with the text of texts and
// the stroke of lines as their enclosing group gives it.
struct SvgShape {
    QString kind, text, stroke, strokeWidth, lineCap;
};

std::vector<SvgShape> ReadShapes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QXmlStreamAttributes> groups;
    std::vector<SvgShape> shapes;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name == "g") {
            groups.push_back(xml.attributes());
        } else if (name == "circle" || name == "ellipse" || name == "polyline" || name == "text") {
            const QXmlStreamAttributes& g = groups.back();
            SvgShape shape{name,
                           {},
                           g.value("stroke").toString(),
                           g.value("stroke-width").toString(),
                           g.value("stroke-linecap").toString()};
            if (name == "text") shape.text = xml.readElementText();
            shapes.push_back(shape);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shapes;
}

std::map<QString, int> CountKinds(const std::vector<SvgShape>& shapes) {
    std::map<QString, int> count;
    for (const SvgShape& s : shapes) ++count[s.kind == "circle" ? "ellipse" : s.kind];
    return count;
}

// The ellipses, the lines that go somewhere and the texts of a recorded pass.
std::map<QString, int> CountOps(const std::vector<DrawOp>& ops) {
    std::map<QString, int> count;
    win::Point at{};
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::Ellipse) ++count["ellipse"];
        if (op.kind == DrawOp::Kind::Text) ++count["text"];
        if (op.kind == DrawOp::Kind::Line && (op.a != at.x || op.b != at.y)) ++count["polyline"];
        if (op.kind == DrawOp::Kind::Move || op.kind == DrawOp::Kind::Line) at = {op.a, op.b};
    }
    return count;
}

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// How the rendered drawing and the exact picture disagree beyond anti-aliasing. The renderer
// blends every edge, and its round ends and even-width offsets differ from the raster's by up to
// half a pixel, so a pixel is held to the picture in one of two ways:
// - inside a flat patch (every neighbour within 2 pixels of the picture's colour) it must come
//   out within 32 a channel (an eighth), else it counts as a seam. Where shapes of one colour
//   meet along a line, as the wide lines of a dense star do, each edge is blended on its own and
//   what lies beneath shows through: seams are the renderer's and a few of them are allowed;
//   missing, extra, misplaced or miscoloured shapes make whole patches of them;
// - elsewhere it must have, within 1 pixel, a rendered pixel nearer its colour than three
//   quarters of its contrast with its neighbours, else it is missing: thin lines and glyphs that
//   are not drawn leave the whole contrast.
struct Disagreement {
    int flat = 0, seams = 0, missing = 0;
    std::string firstMissing;
};

Disagreement Compare(const QImage& picture, const QImage& rendered) {
    const auto at = [](const QImage& image, int x, int y) {
        return image.pixel(std::clamp(x, 0, image.width() - 1),
                           std::clamp(y, 0, image.height() - 1));
    };
    Disagreement d;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            int contrast = 0, nearest = 255;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    contrast = std::max(contrast, Distance(p, at(picture, x + dx, y + dy)));
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
                        nearest = std::min(nearest, Distance(p, at(rendered, x + dx, y + dy)));
                }
            if (contrast == 0) {
                ++d.flat;
                d.seams += Distance(p, rendered.pixel(x, y)) > 32;
            } else if (nearest > contrast * 3 / 4 + 2 && d.missing++ == 0) {
                d.firstMissing = std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return d;
}

// The programs of these tests draw their random colours from seed 7.
constexpr unsigned kSeed = 7;

class ExportTest : public ::testing::Test {
protected:
    std::string SvgCommand() const { return "svg " + SvgPath().toStdString(); }
    QString SvgPath() const { return dir.filePath("drawing.svg"); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(ExportTest, SvgFollowsThePassOperations) {
    // A coloured Novastar of pen width 3 with its visualization dot and numbers.
    Program program(kSeed);
    program.Run({Click(IDC_NUMBERS), Type(IDC_PEN_WIDTH, "3"), Type(IDC_VIS_SPEED, "5"),
                 Type(IDC_COLOR_CHANGE_SPEED, "7"), "paint", SvgCommand()});
    QSvgRenderer renderer(SvgPath());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), kDrawingArea);

    const std::vector<SvgShape> shapes = ReadShapes(SvgPath());
    const std::map<QString, int> ops = CountOps(program.host.Recorder().Ops());
    EXPECT_EQ(CountKinds(shapes), ops);
    EXPECT_EQ(ops.at("ellipse"), 2) << "the circle and the dot";
    EXPECT_EQ(ops.at("polyline"), 9) << "the hexagram's six and the triangle's three";

    std::vector<QString> texts;
    for (const SvgShape& s : shapes) {
        if (s.kind == "text") texts.push_back(s.text);
        if (s.kind != "polyline") continue;
        EXPECT_EQ(s.strokeWidth, "3");
        EXPECT_EQ(s.lineCap, "round");
    }
    EXPECT_EQ(texts, (std::vector<QString>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(shapes.front().stroke, "#00ff00") << "the circle in color0";
}

TEST_F(ExportTest, RenderedSvgLooksLikeThePicture) {
    struct Case {
        const char* name;
        std::vector<std::string> commands;
    } cases[] = {
        {"Novastar, dot, numbers",
         {Click(IDC_NUMBERS), Type(IDC_PEN_WIDTH, "3"), Type(IDC_VIS_SPEED, "5"),
          Type(IDC_COLOR_CHANGE_SPEED, "7")}},
        {"Be Here Now, white, even pen",
         {Click(IDC_BE_HERE_NOW), Click(IDC_WHITE_BACKGROUND), Type(IDC_PEN_WIDTH, "2"),
          Type(IDC_COLOR_CHANGE_SPEED, "3")}},
        {"Evoligram, wide pen",
         {Click(IDC_EVOLIGRAM), Type(IDC_PEN_WIDTH, "5"), Type(IDC_COLOR_CHANGE_SPEED, "3")}},
        {"Pentacle, white",
         {Click(IDC_PENTACLE), Click(IDC_WHITE_BACKGROUND), Type(IDC_PEN_WIDTH, "4"),
          Type(IDC_CIRCLE_SIZE, "150")}},
        {"Randomizer", {Click(IDC_RANDOMIZER)}},
        {"game markers",
         {Click(IDC_ACCURACY_GAME), Click(IDC_CROSSHAIR), "release 400 100", "release 380 60"}},
        {"compact layout", {Click(IDC_RANDOMIZER), Click(IDC_HIDE_CONTROLS)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(kSeed);
        for (const std::string& line : c.commands) program.Run(line);
        program.Run({"paint", SvgCommand()});
        const win::Rect area = program.dlg.DrawingArea();
        const QImage picture =
            program.host.Picture().copy(area.left, area.top, area.Width(), area.Height());
        QImage rendered(picture.size(), QImage::Format_RGB32);
        rendered.fill(Qt::magenta);
        QSvgRenderer renderer(SvgPath());
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();
        const Disagreement d = Compare(picture, rendered);
        EXPECT_EQ(d.missing, 0) << c.name << ", first at " << d.firstMissing;
        EXPECT_LE(d.seams, d.flat / 1000) << c.name;
    }
}

TEST_F(ExportTest, SavingChangesNothingInTheProgram) {
    // Random dot colours are drawn in every pass: a save that painted would shift the sequence.
    const auto session = [this](bool save) {
        Program program(kSeed);
        for (const std::string& line :
             {Type(IDC_VIS_SPEED, "5"), Type(IDC_COLOR_CHANGE_SPEED, "7"),
              Type(IDC_CORE_SPEED, "5"), Tick(CORE_TIMER_ID, 20), Click(IDC_RANDOMIZER)}) {
            program.Run(line);
            if (save) program.Run({SvgCommand(), "png " + dir.filePath("s.png").toStdString()});
        }
        program.Run(Tick(CORE_TIMER_ID, 20));
        return program.Output("state") + program.Output("ops");
    };
    EXPECT_EQ(session(true), session(false));
}

TEST_F(ExportTest, FailedSaveSaysWhyAndLeavesNoFile) {
    Program program(kSeed);
    const std::string missing = dir.filePath("missing/drawing.svg").toStdString();
    EXPECT_EQ(program.Output("svg " + missing),
              "{\"error\":\"Cannot save \\\"" + missing + "\\\": No such file or directory.\"}");
    EXPECT_EQ(program.Output("svg"), "{\"error\":\"svg needs a path\"}");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PictureOf, TakesTheAreaInDevicePixelsAndPrintsAtTheSizeSeen) {
    // A scaled screen: two device pixels a side for each pixel of the window.
    QImage client(200, 160, QImage::Format_RGB32);
    client.fill(Qt::white);
    client.setPixel(40, 0, qRgb(255, 0, 0));  // the area's first device pixel
    client.setPixel(39, 0, qRgb(0, 0, 255));  // left of it
    client.setDevicePixelRatio(2);
    const QImage picture = qtsurface::PictureOf(client, win::Rect{20, 0, 100, 80}, 96);
    EXPECT_EQ(picture.size(), QSize(160, 160));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.dotsPerMeterX(), 7559);  // 192 dots an inch
    EXPECT_EQ(picture.dotsPerMeterY(), 7559);
    // At 96 dots an inch, 80 pixels of the window are 80 / 96 inch: so is the picture.
    EXPECT_NEAR(picture.width() / (picture.dotsPerMeterX() * 0.0254), 80 / 96.0, 1e-3);
}
