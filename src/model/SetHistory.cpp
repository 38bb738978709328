/*
 * Keeps snapshots of the figure set and panel texts before and after each change, and moves a
 * position through them. CaptureSet builds a snapshot that shares unchanged figures with an
 * earlier one; Record joins, drops or appends a step; Undo and Redo move m_done by one and hand
 * out the state to restore. Steps before m_done are done, the rest can be redone, and the
 * unmodified mark counts in the same positions, so these must change together. The returned states
 * live inside m_steps, so use them before the next Record.
 */
#include "model/SetHistory.h"

#include <cstring>
#include <unordered_set>

namespace {

// Comparing raw bytes is valid because Figure is all 32-bit integers with no padding, as its
// header asserts.
bool SameWords(const Figure& a, const Figure& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::vector<Figure> SetState::Records() const {
    std::vector<Figure> records;
    records.reserve(figures.size());
    for (const auto& figure : figures) records.push_back(*figure);
    return records;
}

// Sizes are compared first because the loop indexes both sets. A figure shared by both states is
// equal by its pointer alone.
bool SetState::operator==(const SetState& other) const {
    if (figures.size() != other.figures.size() || panel != other.panel) return false;
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (figures[i] != other.figures[i] && !SameWords(*figures[i], *other.figures[i]))
            return false;
    return true;
}

SetState CaptureSet(const FigureSet& figures, std::vector<std::string> panel,
                    const SetState* like) {
    SetState state;
    state.panel = std::move(panel);
    state.figures.reserve(figures.Count());
    std::size_t i = 0;
    for (const Figure& figure : figures) {
        // Matching is by position only: if `like` holds A, B and the set is now B, A, both are
        // copied.
        if (like && i < like->figures.size() && SameWords(*like->figures[i], figure))
            state.figures.push_back(like->figures[i]);
        else
            state.figures.push_back(std::make_shared<const Figure>(figure));
        ++i;
    }
    return state;
}

void SetHistory::Record(const std::string& name, const std::string& joinKey, SetState before,
                        SetState after) {
    // Joining keeps the step's first before and replaces its after; the before passed in is
    // dropped. Typing 1 and then 15 leaves one step that ends at 15.
    if (!m_sealed && !joinKey.empty() && CanUndo() && !CanRedo() &&
        m_steps.back().joinKey == joinKey) {
        Step& last = m_steps.back();
        last.after = std::move(after);
        // The joined change came back to its start. Sealing keeps the next change from joining the
        // older step now at the end.
        if (last.after == last.before) {
            m_steps.pop_back();
            m_done = m_steps.size();
            m_sealed = true;
        }
        return;
    }
    if (before == after) return;

    // A new change forgets the steps undone, and with them an unmodified point among them.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    // With 3 steps done, a mark at 5 lay among the undone steps and is lost; a mark at 3 still
    // stands.
    if (m_unmodifiedAt && *m_unmodifiedAt > m_done) m_unmodifiedAt.reset();
    m_steps.push_back({name, joinKey, std::move(before), std::move(after)});
    if (m_steps.size() > kDepth) {
        m_steps.pop_front();
        // Dropping the oldest step shifts positions down by one. A mark at 0 stood for the state
        // just forgotten, so it has no place left.
        if (m_unmodifiedAt)
            m_unmodifiedAt =
                *m_unmodifiedAt > 0 ? std::optional(*m_unmodifiedAt - 1) : std::nullopt;
    }
    m_done = m_steps.size();
    m_sealed = false;
}

// With 3 steps done this returns the third step's before and leaves 2 done. Sealing stops the next
// edit from joining an earlier step.
const SetState* SetHistory::Undo() {
    if (!CanUndo()) return nullptr;
    m_sealed = true;
    return &m_steps[--m_done].before;
}

const SetState* SetHistory::Redo() {
    if (!CanRedo()) return nullptr;
    m_sealed = true;
    return &m_steps[m_done++].after;
}

// With everything undone, the set stands at the first step's before. An empty history has no state
// to give.
const SetState* SetHistory::Current() const {
    if (CanUndo()) return &m_steps[m_done - 1].after;
    return CanRedo() ? &m_steps[m_done].before : nullptr;
}

// Without the seal, a later change could join the step that ends here and alter the marked state
// while m_done stayed the same.
void SetHistory::MarkUnmodified() {
    m_unmodifiedAt = m_done;
    m_sealed = true;
}

// Figures are told apart by address, so one shared by many states adds its 200 bytes once.
std::size_t SetHistory::KeptBytes() const {
    std::unordered_set<const Figure*> counted;
    std::size_t bytes = 0;
    auto add = [&](const SetState& state) {
        bytes += state.figures.capacity() * sizeof(std::shared_ptr<const Figure>) +
                 state.panel.capacity() * sizeof(std::string);
        for (const std::string& text : state.panel) bytes += text.capacity();
        for (const auto& figure : state.figures)
            if (counted.insert(figure.get()).second) bytes += sizeof(Figure);
    };
    for (const Step& step : m_steps) {
        bytes += sizeof step + step.name.capacity() + step.joinKey.capacity();
        add(step.before);
        add(step.after);
    }
    return bytes;
}
