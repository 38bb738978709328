// The geometry of the figures against the worked examples of the figure at (240, 10), radius 100.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "animation/Animation.h"
#include "render/Labels.h"
#include "render/NinePoint.h"
#include "render/OtherKinds.h"
#include "render/PaintPass.h"
#include "render_fixtures.h"

using namespace rendertest;
using drawing::RecordingSurface;

namespace {

// Each call records on a surface of its own, so the ops of two drawings never mix. Texts are
// measured by FixedExtent, which lets the label tests work out exact places.
std::vector<DrawOp> Draw(const std::function<void(win::Surface&)>& draw) {
    RecordingSurface surface(FixedExtent);
    draw(surface);
    return surface.Ops();
}

// A range that runs past the end gives an empty list instead of a read beyond the vector, so an
// element that draws too little shows up as a plain mismatch with the expected ops.
std::vector<DrawOp> Slice(const std::vector<DrawOp>& ops, std::size_t from, std::size_t count) {
    if (from + count > ops.size()) return {};
    return {ops.begin() + static_cast<long>(from), ops.begin() + static_cast<long>(from + count)};
}

}  // namespace

// The centre is the corner plus the radius, 240 + 100 and 10 + 100. The box reaches twice the
// radius from the corner, to 440 and 210.
TEST(FigureFrame, ExampleFigureHasCentre340_110) {
    const FigureFrame f = ExampleFrame();
    EXPECT_EQ(f.cx, 340);
    EXPECT_EQ(f.cy, 110);
    EXPECT_EQ(f.box, (win::Rect{240, 10, 440, 210}));
}

// The spin phase takes a share off the half width and leaves the height alone. With radius 100,
// phase 25 takes 50 and leaves 340 - 50 to 340 + 50; phase 50 takes the whole 100; phase -100
// takes 200, so the half width becomes -100 and the left and right edges change places.
TEST(FigureFrame, SpinSquashesOnlyWhileItsSpeedIsSet) {
    struct Case {
        const char* name;
        std::int32_t speed, angle;
        win::Rect box;
    } cases[] = {
        {"half turn is a vertical line", 3, 50, {340, 10, 340, 210}},
        {"quarter narrows to 100 wide", 3, 25, {290, 10, 390, 210}},
        {"full phase mirrors", 3, -100, {440, 10, 240, 210}},
        {"no speed draws full width", 0, 50, {240, 10, 440, 210}},
    };
    for (const Case& c : cases) {
        Figure figure = ExampleFigure();
        figure.spinSpeedX = c.speed;
        figure.spinAngleX = c.angle;
        const FigureFrame frame = ComputeFigureFrame(figure, OriginFor(false), kOuter);
        EXPECT_EQ(frame.box, c.box) << c.name;
        // With a half width of 0 the cosine has no effect, so the nine angles from -90 to 230 must
        // all land in the centre column.
        if (c.speed != 0 && c.angle == 50) {
            for (std::int32_t theta = -90; theta < 270; theta += 40)
                EXPECT_EQ(FigurePoint(frame, 0, theta).x, frame.cx) << c.name << " " << theta;
        }
    }
}

// The example figure is 200 pixels across, so it cannot be centred in the two smaller windows
// without crossing the limit of its layout. The corner then stops at that limit: 240 from the left
// normally, 10 from the left and 50 from the top in the compact layout.
TEST(FigureFrame, CentredFiguresUseTheOuterRectangleAndStayRightOfTheOrigin) {
    struct Case {
        const char* name;
        bool compact;
        win::Rect outer;
        win::Point corner;
    } cases[] = {
        {"large window", false, {-8, -31, 1000, 700}, {510, 245}},
        {"narrow window clamps left", false, {-8, -31, 300, 700}, {240, 245}},
        {"compact layout, tiny window", true, {-8, -31, 100, 100}, {10, 50}},
    };
    for (const Case& c : cases) {
        Figure figure = ExampleFigure();
        figure.centered = 1;
        const FigureFrame frame = ComputeFigureFrame(figure, OriginFor(c.compact), c.outer);
        EXPECT_EQ(frame.left, c.corner.x) << c.name;
        EXPECT_EQ(frame.top, c.corner.y) << c.name;
    }
}

