#include "DeclarationLayers.h"

#include <fstream>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

struct Declared {
    std::string file;
    int layer = 0;
};

struct SourceFile {
    std::string rel;
    int layer = -1;
    bool header = false;
    std::vector<std::string> lines;
};

// The statement that starts at line i, joined up to its first ';' or '{'
// (at most a few lines: a long parameter list wraps).
std::string statementAt(const std::vector<std::string>& lines, size_t i) {
    std::string text;
    for (size_t k = i; k < lines.size() && k < i + 8; ++k) {
        text += lines[k] + " ";
        if (lines[k].find_first_of(";{") != std::string::npos) break;
    }
    return text;
}

bool endsAsDeclaration(const std::string& statement) {
    const size_t semi = statement.find(';');
    const size_t brace = statement.find('{');
    return semi != std::string::npos && (brace == std::string::npos || semi < brace);
}

// A line at file scope that can begin a declaration or definition.
bool isFileScopeStart(const std::string& line) {
    if (line.empty() || std::isspace(static_cast<unsigned char>(line[0]))) return false;
    static const char* const kSkip[] = {"#", "//", "/*", "*", "}", "{", "namespace", "using", "typedef", "template",
                                        "enum", "static_assert", "friend", "return", "public", "private",
                                        "protected"};
    for (const char* prefix : kSkip) {
        if (line.rfind(prefix, 0) == 0) return false;
    }
    return true;
}

std::vector<SourceFile> readGame(const fs::path& root, const std::vector<std::string>& layers) {
    std::vector<SourceFile> files;
    const fs::path classes = root / "Classes";
    if (!fs::is_directory(classes)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(classes)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        SourceFile file;
        file.rel = fs::relative(entry.path(), root).generic_string();
        const std::string inClasses = file.rel.substr(std::string("Classes/").size());
        const std::string folder = inClasses.substr(0, inClasses.find('/'));
        for (size_t k = 0; k < layers.size(); ++k) {
            if (layers[k] == folder) file.layer = static_cast<int>(k);
        }
        if (file.layer < 0) continue;  // no layer: the include check names it
        file.header = ext == ".h";
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) file.lines.push_back(text);
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

std::vector<DeclarationViolation> findDeclarationViolations(const fs::path& root,
                                                            const std::vector<std::string>& layers) {
    const std::vector<SourceFile> files = readGame(root, layers);

    // What the headers declare at file scope.
    static const std::regex kClass(R"(^(?:class|struct)\s+(\w+)\b[^;]*$)");
    static const std::regex kExtern(R"(^extern\s+[^;(]*?\b(\w+)\s*;)");
    static const std::regex kFunction(R"(^[\w:<>,*&\s]*?\b(\w+)\s*\()");
    std::map<std::string, Declared> classes;
    std::map<std::string, Declared> names;
    for (const SourceFile& file : files) {
        if (!file.header) continue;
        for (size_t i = 0; i < file.lines.size(); ++i) {
            const std::string& line = file.lines[i];
            std::smatch m;
            if (std::regex_search(line, m, kClass)) {
                classes.emplace(m[1], Declared{file.rel, file.layer});
                continue;
            }
            if (!isFileScopeStart(line) || line.rfind("inline", 0) == 0) continue;
            const std::string statement = statementAt(file.lines, i);
            if (!endsAsDeclaration(statement)) continue;
            if (std::regex_search(statement, m, kExtern) || std::regex_search(statement, m, kFunction)) {
                names.emplace(m[1], Declared{file.rel, file.layer});
            }
        }
    }

    // What the source files define at file scope, outside unnamed namespaces.
    static const std::regex kMember(R"(^[\w:<>,*&\s]*?\b(\w+)::(~?\w+)\s*\()");
    static const std::regex kVariable(R"(^[\w:<>,*&\s]*?\b(\w+)\s*(?:=[^=]|;|\{))");
    std::vector<DeclarationViolation> out;
    for (const SourceFile& file : files) {
        if (file.header) continue;
        int unnamedDepth = 0;
        for (size_t i = 0; i < file.lines.size(); ++i) {
            const std::string& line = file.lines[i];
            if (line.rfind("namespace {", 0) == 0) ++unnamedDepth;
            if (line.rfind("}  // namespace", 0) == 0 && unnamedDepth > 0) --unnamedDepth;
            if (unnamedDepth > 0 || !isFileScopeStart(line) || line.rfind("static ", 0) == 0) continue;
            const std::string statement = statementAt(file.lines, i);
            std::smatch m;
            std::string name;
            const Declared* declared = nullptr;
            if (std::regex_search(statement, m, kMember)) {
                const auto it = classes.find(m[1]);
                if (it == classes.end()) continue;
                name = std::string(m[1]) + "::" + std::string(m[2]);
                declared = &it->second;
            } else if (std::regex_search(statement, m, kFunction) && !endsAsDeclaration(statement)) {
                const auto it = names.find(m[1]);
                if (it == names.end()) continue;
                name = m[1];
                declared = &it->second;
            } else if (std::regex_search(statement, m, kVariable)) {
                const auto it = names.find(m[1]);
                if (it == names.end()) continue;
                name = m[1];
                declared = &it->second;
            } else {
                continue;
            }
            if (file.layer > declared->layer) {
                out.push_back(DeclarationViolation{name, declared->file, file.rel, static_cast<int>(i) + 1});
            }
        }
    }
    return out;
}
