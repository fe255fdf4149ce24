// Finds the game's files (the Resources folder) for a program of the game.
// An installed or unpacked copy finds them next to itself first, so a moved
// install keeps working; then at the prefix it was installed to. Only the
// program where the build made it also looks in the source tree it was built
// from: an installed copy must not take files from a tree that may since
// have changed or gone. --resources names the folder outright.
#pragma once

#include <string>
#include <vector>

struct ResourceSearch {
    std::string found;               // the folder to use, "" when none holds the files
    std::vector<std::string> tried;  // every folder looked at, in order
};

// A folder holds the game's files when it has the character atlas.
bool holdsGameFiles(const std::string& folder);

// The folder of the running program ("" when the system cannot say).
std::string programFolder();

// Looks at `override` alone when it is not empty; otherwise at
// programFolder()/dataFromBin, then installDataDir, then buildTreeDir.
ResourceSearch findResources(const std::string& override, const std::string& programDir,
                             const std::string& dataFromBin, const std::string& installDataDir,
                             const std::string& buildTreeDir);

// The search of this program: the folder relative to it, the install
// prefix, and the source tree when the program runs from builtProgramDir,
// the folder the build wrote it to.
ResourceSearch findProgramResources(const std::string& override, const std::string& builtProgramDir);

// True when both name the same existing folder.
bool sameFolder(const std::string& a, const std::string& b);

// The message for a search that found nothing: one line naming every folder.
std::string describeMissingResources(const ResourceSearch& search);
