#pragma once
// Keeps colour changes at most three a second, the common limit for people who are sensitive to
// flashing light, whatever the figures' Color Change Speed says. Time is counted in core ticks of
// their nominal period: a late timer only makes the pauses longer.

#include <cstdint>

class FlashLimit {
public:
    static constexpr std::int64_t kMinimumGapMs = 334;  // a little over a third of a second

    // Off, every change is allowed and nothing is counted.
    void SetOn(bool on) {
        m_on = on;
        m_sinceChangeMs = kMinimumGapMs;
    }
    bool IsOn() const { return m_on; }

    // One core tick of this period has passed.
    void Tick(unsigned periodMs) {
        if (m_on && m_sinceChangeMs < kMinimumGapMs) m_sinceChangeMs += periodMs;
    }
    // Whether colours may change on this tick.
    bool MayChange() const { return !m_on || m_sinceChangeMs >= kMinimumGapMs; }
    // Colours changed on this tick: the next change waits its gap.
    void Changed() { m_sinceChangeMs = 0; }

private:
    bool m_on = false;
    std::int64_t m_sinceChangeMs = kMinimumGapMs;
};
