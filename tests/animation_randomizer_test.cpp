#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Program.h"
#include "animation/RandomFigure.h"
#include "commands.h"
#include "resources/resource.h"

using namespace command;

namespace {

constexpr unsigned kSeeds = 20;

TEST(Randomizer, FillsThreeToTwelveFiguresAtTheOriginAndShowsTheLast) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        Program s(seed);
        // Start from a panel with several figures and a label on, which the click clears.
        s.Run(Type(res::IDC_FIGURE_COUNT, "5"));
        s.Run(Type(res::IDC_NUMBER, "3"));
        s.Run(Click(res::IDC_NOTES));
        s.Run(Click(res::IDC_RANDOMIZER));

        const std::uint32_t count = s.dlg.Figures().Count();
        EXPECT_GE(count, 3u) << seed;
        EXPECT_LE(count, 12u) << seed;
        EXPECT_EQ(s.dlg.Figures().Count(), count);
        EXPECT_EQ(s.dlg.GetDlgItemInt(res::IDC_NUMBER), static_cast<int>(count)) << seed;
        EXPECT_EQ(s.dlg.GetDlgItemInt(res::IDC_FIGURE_COUNT), static_cast<int>(count)) << seed;
        EXPECT_EQ(s.dlg.SyncingPanel(), 0);
        EXPECT_EQ(s.Fig(static_cast<int>(count)).visSpeed, 0) << seed;
        for (std::size_t i = 0; i < count; ++i) {
            const Figure& f = s.Fig(i + 1);
            EXPECT_EQ(f.centered, 0);
            EXPECT_EQ(f.left, 240) << seed << " figure " << i + 1;
            EXPECT_EQ(f.top, 10) << seed << " figure " << i + 1;
            EXPECT_EQ(f.showNumbers + f.showNotes, 0);
            EXPECT_GE(f.circleSize, 75);
            EXPECT_LE(f.circleSize, 149);
            EXPECT_EQ(f.kindNovastar + f.kindBeHereNow + f.kindEvoligram + f.kindPentacle, 1);
        }
    }
}

TEST(Randomizer, CentredFiguresNeverGetAWhiteBackground) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        Program s(seed);
        s.Run(Click(res::IDC_CENTER));
        s.Run(Click(res::IDC_RANDOMIZER));
        for (const Figure& f : s.dlg.Figures()) {
            EXPECT_EQ(f.centered, 1) << seed;
            EXPECT_EQ(f.whiteBackground, 0) << seed;
        }
    }
}

struct SizeCase {
    const char* circleSize;
    std::int32_t lowest, highest;
};

TEST(Randomizer, CircleSizesFollowTheHalfBound) {
    const SizeCase cases[] = {
        {"150", 75, 149},
        {"151", 75, 149},
        {"-100", -50, -1},
        // A half bound of 0 draws nothing sensible; every size is 1.
        {"1", 1, 1},
        {"0", 1, 1},
        {"-1", 1, 1},
    };
    for (const SizeCase& c : cases) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Program s(seed);
            s.Run(Type(res::IDC_CIRCLE_SIZE, c.circleSize));
            s.Run(Click(res::IDC_RANDOMIZER));
            for (const Figure& f : s.dlg.Figures()) {
                EXPECT_GE(f.circleSize, c.lowest) << c.circleSize;
                EXPECT_LE(f.circleSize, c.highest) << c.circleSize;
            }
        }
    }
}

TEST(RandomCircleSize, AHalfBoundOfZeroStillDrawsOnceAndGivesOne) {
    for (std::int32_t bound : {-1, 1}) {
        win::Random random;
        random.srand(9);
        win::Random reference = random;
        EXPECT_EQ(RandomCircleSize(random, bound), 1) << bound;
        reference.rand();
        EXPECT_EQ(random.rand(), reference.rand()) << bound;
    }
}

