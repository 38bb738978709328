// The paint pass over a figure set: order of elements, pens, the colour rule and kind filters.

#include <gtest/gtest.h>

#include "Program.h"
#include "animation/Animation.h"
#include "render/NinePoint.h"
#include "render/PaintPass.h"
#include "render_fixtures.h"

using namespace rendertest;
using Kind = DrawOp::Kind;

namespace {

// The seven values differ, so the colour of a recorded pen tells which slot it came from. Slot n
// holds kColors[n - 1], and 0 is left to mean black.
constexpr win::ColorRef kColors[7] = {0x000001, 0x000002, 0x000003, 0x000004,
                                      0x000005, 0x000006, 0x000007};

// The example figure with every element switched on, coloured slots 1 ... 7 and colours changing.
Figure Everything(std::int32_t Figure::*kind) {
    // The caller names the kind through a member pointer. Every show flag is set, so whatever is
    // missing from the ops was held back by the kind alone.
    Figure f = ExampleFigure();
    f.*kind = 1;
    f.showCircle = f.showStar = f.showTwelve = f.showHexagram = f.showTriangle = 1;
    f.showTwo = f.showThree = f.showFour = 1;
    // The colour slots are reached by word index, from word 12 on, so this loop depends on the
    // order of the fields in Figure.
    for (std::size_t i = 0; i < 7; ++i)
        FigureWord(f, 12 + i) = static_cast<std::int32_t>(kColors[i]);
    f.colorChangeSpeed = 2;
    return f;
}

// The start-up pass over the first figure has turned the colours on.
class PaintPassTest : public ProgramTest {
protected:
    // Replaces the whole set before painting, so figures from an earlier call or from start-up do
    // not appear in the ops.
    std::vector<DrawOp> Paint(std::initializer_list<Figure> figures) {
        dlg.ReplaceFigures(figures);
        return Repaint();
    }

    // Paints the figures as they stand on a new surface, so the result holds the ops of this one
    // pass.
    std::vector<DrawOp> Repaint() {
        qtsurface::RecordingSurface surface(FixedExtent);
        dlg.Paint(surface);
        return surface.Ops();
    }

    // A separate chord counts as two ops, its move and its line, while a closed path of n sides
    // counts as n + 1.
    std::size_t LineOps(const std::vector<DrawOp>& ops) {
        return OpsOfKind(ops, Kind::Move).size() + OpsOfKind(ops, Kind::Line).size();
    }
};

}  // namespace

// Not even the op that announces a figure is recorded.
TEST_F(PaintPassTest, EmptySetDrawsNothing) { EXPECT_TRUE(Paint({}).empty()); }

// Both figures have no kind and no element switched on, which leaves just the opening ops. A
// figure starts with a black pen; a colour speed adds a second pen in color0. Any non-zero
// whiteBackground, here -1, gives fill 1.
TEST_F(PaintPassTest, EachFigureStartsWithItsPositionPensAndFill) {
    Figure second = ExampleFigure();
    second.whiteBackground = -1;
    second.colorChangeSpeed = 1;
    second.color0 = 0x123456;
    const std::vector<DrawOp> ops = Paint({ExampleFigure(), second});
    const std::vector<DrawOp> expected = {
        {Kind::Figure, 1}, {Kind::Pen, 1, 0},        {Kind::Fill, 0}, {Kind::Figure, 2},
        {Kind::Pen, 1, 0}, {Kind::Pen, 1, 0x123456}, {Kind::Fill, 1},
    };
    EXPECT_EQ(ops, expected);
}

TEST_F(PaintPassTest, ElementsComeInOrderWithAPenChangeOnlyWhereTheSlotDiffers) {
    Figure f = Everything(&Figure::kindNovastar);
    f.color2 = f.color0;  // same colour, other slot: still a new pen
    f.showNumbers = 1;
    const std::vector<DrawOp> ops = Paint({f});
    std::vector<DrawOp> pens = OpsOfKind(ops, Kind::Pen);
    // Black start, circle, hexagram, triangle. The circle needs no pen of its own because the
    // opening colour pen already has its slot.
    const std::vector<DrawOp> expectedPens = {
        {Kind::Pen, 1, 0}, {Kind::Pen, 1, 1}, {Kind::Pen, 1, 1}, {Kind::Pen, 1, 2}};
    EXPECT_EQ(pens, expectedPens);
    // Pen, pen, fill, circle, pen, hexagram (7), pen, triangle (4), then the nine numbers.
    ASSERT_EQ(ops.size(), 1u + 3 + 1 + 1 + 7 + 1 + 4 + 9);
    // Ops 0 to 3 are the figure, two pens and the fill. The hexagram takes ops 6 to 12, its
    // successor's pen is op 13 and the triangle takes 14 to 17, so the first number is op 18.
    EXPECT_EQ(ops[4], DrawOp(Kind::Ellipse, 240, 10, 440, 210));
    EXPECT_EQ(ops[5].kind, Kind::Pen);
    EXPECT_EQ(ops[6], DrawOp(Kind::Move, 404, 33));
    EXPECT_EQ(ops[14], DrawOp(Kind::Move, 340, 10));
    EXPECT_EQ(ops[18].kind, Kind::Text);
}

