#pragma once
// The commands of vorlix-automate: one function for each word, found in a table.

#include <cstddef>
#include <string>

class CNovastarDlg;

namespace automate {

class HeadlessHost;

// The longest command line taken; a longer one is refused unread, and its reader need keep no more
// than this and one byte.
constexpr std::size_t kMaxLineBytes = 64 * 1024;
// The most firings one tick command asks for: 50 figures take about a millisecond a tick.
constexpr int kMaxTicks = 1'000'000;

// Runs one command line against the window; returns what it prints: nothing, a JSON line, or
// {"error": "…"} naming what is wrong with the line. Once the window has ended, only state and
// ops still answer; every other command is refused.
std::string RunCommand(HeadlessHost& host, CNovastarDlg& dlg, const std::string& line);

// Every command with its arguments and what it does, one a line.
std::string CommandsHelp();

}  // namespace automate
