#pragma once
// The C run-time's generator: srand(seed), then rand() gives 0 ... 32767. A given seed always
// gives the same sequence, so a seeded session reproduces every figure and colour.

#include <cstdint>

namespace win {

class Random {
public:
    static constexpr int kMax = 32767;

    void srand(std::uint32_t seed) { m_state = seed; }
    int rand() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    std::uint32_t m_state = 1;
};

}  // namespace win