// Figure words may hold any 32-bit value, and the frame must still come out defined. The centre
// here is INT32_MAX + INT32_MIN = -1.
TEST(FigureFrame, ExtremeWordsWrap) {
    Figure figure = ExampleFigure();
    figure.left = INT32_MAX;
    figure.circleSize = INT32_MIN;
    figure.spinSpeedX = 1;
    figure.spinAngleX = INT32_MIN;
    const FigureFrame frame = ComputeFigureFrame(figure, OriginFor(false), kOuter);
    EXPECT_EQ(frame.cx, -1);
    // The squash saturates to the most negative word, so rx = r - squash wraps to 0.
    EXPECT_EQ(frame.rx, 0);
    // A half width of 0 keeps the point in the centre column even when rotation and offset are
    // themselves at the two ends of the range.
    EXPECT_EQ(FigurePoint(frame, INT32_MAX, INT32_MIN).x, frame.cx);
}

// An angle past one end restarts at the other end, and the excess is dropped: 370 becomes 0, not
// 10, and a spin of 110 becomes -100. Both ends belong to the range, so 360 and 100 stay as they
// are.
TEST(PaintPass, WrapsAnglesBackIntoRange) {
    struct Case {
        std::int32_t rotation, spin, wrappedRotation, wrappedSpin;
    } cases[] = {
        {370, 110, 0, -100},
        {-10, -110, 360, 100},
        {360, 100, 360, 100},
        {0, -100, 0, -100},
        {INT32_MIN, INT32_MAX, 360, -100},
    };
    for (const Case& c : cases) {
        Figure figure{};
        figure.rotation = c.rotation;
        figure.spinAngleX = c.spin;
        figure.spinAngleY = c.spin;
        WrapFigureAngles(figure);
        EXPECT_EQ(figure.rotation, c.wrappedRotation) << c.rotation;
        EXPECT_EQ(figure.spinAngleX, c.wrappedSpin) << c.spin;
        EXPECT_EQ(figure.spinAngleY, c.wrappedSpin) << c.spin;
    }
}

// Each row draws one element of the example figure and names the ops it must produce.
struct PathCase {
    const char* name;
    // Takes only the surface; the frame and the rotation are fixed inside each row's lambda.
    std::function<void(win::Surface&)> draw;
    std::size_t from;  // the first op compared
    std::vector<DrawOp> expected;
    std::size_t total;  // ops the element draws in all (the 12-pointed figure: 72 chords, six
                        // of them stubs)
};
// The test framework finds this overload through the type of its argument and prints the row's
// name. A std::function has no readable form of its own.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class FigurePaths : public ::testing::TestWithParam<PathCase> {};

// The slice checks the coordinates of one stretch and the total checks the rest by number alone,
// so a missing or extra op fails even outside the compared stretch.
TEST_P(FigurePaths, MatchTheWorkedExamples) {
    const PathCase& c = GetParam();
    const std::vector<DrawOp> ops = Draw(c.draw);
    EXPECT_EQ(Slice(ops, c.from, c.expected.size()), c.expected);
    EXPECT_EQ(ops.size(), c.total);
}

// Centre (340, 110) and radius 100 both ways. As a namespace-scope constant it can be used in the
// lambdas below without a capture.
const FigureFrame kFrame = ExampleFrame();

