#pragma once
// What the commands "state" and "ops" of vorlix-automate print.

#include <string>

#include "surface/RecordingSurface.h"

class CNovastarDlg;

namespace automate {

class HeadlessHost;

// The state of the program as one JSON line.
std::string StateJson(const CNovastarDlg& dlg, const HeadlessHost& host);
// The drawing operations of the latest paint pass as one JSON line.
std::string OpsJson(const drawing::RecordingSurface& recorder);

}  // namespace automate
