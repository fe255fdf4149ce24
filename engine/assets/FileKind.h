// The kinds of file the game and its tools read, each with the most bytes a
// file of that kind may have. Every read names its kind, so that a path that
// leads to a device, a pipe or a huge file is refused before it is read
// whole, instead of filling memory: a made map and what it names come from
// whoever made it. The limits leave wide room above the largest file of each
// kind the game ships (the README lists them).
#pragma once

#include <cstdint>
#include <string>

namespace eng {

enum class FileKind {
    Map,           // a TMX map
    Tileset,       // a TSX tileset a map names
    Picture,       // a PNG
    Sound,         // an effect or a music track
    Script,        // a driver script
    Font,          // a BMFont text file
    PropertyList,  // an atlas's property list
    Text,          // string tables and other small texts
};

const char* fileKindName(FileKind kind);  // "map", "tileset", ...
uint64_t fileSizeLimit(FileKind kind);    // the most bytes such a file may have

// Why a file of that kind is not read, in words that follow its name: "is
// not a regular file", "is larger than 1 MB, the most a map may have", or
// the system's reason ("No such file or directory").
std::string describeTooLarge(FileKind kind);
std::string describeSystemError(int error);
inline std::string describeNotRegular() { return "is not a regular file"; }

// Checks the local file at path without opening it: a regular file (after
// symbolic links) no larger than its kind allows. For the readers that take
// a path and read it themselves (the SDL picture and sound loaders).
bool checkLocalFile(const std::string& path, FileKind kind, std::string& reason);

}  // namespace eng
