#pragma once
// Another user for tests run as root: a child process becomes nobody, a member of staff, to do
// what a user who is not root does.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodyGroup = 65534;
constexpr gid_t kStaff = 50;  // nobody is made a member of it

// Becomes nobody, a member of staff, as only root can.
inline bool BecomeNobody() {
    const gid_t groups[] = {kStaff};
    return setgroups(1, groups) == 0 && setgid(kNobodyGroup) == 0 && setuid(kNobody) == 0;
}

// Whether a child process can become nobody and reach into the folder.
inline bool NobodyCanEnter(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) _exit(BecomeNobody() && access(folder.c_str(), X_OK) == 0 ? 0 : 1);
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
