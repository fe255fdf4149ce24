// Finds the characters the game's texts use: decodes UTF-8 files and walks
// the text sources named in a scan list, so the baked font covers every text
// the game can show.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace fontbake {

// Decodes UTF-8 bytes into code points. Malformed sequences (bad lead or
// continuation bytes, overlong forms, surrogates, values past U+10FFFF,
// truncated ends) are skipped one byte at a time; the byte offset of each one
// is appended to badOffsets so the caller can name it.
std::vector<char32_t> decodeUtf8(const std::string& bytes, std::vector<size_t>* badOffsets = nullptr);

// Reads a scan list: one entry a line, paths relative to root.
//   dir <folder> <extension>...   every file below the folder with one of the extensions
//   file <path>                   one file
// Blank lines and lines starting with '#' are skipped. Adds the code points
// of every listed text to chars (all of them; the caller filters). A folder
// that does not exist yet adds nothing; a missing file or a malformed line is
// an error, bytes that are not UTF-8 only a warning (they are skipped). One
// message per problem; false when there was an error.
bool scanTextSources(const std::string& root, const std::string& scanListPath, std::set<char32_t>& chars,
                     std::vector<std::string>& errors, std::vector<std::string>& warnings);

}  // namespace fontbake
