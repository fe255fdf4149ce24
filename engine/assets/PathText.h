// Path text shared by the asset readers: plain joins and parent folders,
// with no file-system access and no ".." clean-up.
#pragma once

#include <string>

namespace eng {

inline bool isAbsolutePath(const std::string& name) { return !name.empty() && name[0] == '/'; }

// "a/" + "b" and "a" + "b" both give "a/b"; an empty folder means the
// working folder, and an absolute name stays as it is.
inline std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || isAbsolutePath(name)) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder part of a path ("" for a bare name, "/" for a name at the root).
inline std::string parentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace eng