TEST_F(PaintPassTest, EvoligramDrawsFourThreeTwoInTheirOwnSlots) {
    const std::vector<DrawOp> ops = Paint({Everything(&Figure::kindEvoligram)});
    // After black and the circle's slot 1 the slots run downwards: 7 for the four, 6 for the three
    // and 5 for the two.
    const std::vector<DrawOp> expectedPens = {{Kind::Pen, 1, 0},
                                              {Kind::Pen, 1, 1},
                                              {Kind::Pen, 1, 7},
                                              {Kind::Pen, 1, 6},
                                              {Kind::Pen, 1, 5}};
    EXPECT_EQ(OpsOfKind(ops, Kind::Pen), expectedPens);
}

TEST_F(PaintPassTest, EveryLineFigureDrawsOnlyOnItsOwnKind) {
    struct Case {
        const char* name;
        std::int32_t Figure::*kind;
        std::size_t lineOps;
        win::ColorRef lastPen;
    } cases[] = {
        {"nine-point: hexagram and triangle", &Figure::kindNovastar, 7 + 4, kColors[1]},
        {"pentacle: star", &Figure::kindPentacle, 6, kColors[2]},
        {"evoligram: four, three, two", &Figure::kindEvoligram, 18 + 8 + 8, kColors[4]},
        {"be here now: 72 chords", &Figure::kindBeHereNow, 144, kColors[3]},
    };
    for (const Case& c : cases) {
        const std::vector<DrawOp> ops = Paint({Everything(c.kind)});
        EXPECT_EQ(LineOps(ops), c.lineOps) << c.name;
        // The one ellipse is the circle, which appears on each of these kinds. On the nine-point
        // row it also shows that a visSpeed of 0 draws no dot.
        EXPECT_EQ(OpsOfKind(ops, Kind::Ellipse).size(), 1u) << c.name;
        // The last pen belongs to the last line figure drawn, so it tells which element ended the
        // pass.
        EXPECT_EQ(static_cast<win::ColorRef>(OpsOfKind(ops, Kind::Pen).back().b), c.lastPen)
            << c.name;
    }
}

TEST_F(PaintPassTest, FigureWithoutColourSpeedIsBlackAndTheNextOneColouredInTheSamePass) {
    Figure black = Everything(&Figure::kindNovastar);
    black.colorChangeSpeed = 0;
    const std::vector<DrawOp> ops = Paint({black, Everything(&Figure::kindBeHereNow)});
    // The op that announces figure 2 splits the list into the ops of the two figures. Were it
    // absent, the second part would be empty and the last comparison would fail.
    const auto second = std::find(ops.begin(), ops.end(), DrawOp(Kind::Figure, 2));
    for (const DrawOp& pen : OpsOfKind({ops.begin(), second}, Kind::Pen)) EXPECT_EQ(pen.b, 0);
    const std::vector<DrawOp> secondPens = OpsOfKind({second, ops.end()}, Kind::Pen);
    const std::vector<DrawOp> expected = {{Kind::Pen, 1, 0}, {Kind::Pen, 1, 1}, {Kind::Pen, 1, 4}};
    EXPECT_EQ(secondPens, expected);
}

// Uses a dialog of its own because the fixture's has already been through a pass. The figure has a
// colour speed from the start, yet colours count only from the second pass on.
TEST(PaintPass, FirstFigureAfterStartIsBlackOnlyInTheFirstPass) {
    automate::HeadlessHost host(1);
    CNovastarDlg fresh(host);
    fresh.Create();
    fresh.ReplaceFigures({Everything(&Figure::kindPentacle)});
    // Each call is a full paint pass and changes what the next one draws, so the two expectations
    // below depend on their order and on there being no call between them.
    auto pens = [&fresh]() {
        qtsurface::RecordingSurface surface(FixedExtent);
        fresh.Paint(surface);
        return OpsOfKind(surface.Ops(), Kind::Pen);
    };
    EXPECT_EQ(pens(), (std::vector<DrawOp>{{Kind::Pen, 1, 0}}));
    EXPECT_EQ(pens().size(), 3u);
}

TEST_F(PaintPassTest, VisualizationDotTakesRandomColourOnlyWhileColoursAreOn) {
    Figure f = ExampleFigure();
    f.kindNovastar = 1;
    // A negative speed still shows the dot; only 0 hides it.
    f.visSpeed = -3;
    f.visStage = 2;
    f.visPhase = 40;
    f.colorChangeSpeed = 1;

    // A copy taken before the pass, so the colour can be predicted without moving the dialog's own
    // generator.
    win::Random before = dlg.RandomGenerator();
    std::vector<DrawOp> ops = Paint({f});
    const auto colour = static_cast<win::ColorRef>(RandomColor(before));
    EXPECT_EQ(OpsOfKind(ops, Kind::Pen).back(), DrawOp(Kind::Pen, 1, static_cast<int>(colour)));
    EXPECT_EQ(OpsOfKind(ops, Kind::Ellipse),
              (std::vector<DrawOp>{{Kind::Ellipse, 365, 61, 380, 76}}));
    // RandomColor has moved the copy on by three draws. If the next values agree, the pass took
    // the same three and no more. The dialog's generator is copied here too, so that looking at it
    // does not advance it.
    EXPECT_EQ(win::Random(dlg.RandomGenerator()).rand(), before.rand());

    // The dot is still drawn, but with the black pen already in place.
    f.colorChangeSpeed = 0;
    before = dlg.RandomGenerator();
    ops = Paint({f});
    EXPECT_EQ(OpsOfKind(ops, Kind::Pen), (std::vector<DrawOp>{{Kind::Pen, 1, 0}}));
    EXPECT_EQ(OpsOfKind(ops, Kind::Ellipse).size(), 1u);
    EXPECT_EQ(win::Random(dlg.RandomGenerator()).rand(), before.rand())
        << "no draws while the colour flag is clear";
}

