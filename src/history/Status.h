#pragma once
// What went wrong with a training history or its side file, as a kind the program acts on and a
// sentence for the user.

#include <string>

namespace history {

enum class Problem {
    None,
    NotADatabase,  // the file exists and is something else; kept as it is
    NotAFile,      // a folder, device, pipe or socket: left untouched, no side file beside it
    Foreign,       // another program's database; kept as it is
    Corrupt,       // a damaged database; renamed aside when opening
    NewerSchema,   // written by a newer program; kept as it is
    ReadOnly,      // the file or its folder cannot be written
    Locked,        // another process held the database longer than the busy timeout
    WriteFailed,   // the disk is full or the file system refused a write
    Failed,        // anything else: the message tells
    KeptAside,     // series that could not be written wait in a side file
    Lost,          // series that neither the history nor the side file could take
    Merged,        // series kept aside last time are in the history now: news, not a fault
};

struct Status {
    Problem problem = Problem::None;
    std::string message;  // a sentence for the user; empty without a problem
};

}  // namespace history
