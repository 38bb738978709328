#pragma once
// The history-stats command's line: every series of the history with its measures, and each
// sequence's trend, as JSON.

#include <string>

namespace automate {

// One JSON line {"series": [...], "trends": [...]}, the series oldest first, the trends in the
// sequences' order; an error message when the file cannot be read.
std::string HistoryStatsJson(const std::string& historyPath, std::string* error);

}  // namespace automate
