// Paths that look like files but must never be read whole: a folder, a pipe
// with no writer (opening it for reading waits for one), an endless device,
// and a sparse file of any size (no disk used). Tests hand them to the game
// and its tools wherever a file is named; each must be refused at once.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct HostileFile {
    std::string name;    // for the test's output
    std::string path;
    std::string reason;  // what the refusal must say about it
};

// A sparse file of bytes bytes at path; false when it could not be made.
inline bool makeSparseFile(const std::string& path, uint64_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool sized = ::ftruncate(::fileno(file), static_cast<off_t>(bytes)) == 0;
    return std::fclose(file) == 0 && sized;
}

// The folder, the pipe, /dev/zero and a sparse file one byte over tooBig,
// made inside folder under names starting with stem.
inline std::vector<HostileFile> makeHostileFiles(const std::string& folder, const std::string& stem,
                                                 uint64_t tooBig, const std::string& tooBigReason) {
    std::vector<HostileFile> files;
    const std::string dir = folder + "/" + stem + "-folder";
    std::filesystem::create_directories(dir);
    files.push_back({"Folder", dir, "is not a regular file"});
    const std::string fifo = folder + "/" + stem + "-pipe";
    if (::mkfifo(fifo.c_str(), 0600) == 0) files.push_back({"Pipe", fifo, "is not a regular file"});
    files.push_back({"EndlessDevice", "/dev/zero", "is not a regular file"});
    const std::string big = folder + "/" + stem + "-huge";
    if (makeSparseFile(big, tooBig + 1)) files.push_back({"OverTheLimit", big, tooBigReason});
    return files;
}
