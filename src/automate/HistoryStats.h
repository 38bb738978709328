#pragma once
// The history-stats command's line: every series of the history with its measures, as JSON.

#include <string>

namespace automate {

// One JSON line {"series": [...]}, oldest first; an error message when the file cannot be read.
std::string HistoryStatsJson(const std::string& historyPath, std::string* error);

}  // namespace automate