TEST(Randomizer, DoesNothingInTheCompactLayoutEvenThroughEnter) {
    Program s(3);
    s.Run(Click(res::IDC_HIDE_CONTROLS));
    const std::string before = s.State();
    s.Run("key enter");
    EXPECT_EQ(s.State(), before);
}

TEST(Randomizer, SameSeedAndCommandsGiveTheSameState) {
    const std::string commands[] = {Click(res::IDC_RANDOMIZER), Tick(res::CORE_TIMER_ID, 40),
                                    "key enter", Tick(res::CORE_TIMER_ID, 7)};
    Program first(11);
    Program second(11);
    Program other(12);
    for (const std::string& line : commands) {
        first.Run(line);
        second.Run(line);
        other.Run(line);
    }
    EXPECT_EQ(first.State(), second.State());
    EXPECT_NE(first.State(), other.State());
}

void ExpectSameWords(const Figure& actual, const Figure& expected, const std::string& where) {
    for (std::size_t i = 0; i < kFigureWords; ++i)
        EXPECT_EQ(FigureWord(actual, i), FigureWord(expected, i)) << kFigureWordNames[i] << where;
}

// The random words of one figure, in the order they are drawn.
struct Drawn {
    std::int32_t colorChangeSpeed, rotateSpeed, visSpeed, circleSize, bounceSpeed;
    std::int32_t spinSpeedX, spinSpeedY;
    std::int32_t showCircle, showTwelve, showHexagram, showTwo, showThree, showFour, showTriangle,
        showStar;
    std::int32_t whiteBackground, diatonic, bounceStepX, bounceStepY;
    std::int32_t Figure::*kind;
    std::int32_t penWidth;
};

// A figure made from the start-up panel and then given its drawn words: at the origin, with the
// start colours and everything else 0.
Figure RandomFigureAtOrigin(const Drawn& d) {
    Figure f{};
    f.left = 240;
    f.top = 10;
    f.color0 = 0x0000FF00;
    f.color1 = 0x000000FF;
    f.color2 = 0x00FF0000;
    f.color3 = 0x00FF0000;
    f.color4 = 0x000000FF;
    f.color5 = 0x00FF0000;
    f.colorChangeSpeed = d.colorChangeSpeed;
    f.rotateSpeed = d.rotateSpeed;
    f.visSpeed = d.visSpeed;
    f.circleSize = d.circleSize;
    f.bounceSpeed = d.bounceSpeed;
    f.spinSpeedX = d.spinSpeedX;
    f.spinSpeedY = d.spinSpeedY;
    f.showCircle = d.showCircle;
    f.showTwelve = d.showTwelve;
    f.showHexagram = d.showHexagram;
    f.showTwo = d.showTwo;
    f.showThree = d.showThree;
    f.showFour = d.showFour;
    f.showTriangle = d.showTriangle;
    f.showStar = d.showStar;
    f.whiteBackground = d.whiteBackground;
    f.diatonic = d.diatonic;
    f.bounceStepX = d.bounceStepX;
    f.bounceStepY = d.bounceStepY;
    f.*d.kind = 1;
    f.penWidth = d.penWidth;
    return f;
}