TEST_F(PaintPassTest, DotNeedsTheNinePointKindAndAStageInRange) {
    Figure f = ExampleFigure();
    f.visSpeed = 1;
    f.kindPentacle = 1;
    EXPECT_TRUE(OpsOfKind(Paint({f}), Kind::Ellipse).empty()) << "pentacle";
    // With the kind now right, the stage is the only thing left that can hold the dot back.
    f.kindPentacle = 0;
    f.kindNovastar = 1;
    f.visStage = 6;
    EXPECT_TRUE(OpsOfKind(Paint({f}), Kind::Ellipse).empty()) << "stage 6";
}

TEST_F(PaintPassTest, LabelsFollowTheRegularLayoutOnEveryKind) {
    Figure f = Everything(&Figure::kindBeHereNow);
    f.showNumbers = 2;
    f.diatonic = 1;
    const std::vector<DrawOp> texts = OpsOfKind(Paint({f}), Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    // The anchor of point 3 is (421, 154), and the text "3" measures 10 x 20, so it is pushed to
    // (431, 174). The count of nine above means numbers without note names.
    EXPECT_EQ(texts[2], DrawOp(Kind::Text, 421 + 10, 154 + 20, 0, 0, "3"));
}

// The wrap has to come before the drawing: a rotation of 370 used as it is would turn the triangle
// by 10 degrees. Spin speed 1 is needed for the phase to affect the shape at all.
TEST_F(PaintPassTest, WritesTheAngleWrapsBackAndDrawsWithThem) {
    Figure f = ExampleFigure();
    f.kindNovastar = 1;
    f.showTriangle = 1;
    f.rotation = 370;
    f.spinAngleX = 110;
    f.spinSpeedX = 1;
    const std::vector<DrawOp> ops = Paint({f});
    EXPECT_EQ(dlg.Figures().At(1)->rotation, 0);
    EXPECT_EQ(dlg.Figures().At(1)->spinAngleX, -100);
    // Phase -100 mirrors the figure: point 6 lands where point 3 was, and rotation 0 again
    // levels the base.
    EXPECT_EQ(OpsOfKind(ops, Kind::Line)[0], DrawOp(Kind::Line, 253, 159));
    EXPECT_EQ(OpsOfKind(ops, Kind::Line)[1], DrawOp(Kind::Line, 426, 159));
}

// The far edges are the corner plus twice the radius, 240 - 200 and 10 - 200. The edges are passed
// on in that order and not swapped.
TEST_F(PaintPassTest, NegativeCircleSizeGivesAnInvertedBox) {
    Figure f = ExampleFigure();
    f.circleSize = -100;
    f.showCircle = 1;
    EXPECT_EQ(OpsOfKind(Paint({f}), Kind::Ellipse),
              (std::vector<DrawOp>{{Kind::Ellipse, 240, 10, 40, -190}}));
}

TEST_F(PaintPassTest, CentredFigureIsPlacedFromTheWindowsOuterRectangle) {
    host.Resize(992, 692);  // outer rectangle right 1000, bottom 700
    Figure f = ExampleFigure();
    f.centered = 1;
    f.showCircle = 1;
    EXPECT_EQ(OpsOfKind(Paint({f}), Kind::Ellipse),
              (std::vector<DrawOp>{{Kind::Ellipse, 510, 245, 710, 445}}));
    // Unlike the wrapped angles, which a pass writes back, the centred corner is worked out for
    // drawing alone, so the figure keeps its own place.
    EXPECT_EQ(dlg.Figures().At(1)->left, 240) << "the centred place is never stored";
}

namespace {
// Reports every window as minimised and takes over the base constructors, so BasicProgram can
// build it in the same way as the plain host.
class IconicHost : public automate::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    bool IsIconic(const win::Window&) const override { return true; }
};
}  // namespace

TEST(PaintPassIconic, MinimisedWindowDrawsNoFigure) {
    BasicProgram<IconicHost> minimised;
    qtsurface::RecordingSurface surface(FixedExtent);
    minimised.dlg.Paint(surface);
    EXPECT_TRUE(surface.Ops().empty());
    // The set still holds a figure, so the empty recording comes from the minimised state and not
    // from having nothing to draw.
    EXPECT_EQ(minimised.dlg.Figures().Count(), 1u);
}
