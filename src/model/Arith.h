#pragma once
// 32-bit arithmetic on figure words and edit values. Words come from files and can be anything,
// so sums wrap as two's complement instead of overflowing, and the absolute value of the most
// negative integer saturates to the largest one.

#include <climits>
#include <cstdint>

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapNeg(std::int32_t a) { return WrapSub(0, a); }

inline std::int32_t SatAbs(std::int32_t a) {
    if (a == INT32_MIN) return INT32_MAX;
    return a < 0 ? -a : a;
}
