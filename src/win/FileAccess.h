#pragma once
// Whole-file access for the program's documents. A read takes the file as it is; a write goes to
// a temporary file beside the target, is flushed to disk and only then renamed over the target,
// so a failed save leaves the old file exactly as it was. Failures come back as a sentence for
// the user that names the file and the system's reason.

#include <optional>
#include <string>
#include <vector>

namespace win {

struct FileContents {
    std::vector<unsigned char> bytes;
    std::optional<std::string> error;  // e.g. Cannot open "/x/y.vlx": No such file or directory.
};

// Never allocates more than the size the file has when it is opened.
FileContents ReadWholeFile(const std::string& path);

// Replaces the file whole with the bytes, or leaves it untouched and returns why not.
std::optional<std::string> WriteWholeFile(const std::string& path,
                                          const std::vector<unsigned char>& bytes);

}  // namespace win
