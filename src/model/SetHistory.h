#pragma once
// Undo and redo of the figure set. Each step keeps the state before and after a change the user
// made: the set word for word and the panel's texts that go with it. States share the figures
// they have in common, so a step that changes one figure of an unmoving set costs that figure
// and a pointer for each other one; animated figures differ from step to step and are kept
// whole. The window decides what a step is and restores the states; this class only keeps them.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/FigureSet.h"

struct SetState {
    std::vector<std::shared_ptr<const Figure>> figures;  // in set order
    std::vector<std::string> panel;                      // in an order the window chooses

    std::vector<Figure> Records() const;
    bool operator==(const SetState& other) const;
    bool operator!=(const SetState& other) const { return !(*this == other); }
};

// The set and panel as they are now, sharing each figure that is word for word the same as the
// one at its position in `like`.
SetState CaptureSet(const FigureSet& figures, std::vector<std::string> panel,
                    const SetState* like = nullptr);

class SetHistory {
public:
    // Steps kept; older ones are forgotten.
    static constexpr std::size_t kDepth = 100;

    // Records a change from before to after, named for the menu ("Randomizer"). Steps undone are
    // forgotten. A change whose join key is the last step's, while nothing came between them,
    // joins that step: typing a number into one field is one step. A step that ends where it
    // started is dropped.
    void Record(const std::string& name, const std::string& joinKey, SetState before,
                SetState after);
    // The next change is a step of its own.
    void Seal() { m_sealed = true; }

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The names of the steps Undo and Redo would take back or again; empty when there is none.
    std::string UndoName() const { return CanUndo() ? m_steps[m_done - 1].name : std::string(); }
    std::string RedoName() const { return CanRedo() ? m_steps[m_done].name : std::string(); }
    // The state before the last step done, which becomes the next to redo; none when there is
    // nothing to undo.
    const SetState* Undo();
    // The state after the next step undone; none when there is nothing to redo.
    const SetState* Redo();
    // The newest state kept where the history stands, for new captures to share figures with.
    const SetState* Current() const;

    // What the user last opened or saved stands here: the set counts as unmodified while the
    // history is back at this point.
    void MarkUnmodified();
    bool Modified() const { return m_unmodifiedAt != m_done; }

    std::size_t StepCount() const { return m_steps.size(); }
    // The bytes the kept steps hold: each figure once however many states share it, the states'
    // pointers to them, and the texts at their capacity. The heap adds its own bookkeeping.
    std::size_t KeptBytes() const;

private:
    struct Step {
        std::string name;
        std::string joinKey;
        SetState before;
        SetState after;
    };

    std::deque<Step> m_steps;
    std::size_t m_done = 0;  // steps done; those after it were undone and can be redone
    bool m_sealed = true;
    // Where the unmodified set stands; none once that point is forgotten or undone away.
    std::optional<std::size_t> m_unmodifiedAt = 0;
};
