// Whole files as byte strings, for tests that write fixtures and read back
// what the code under test wrote. A file that cannot be read reads as "".
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
