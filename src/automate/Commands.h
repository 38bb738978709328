#pragma once
// The commands of vorlix-automate: one function for each word, found in a table.

#include <string>

class CNovastarDlg;

namespace automate {

class HeadlessHost;

// Runs one command line against the window; returns what it prints: nothing, a JSON line, or
// {"error": "…"} naming what is wrong with the line.
std::string RunCommand(HeadlessHost& host, CNovastarDlg& dlg, const std::string& line);

}  // namespace automate
