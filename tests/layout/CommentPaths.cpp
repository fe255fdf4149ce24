#include "CommentPaths.h"

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Where a // comment starts on the line, outside string and character
// literals; npos for none.
size_t commentStart(const std::string& text) {
    char quote = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == '\\') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && text[i + 1] == '/') {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

std::vector<StalePath> findStaleCommentPaths(const fs::path& root, const std::vector<std::string>& folders) {
    static const std::regex kPath(R"(\b((?:[a-z_]+/)+[A-Za-z_]\w*\.(?:h|cpp))\b)");
    std::vector<StalePath> out;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            int line = 0;
            for (std::string text; std::getline(in, text);) {
                ++line;
                const size_t comment = commentStart(text);
                if (comment == std::string::npos) continue;
                const std::string said = text.substr(comment);
                for (std::sregex_iterator m(said.begin(), said.end(), kPath), end; m != end; ++m) {
                    const std::string path = (*m)[1];
                    if (fs::exists(root / path) || fs::exists(root / "Classes" / path) ||
                        fs::exists(entry.path().parent_path() / path)) {
                        continue;
                    }
                    out.push_back(StalePath{fs::relative(entry.path(), root).generic_string(), line, path});
                }
            }
        }
    }
    return out;
}
