// The file paths that comments name (a folder, a slash and a file such as
// rules/MoveOutcome.h), checked against the tree, so a comment does not keep
// pointing at a file after it moves. A path may be written from the tree's
// root, from Classes/ (as the game's includes are), or from the commenting
// file's own folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct StalePath {
    std::string file;  // relative to the tree's root
    int line = 0;
    std::string path;  // as the comment writes it
};

// Every path named in a // comment of a .h or .cpp file under the given
// folders of root that names no file.
std::vector<StalePath> findStaleCommentPaths(const std::filesystem::path& root,
                                             const std::vector<std::string>& folders);