// One press after start-up (which draws nothing) with seed 20, worked out from the generator alone
// (state = state * 214013 + 2531011 mod 2^32, rand = (state >> 16) & 0x7FFF), whose first 67
// values are:
//   figure 1: 103 26079 18073 24951 18538 24795 5078 6508 13002 5955 2895 28981 17936 3527 5628
//             2235 21016 1573 6843 26421 19910
//   count:    13830, so 13830 % 10 + 3 = 3 figures
//   figure 2: 27040 2358 15605 25890 29068 4074 12976 13995 29697 30108 17317 8681 11060 27516
//             31958 24098 5732 17568 12946 17852 24683 4680
//   figure 3: 15268 29861 5267 21862 27850 9715 5546 26974 26729 5320 2905 3082 5758 25721 14769
//             9985 22744 21487 30471 15897 20357 16461
//   next:     13314
// Figure 1 takes them in the order of drawing: 103 % 10 = 3, 26079 % 30 - 15 = -6,
// 18073 % 20 - 10 = 3, 75 + 24951 % 75 = 126, 18538 % 10 = 8; 24795 % 6 = 3 and 5078 % 6 = 2, so
// neither spin is drawn; eight overlays 6508 % 4 - 1 = -1 ... 5628 % 4 - 1 = -1; 2235 % 3 - 1 = -1;
// 21016 % 5 = 1, not diatonic; 1573 % 120 - 60 = -47, 6843 % 120 - 60 = -57; 26421 % 9 = 6, an
// Evoligram with pen 19910 % 8 = 6. Figures 2 and 3 each draw a spin X (figure 2: 4074 % 6 = 0,
// then 12976 % 20 - 10 = 6). The last figure is then shown in the panel with its handlers running:
// its bounce speed is 0, so its drawn steps (51, -3) become 0; applying its kind (Pentacle) sets
// its drawn visualization speed (-3) to 0. Neither draws.
TEST(Randomizer, OnePressForOneSeedAsTheGeneratorGivesIt) {
    // clang-format off
    const Drawn expected[] = {
        // cc  rot vis size bnc  sx  sy  cir 12 hex two thr fou tri sta  wb dia  stepX stepY kind                    pen
        {  3,  -6,  3, 126,  8,  0,  0,  -1,  1,  2,  2,  0, -1,  2, -1,  -1,  0,  -47,  -57, &Figure::kindEvoligram,  6},
        {  0,   3, -5,  90,  8,  6,  0,   0, -1,  0,  0, -1, -1,  1,  1,   1,  0,   46,   32, &Figure::kindEvoligram,  0},
        {  8,  -4,  0, 112,  0, -4,  0,   0, -1,  0,  1,  1,  0,  0,  0,   0,  0,    0,    0, &Figure::kindPentacle,   9},
    };
    // clang-format on
    Program s(20);
    s.Run(Click(res::IDC_RANDOMIZER));

    ASSERT_EQ(s.dlg.Figures().Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        ExpectSameWords(s.Fig(i + 1), RandomFigureAtOrigin(expected[i]),
                        " of figure " + std::to_string(i + 1));
    EXPECT_EQ(s.dlg.GetDlgItemText(res::IDC_NUMBER), "3");
    EXPECT_EQ(s.dlg.GetDlgItemText(res::IDC_FIGURE_COUNT), "3");
    EXPECT_EQ(win::Random(s.dlg.RandomGenerator()).rand(), 13314) << "66 draws, no more";
}

// ---- RandomizeFigure ----

// The full form's draws as they are documented, one after another, from a copy of the generator.
Figure ExpectedFullForm(Figure f, win::Random& r, bool center, std::int32_t sizeBound) {
    f.centered = center ? 1 : 0;
    if (!center) {
        f.left = 240 + 30 * (f.showNumbers + f.showNotes);
        f.top = 10 + 30 * (f.showNumbers + f.showNotes);
    }
    f.colorChangeSpeed = r.rand() % 10;
    f.rotateSpeed = r.rand() % 30 - 15;
    f.visSpeed = r.rand() % 20 - 10;
    f.showNotes = 0;
    f.showNumbers = 0;
    const std::int32_t h = sizeBound / 2;
    f.circleSize = h + r.rand() % h;
    f.bounceSpeed = r.rand() % 10;
    f.spinSpeedX = r.rand() % 6 <= 1 ? r.rand() % 20 - 10 : 0;
    f.spinSpeedY = r.rand() % 6 <= 1 ? r.rand() % 20 - 10 : 0;
    f.showCircle = r.rand() % 4 - 1;
    f.showTwelve = r.rand() % 4 - 1;
    f.showHexagram = r.rand() % 4 - 1;
    f.showTwo = r.rand() % 4 - 1;
    f.showThree = r.rand() % 4 - 1;
    f.showFour = r.rand() % 4 - 1;
    f.showTriangle = r.rand() % 4 - 1;
    f.showStar = r.rand() % 4 - 1;
    f.whiteBackground = center ? 0 : r.rand() % 3 - 1;
    f.diatonic = r.rand() % 5 == 4;
    f.bounceStepX = r.rand() % 120 - 60;
    f.bounceStepY = r.rand() % 120 - 60;
    const int k = r.rand() % 9;
    f.kindBeHereNow = k <= 2;
    f.kindNovastar = k == 3 || k == 4;
    f.kindEvoligram = k == 5 || k == 6;
    f.kindPentacle = k >= 7;
    const int penBound[] = {6, 6, 6, 12, 12, 8, 8, 12, 12};
    f.penWidth = r.rand() % penBound[k];
    if (f.kindNovastar) {
        f.left = 240;
        f.top = 10;
    }
    return f;
}

TEST(RandomizeFigure, FullFormDrawsInTheDocumentedOrder) {
    win::Random random;
    random.srand(21);
    Figure f{};
    // Enough rounds to meet every kind and both spin branches, with and without Center.
    for (int round = 0; round < 60; ++round) {
        const bool center = round % 2 == 1;
        f.showNumbers = round % 3 == 0;
        f.left = 500;
        f.top = 300;
        win::Random reference = random;
        const Figure expected = ExpectedFullForm(f, reference, center, 150);
        RandomizeFigurePartial(f, random, center, OriginFor(false));
        RandomizeFigureRest(f, random, 150, OriginFor(false));
        ExpectSameWords(f, expected, " in round " + std::to_string(round));
        EXPECT_EQ(random.rand(), reference.rand()) << "no extra draws, round " << round;
    }
}

TEST(RandomizeFigure, PartialFormTouchesOnlyItsEightWords) {
    Program s(8);
    s.Run(Click(res::IDC_RANDOMIZER));
    s.EditFig(1, [](Figure& f) {
        f.showNumbers = 1;
        f.showNotes = 1;
        f.left = 500;
        f.top = 300;
    });
    const Figure& f = s.Fig(1);
    Figure expected = f;
    win::Random reference = s.dlg.RandomGenerator();

    s.dlg.RandomizeFigure(1, 1);

    // Home for the label flags it had, then the labels go off.
    expected.centered = 0;
    expected.left = 300;
    expected.top = 70;
    expected.colorChangeSpeed = reference.rand() % 10;
    expected.rotateSpeed = reference.rand() % 30 - 15;
    expected.visSpeed = reference.rand() % 20 - 10;
    expected.showNotes = 0;
    expected.showNumbers = 0;
    ExpectSameWords(f, expected, "");
    EXPECT_EQ(win::Random(s.dlg.RandomGenerator()).rand(), reference.rand())
        << "exactly three draws";
}

TEST(RandomizeFigure, PartialFormKeepsACentredFiguresPlace) {
    Program s(8);
    s.dlg.CheckDlgButton(res::IDC_CENTER, true);
    s.EditFig(1, [](Figure& f) {
        f.left = 500;
        f.top = 300;
    });
    s.dlg.RandomizeFigure(1, 1);
    const Figure& f = s.Fig(1);
    EXPECT_EQ(f.centered, 1);
    EXPECT_EQ(f.left, 500);
    EXPECT_EQ(f.top, 300);
}

TEST(RandomizeFigure, ReturnsAtOnceWithoutAFigure) {
    Program s(4);
    s.Run(Type(res::IDC_FIGURE_COUNT, "2"));
    const std::string before = s.State();
    const win::Random generator = s.dlg.RandomGenerator();

    for (std::int32_t position : {0, 3, -1}) s.dlg.RandomizeFigure(position, 0);

    EXPECT_EQ(s.State(), before);
    win::Random untouched = generator;
    EXPECT_EQ(win::Random(s.dlg.RandomGenerator()).rand(), untouched.rand()) << "no draws";
}

}  // namespace
