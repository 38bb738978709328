/*
 * Pins how dialog text becomes an int: surrounding spaces and a leading sign are accepted, while
 * trailing letters, a lone sign or overflow give 0.
 */
#include <gtest/gtest.h>

#include "win/Window.h"

TEST(ParseDlgInt, ReadsWholeNumbersAndZeroOtherwise) {
    struct Case { const char* text; int expected; } cases[] = {
        {"150", 150}, {"-15", -15}, {" 7 ", 7}, {"+3", 3}, {"", 0}, {"abc", 0}, {"12a", 0},
        {"-", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 0}, {"99999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(win::ParseDlgInt(c.text), c.expected) << c.text;
}
