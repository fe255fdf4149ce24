// Test helper: runs a piece of a test in a child process as a user without
// privileges, so that file modes hold (the suite runs as root in CI, and root
// writes read-only files). As root the child becomes "nobody"; as anyone
// else it stays who it is. The folders it needs are handed over to it first.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

// The user the child runs as: nobody's ids as root, our own otherwise.
inline void unprivilegedIds(uid_t& uid, gid_t& gid) {
    uid = ::geteuid();
    gid = ::getegid();
    if (uid != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    uid = nobody != nullptr ? nobody->pw_uid : 65534;
    gid = nobody != nullptr ? nobody->pw_gid : 65534;
}

// Makes the child's user the owner of each path.
inline bool handToUnprivileged(const std::vector<std::string>& paths) {
    uid_t uid;
    gid_t gid;
    unprivilegedIds(uid, gid);
    for (const std::string& path : paths) {
        if (::lchown(path.c_str(), uid, gid) != 0) return false;
    }
    return true;
}

// body's result is the child's exit code; -1 when the child did not exit
// normally or could not drop its privileges (exit 99).
inline int runUnprivileged(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0) {
            uid_t uid;
            gid_t gid;
            unprivilegedIds(uid, gid);
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