// Fractions are dropped once the centre is added: the corner at 30 degrees, 340 + 86.6, gives 426.
// At rotation 0 the two base corners of the triangle would come out at 159 and 160, as the
// diatonic hexagram shows for the same angles, so the triangle draws both at 159. FourSecondSquare
// starts at op 5 because the first square takes one move and four lines.
INSTANTIATE_TEST_SUITE_P(
    Examples, FigurePaths,
    ::testing::Values(
        PathCase{"TriangleRotation0LevelsTheBase",
                 [](win::Surface& s) { DrawTriangle(s, kFrame, 0); }, 0,
                 Path({{340, 10}, {426, 159}, {253, 159}, {340, 10}}), 4},
        PathCase{"TriangleRotation10", [](win::Surface& s) { DrawTriangle(s, kFrame, 10); }, 0,
                 Path({{357, 11}, {416, 174}, {246, 144}, {357, 11}}), 4},
        PathCase{
            "RegularHexagram", [](win::Surface& s) { DrawHexagram(s, kFrame, 0, false); }, 0,
            Path({{404, 33}, {374, 203}, {438, 92}, {275, 33}, {305, 203}, {241, 92}, {404, 33}}),
            7},
        PathCase{
            "DiatonicHexagram", [](win::Surface& s) { DrawHexagram(s, kFrame, 0, true); }, 0,
            Path({{410, 39}, {426, 159}, {440, 110}, {269, 39}, {340, 210}, {253, 160}, {410, 39}}),
            7},
        PathCase{"Star", [](win::Surface& s) { DrawStar(s, kFrame, 0); }, 0,
                 Path({{435, 79}, {244, 79}, {398, 190}, {340, 10}, {281, 190}, {435, 79}}), 6},
        PathCase{"FourFirstSquare", [](win::Surface& s) { DrawFour(s, kFrame, 0); }, 0,
                 Path({{240, 110}, {340, 10}, {440, 110}, {340, 210}, {240, 110}}), 18},
        PathCase{"FourSecondSquare", [](win::Surface& s) { DrawFour(s, kFrame, 0); }, 5,
                 Path({{269, 39}, {410, 39}, {410, 180}, {269, 180}, {269, 39}}), 18},
        PathCase{"ThreeFirstTriangle", [](win::Surface& s) { DrawThree(s, kFrame, 0); }, 0,
                 Path({{340, 10}, {410, 180}, {269, 180}, {340, 10}}), 8},
        PathCase{"TwoFirstChord", [](win::Surface& s) { DrawTwo(s, kFrame, 0); }, 0,
                 Path({{410, 39}, {240, 110}}), 8},
        PathCase{"TwelveFirstChord", [](win::Surface& s) { DrawTwelve(s, kFrame, 0); }, 0,
                 Path({{290, 23}, {390, 23}}), 144},
        PathCase{"TwelveStubOfFirstStep", [](win::Surface& s) { DrawTwelve(s, kFrame, 0); }, 10,
                 Path({{339, 210}, {340, 210}}), 144}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(FigureAngle, IsTheSinglePrecisionAngleForAnyRotationAndOffset) {
    // Whole degrees near zero come from a table, the rest are worked out; both must give the
    // single-precision angle and its cosine and sine, whichever way the sum is split.
    auto expected = [](double degrees) {
        // The product is worked out in double and rounded to float once. Rounding at another step
        // could change the last bit, and the comparison below is exact.
        const float a = static_cast<float>(degrees * static_cast<double>(3.1415f) / 180.0);
        return std::pair<float, float>(static_cast<float>(std::cos(static_cast<double>(a))),
                                       static_cast<float>(std::sin(static_cast<double>(a))));
    };
    // Each whole angle is split in four ways, for example 10 as 0 + 10, 360 - 350, -2000 + 2010
    // and 5000 - 4990. A result that depended on the split instead of the sum would fail here.
    for (std::int64_t degrees = -1500; degrees <= 1500; ++degrees) {
        for (std::int32_t rotation : {0, 360, -2000, 5000}) {
            const AngleTrig t =
                FigureAngle(rotation, static_cast<std::int32_t>(degrees - rotation));
            ASSERT_EQ(std::make_pair(t.c, t.s), expected(static_cast<double>(degrees)))
                << degrees << " = " << rotation << " + " << degrees - rotation;
        }
    }
    // The sum 4294967294 does not fit in 32 bits and would wrap to -2, so it has to be formed in a
    // wider type.
    const AngleTrig far = FigureAngle(INT32_MAX, INT32_MAX);
    EXPECT_EQ(std::make_pair(far.c, far.s), expected(2.0 * INT32_MAX));
}

TEST(FigureAngle, FigurePointsUseTheRoundedSineAndCosine) {
    // Near 90 degrees the single-precision sine is 1 and the double one falls short of it, so a
    // large radius shows which one a point was worked out with, from the table or beyond it.
    FigureFrame frame{};
    // At 90 degrees the double sine is about 1.07e-9 short of 1, which this radius turns into a
    // gap of about 0.018. The centre stays 0, so a point equals the bare product of radius and
    // cosine or sine.
    frame.rx = frame.ry = 1 << 24;
    for (std::int32_t rotation : {90, 450, 1170, -1350, 360 * 1000 + 90}) {
        const AngleTrig t = FigureAngle(rotation, 0);
        const ExactPoint p = FigurePointExact(frame, rotation, 0);
        EXPECT_EQ(p.x, static_cast<double>(t.c) * frame.rx) << rotation;
        EXPECT_EQ(p.y, static_cast<double>(t.s) * frame.ry) << rotation;
    }
}

TEST(FigurePaths, StarRotated45HasItsTopCornerAtMinus45) {
    // The star's fourth corner is its top, P(-90); a turn of 45 moves it to P(-45).
    const std::vector<DrawOp> ops = Draw([](win::Surface& s) { DrawStar(s, kFrame, 45); });
    // Rotation 45 with offset -90 and rotation 0 with offset -45 have the same sum, so both must
    // give the same pixel.
    const win::Point top = FigurePoint(kFrame, 0, -45);
    EXPECT_EQ(ops.at(3), DrawOp(DrawOp::Kind::Line, top.x, top.y));
}

// The regular points lie 40 degrees apart, point n at -50 + 40 * (n - 1), with 270 written as -90
// for point 9. Points 3, 6 and 9 keep their angles in the diatonic layout, which leaves the
// triangle unchanged; there points 3 and 4 share 30 degrees, and points 6 and 7 share 150.
TEST(NinePoint, LayoutsDifferOnlyInTheHexagramPoints) {
    const std::int32_t regular[9] = {-50, -10, 30, 70, 110, 150, 190, 230, -90};
    const std::int32_t diatonic[9] = {-45, 0, 30, 30, 90, 150, 150, 225, -90};
    for (int point = 1; point <= 9; ++point) {
        EXPECT_EQ(NinePointTheta(point, false), regular[point - 1]) << point;
        EXPECT_EQ(NinePointTheta(point, true), diatonic[point - 1]) << point;
    }
}

// Stage picks one of six edges, 0 to 5, in the order 1, 4, 2, 8, 5, 7 and back to 1; phase is the
// percentage covered. Stage 2 runs from (438, 92) to (275, 33), so phase 40 gives 438 - 65.2 and
// 92 - 23.6, cut to (372, 68). The 15-pixel box starts 7 pixels left of and above that.
TEST(VisualizationDot, FollowsTheHexagramEdgeOfItsStage) {
    struct Case {
        const char* name;
        std::int32_t stage, phase;
        bool diatonic;
        std::optional<win::Rect> box;
    } cases[] = {
        {"stage 2 phase 40", 2, 40, false, win::Rect{365, 61, 380, 76}},
        {"stage 0 phase 0 sits on point 1", 0, 0, false, win::Rect{397, 26, 412, 41}},
        {"stage 5 phase 100 is back on point 1", 5, 100, false, win::Rect{397, 26, 412, 41}},
        {"diatonic stage 4 phase 0 sits on point 5", 4, 0, true, win::Rect{333, 203, 348, 218}},
        {"stage -1 has no dot", -1, 0, false, std::nullopt},
        {"stage 6 has no dot", 6, 0, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisualizationDotBox(kFrame, 0, c.diatonic, c.stage, c.phase), c.box) << c.name;
}

TEST(RandomColor, TakesThreeDrawsBlueFirst) {
    win::Random random, expected;
    random.srand(7);
    expected.srand(7);
    // The declarators are evaluated from left to right, which fixes the order of the draws; inside
    // one expression the order would be open. The remainder by 255 gives 0 to 254.
    const int blue = expected.rand() % 255, green = expected.rand() % 255,
              red = expected.rand() % 255;
    EXPECT_EQ(RandomColor(random), blue << 16 | green << 8 | red);
    // Equal next values show that exactly three draws were taken.
    EXPECT_EQ(random.rand(), expected.rand());
}

// An anchor lies 5 pixels left of and above its point: (404, 33) gives (399, 28). Point 6 uses the
// unlevelled 160 and so gives 155. Point 9 ends up at column 334, one further left than 340 - 5.
TEST(Labels, AnchorsOfTheNinePoints) {
    const win::Point anchors[9] = {{399, 28},  {433, 87}, {421, 154}, {369, 198}, {300, 198},
                                   {248, 155}, {236, 87}, {270, 28},  {334, 5}};
    for (int point = 1; point <= 9; ++point)
        EXPECT_EQ(LabelAnchor(kFrame, 0, point), anchors[point - 1]) << point;
}

// A label moves by its whole width and height away from the centre. Point 9 needs the exception
// near the top: its anchor, 334, is left of the centre column, so the ordinary rule would also
// push it sideways.
TEST(Labels, PushOutwardByTheirOwnExtent) {
    const win::Size e{7, 18};
    struct Case {
        const char* name;
        win::Point anchor, pushed;
    } cases[] = {
        {"point 3, right and below", {421, 154}, {428, 172}},
        {"point 8, left and above", {270, 28}, {263, 10}},
        {"point 9, above top + 2: only lifted", {334, 5}, {334, -13}},
        {"at the centre's column and row: not pushed", {340, 110}, {340, 110}},
        {"at top + 2 counts as below it", {300, 12}, {293, -6}},
    };
    for (const Case& c : cases) EXPECT_EQ(PushLabel(kFrame, c.anchor, e), c.pushed) << c.name;
}

// A name is pushed on from where its number ended up. For point 2 the extents are 10 x 20 and 20 x
// 21, so "mi" lands at 433 + 30 and 87 - 41. Number and name alternate, which puts the name of
// point n at op 2n - 1.
TEST(Labels, NoteNamesSitBeyondTheirNumbers) {
    const std::vector<DrawOp> ops =
        Draw([](win::Surface& s) { DrawLabels(s, kFrame, 0, true, true); });
    ASSERT_EQ(ops.size(), 18u);
    const win::Size two = FixedExtent("2"), mi = FixedExtent("mi"), nine = FixedExtent("9"),
                    doh = FixedExtent("do");
    EXPECT_EQ(ops[3],
              DrawOp(DrawOp::Kind::Text, 433 + two.cx + mi.cx, 87 - two.cy - mi.cy, 0, 0, "mi"));
    EXPECT_EQ(ops[16], DrawOp(DrawOp::Kind::Text, 334, 5 - nine.cy, 0, 0, "9"));
    EXPECT_EQ(ops[17], DrawOp(DrawOp::Kind::Text, 334, 5 - nine.cy - doh.cy, 0, 0, "do"));
    const char* const texts[] = {"1",   "re", "2", "mi", "3",  "X", "4",  "fa", "5",
                                 "sol", "6",  "Y", "7",  "la", "8", "si", "9",  "do"};
    for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].text, texts[i]) << i;
}

// Without numbers there is no first push, so "re" moves only by its own 20 x 21, from (399, 28) to
// (419, 7).
TEST(Labels, NotesAloneStartFromTheAnchor) {
    const std::vector<DrawOp> ops =
        Draw([](win::Surface& s) { DrawLabels(s, kFrame, 0, false, true); });
    ASSERT_EQ(ops.size(), 9u);
    const win::Size re = FixedExtent("re");
    EXPECT_EQ(ops[0], DrawOp(DrawOp::Kind::Text, 399 + re.cx, 28 - re.cy, 0, 0, "re"));
}
