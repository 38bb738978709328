#pragma once
// Loading one of the program's own modules: parts that bring many libraries of their own (FFmpeg
// for recording, Qt Charts for the statistics) are loaded on their first use, so that the program
// starts without them.

namespace win {

// The address of the module's entry function, looked for beside the program (the build puts it
// there), then at the installed path, relative to the program's folder; null when neither holds
// a whole module with that entry. A module once loaded stays for the rest of the run.
void* LoadModuleEntry(const char* besideProgram, const char* installed, const char* entry);

}  // namespace win
