// The undo store on its own: steps and their names, joined typing, the depth kept, the
// unmodified point, and what a step costs with a full set.

#include <gtest/gtest.h>

#include <string>

#include "model/SetHistory.h"

namespace {

// A set of n figures whose words all derive from the tag.
FigureSet SetOf(int n, std::int32_t tag) {
    FigureSet set;
    for (int k = 0; k < n; ++k) {
        Figure& figure = set.Append();
        for (std::size_t i = 0; i < kFigureWords; ++i)
            FigureWord(figure, i) = tag * 1000 + k * 100 + static_cast<std::int32_t>(i);
    }
    return set;
}

SetState Tagged(std::int32_t tag, int figures = 2) { return CaptureSet(SetOf(figures, tag), {}); }

// Words of the states' first figures, which tell the tags apart.
std::int32_t TagOf(const SetState* state) {
    return state ? state->figures.at(0)->rotation / 1000 : -1;
}

TEST(SetHistory, UndoAndRedoWalkTheStepsByName) {
    SetHistory history;
    EXPECT_EQ(history.Undo(), nullptr);
    history.Record("Randomizer", "", Tagged(1), Tagged(2));
    history.Record("Circle Size", "1001", Tagged(2), Tagged(3));
    EXPECT_EQ(history.UndoName(), "Circle Size");
    EXPECT_EQ(history.RedoName(), "");

    EXPECT_EQ(TagOf(history.Undo()), 2);
    EXPECT_EQ(history.UndoName(), "Randomizer");
    EXPECT_EQ(history.RedoName(), "Circle Size");
    EXPECT_EQ(TagOf(history.Undo()), 1);
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(TagOf(history.Redo()), 2);
    EXPECT_EQ(TagOf(history.Redo()), 3);
    EXPECT_EQ(history.Redo(), nullptr);

    // A change after an undo forgets what was undone.
    history.Undo();
    history.Record("Open", "", Tagged(2), Tagged(9));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_EQ(TagOf(history.Undo()), 2);
}

TEST(SetHistory, AChangeThatChangesNothingIsNoStepAndKeepsTheRedo) {
    SetHistory history;
    history.Record("Randomizer", "", Tagged(1), Tagged(2));
    history.Undo();
    history.Record("Circle", "", Tagged(1), Tagged(1));
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_EQ(history.RedoName(), "Randomizer");
}

TEST(SetHistory, TypingInOneFieldIsOneStepUntilSomethingComesBetween) {
    struct Case {
        const char* name;
        const char* secondKey;
        bool sealBetween;
        bool undoRedoBetween;
        std::size_t steps;
    } cases[] = {
        {"same field", "1001", false, false, 1},
        {"another field", "1018", false, false, 2},
        {"sealed between", "1001", true, false, 2},
        {"undone and redone between", "1001", false, true, 2},
        {"no key", "", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHistory history;
        history.Record("Circle Size", "1001", Tagged(1), Tagged(2));
        if (c.sealBetween) history.Seal();
        if (c.undoRedoBetween) history.Redo(), history.Undo(), history.Redo();
        history.Record("typed", c.secondKey, Tagged(2), Tagged(3));
        EXPECT_EQ(history.StepCount(), c.steps);
        EXPECT_EQ(TagOf(history.Undo()), c.steps == 1 ? 1 : 2);
    }
}

TEST(SetHistory, TypingBackToTheStartLeavesNoStep) {
    SetHistory history;
    history.MarkUnmodified();
    history.Record("Circle Size", "1001", Tagged(1), Tagged(2));
    EXPECT_TRUE(history.Modified());
    history.Record("Circle Size", "1001", Tagged(2), Tagged(1));
    EXPECT_EQ(history.StepCount(), 0u);
    EXPECT_FALSE(history.Modified());
}

TEST(SetHistory, KeepsTheNewestHundredSteps) {
    SetHistory history;
    for (int tag = 0; tag < 150; ++tag) history.Record("step", "", Tagged(tag), Tagged(tag + 1));
    EXPECT_EQ(history.StepCount(), SetHistory::kDepth);
    int undone = 0;
    const SetState* state = nullptr;
    for (const SetState* s; (s = history.Undo()); ++undone) state = s;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(TagOf(state), 50);
}

TEST(SetHistory, TheSetIsUnmodifiedOnlyWhereItWasOpenedOrSaved) {
    SetHistory history;
    EXPECT_FALSE(history.Modified());
    history.Record("Randomizer", "", Tagged(1), Tagged(2));
    EXPECT_TRUE(history.Modified());
    history.MarkUnmodified();  // saved
    EXPECT_FALSE(history.Modified());
    history.Undo();
    EXPECT_TRUE(history.Modified());
    history.Redo();
    EXPECT_FALSE(history.Modified());

    // Undone, then changed otherwise: the saved state can no longer be reached.
    history.Undo();
    history.Record("Circle", "", Tagged(1), Tagged(5));
    history.Undo();
    EXPECT_TRUE(history.Modified());

    // Saved long ago: once the saved point is forgotten, no undo reaches it. The oldest step
    // kept still leads back to the state before it, so it takes 101 steps to forget.
    history.Redo();
    history.MarkUnmodified();
    for (int tag = 10; tag < 10 + 101; ++tag)
        history.Record("step", "", Tagged(tag), Tagged(tag + 1));
    while (history.Undo()) EXPECT_TRUE(history.Modified());
}

// 100 steps of one figure's edit on 50 figures, either animated between the steps (every figure
// differs from the last step) or standing still. The cost per step, as the history accounts for
// what it keeps, is recorded for the notes.
TEST(SetHistory, AStepWithFiftyFiguresCostsLittle) {
    struct Case {
        const char* name;
        bool animated;
        std::size_t bytesAtMost;
    } cases[] = {
        {"animated", true, 14 * 1024},
        {"standing still", false, 5 * 1024 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureSet set = SetOf(50, 1);
        SetHistory history;
        for (int step = 0; step < 100; ++step) {
            if (c.animated)
                for (Figure& figure : set) ++figure.rotation;
            SetState before = CaptureSet(set, {"1", "50"}, history.Current());
            set.At(1 + step % 50)->circleSize += 1;
            SetState after = CaptureSet(set, {"1", "50"}, &before);
            history.Record("Circle Size", "", std::move(before), std::move(after));
        }
        const std::size_t perStep = history.KeptBytes() / history.StepCount();
        ::testing::Test::RecordProperty(
            std::string("bytesPerStep_") + (c.animated ? "animated" : "still"),
            static_cast<int>(perStep));
        EXPECT_LE(perStep, c.bytesAtMost);
    }
}

}  // namespace
