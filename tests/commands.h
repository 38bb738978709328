#pragma once
// Commands of vorlix-automate spelled with named ids: Type(IDC_CIRCLE_SIZE, "5") is the line
// "type 1001 5".

#include <string>

namespace command {

inline std::string Type(int id, const std::string& text) {
    return "type " + std::to_string(id) + " " + text;
}
inline std::string Click(int id) { return "click " + std::to_string(id); }
inline std::string Up(int id) { return "up " + std::to_string(id); }
inline std::string Down(int id) { return "down " + std::to_string(id); }
inline std::string Tick(int timer, int times = 1) {
    return "tick " + std::to_string(timer) + " " + std::to_string(times);
}

}  // namespace command
