#include "IncludeLayers.h"

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp";
}

std::string firstPart(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Why the include is against the direction, or empty when it is fine.
// layers: each game folder's position in the direction; lower may not
// include higher.
std::string checkGameInclude(const std::map<std::string, int>& layers, const std::string& folder,
                             const std::string& include) {
    const auto from = layers.find(folder);
    if (from == layers.end()) return "the folder Classes/" + folder + " has no layer";
    const std::string target = firstPart(include);
    if (target.empty()) return "";  // a header of the same folder, by its bare name
    if (target == "engine") {
        if (folder != "rules" && folder != "solve") return "";
        if (include.rfind("engine/base/", 0) == 0 || include.rfind("engine/platform/", 0) == 0) return "";
        return "the " + folder + " include only engine/base and engine/platform";
    }
    const auto to = layers.find(target);
    if (to == layers.end()) return "Classes includes nothing outside the game and the engine";
    // The search links the rules alone, so the solver program needs no maps or stores.
    if (folder == "solve" && target != "rules" && target != "solve") return "the search includes only the rules";
    if (to->second > from->second) return folder + " is below " + target;
    return "";
}

std::string checkHostInclude(const std::string& include) {
    const std::string target = firstPart(include);
    if (target == "desktop" || target == "android") return "the host includes no one system's code";
    return "";
}

// The actions that act on nodes sit above the scene; the rest of engine/action
// (the base, the manager, composition, easing) and all of engine/input below.
bool isNodeAction(const std::string& rel) {
    for (const char* stem : {"IntervalActions", "InstantActions", "Animate"}) {
        const std::string prefix = std::string("engine/action/") + stem + ".";
        if (rel.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

std::string checkEngineInclude(const std::string& rel, const std::string& include) {
    const std::string target = firstPart(include);
    if (!target.empty() && target != "engine") return "the engine includes nothing of the game or the program";
    if (include.rfind("engine/scene/", 0) != 0) return "";
    if (rel.rfind("engine/input/", 0) == 0) return "input sits below the scene";
    if (rel.rfind("engine/action/", 0) == 0 && !isNodeAction(rel)) return "the action machinery sits below the scene";
    return "";
}

// The quoted path of a line `#include "path"` (spaces allowed around `#` and
// `include`), or "" for any other line.
std::string quotedInclude(const std::string& text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] != '#') return "";
    i = text.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || text.compare(i, 7, "include") != 0) return "";
    i = text.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || text[i] != '"') return "";
    const size_t end = text.find('"', i + 1);
    return end == std::string::npos ? "" : text.substr(i + 1, end - i - 1);
}

template <typename Check>
void scan(const fs::path& root, const fs::path& dir, Check check, std::vector<IncludeViolation>& out) {
    if (!fs::is_directory(dir)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            const std::string include = quotedInclude(text);
            if (include.empty()) continue;
            const std::string reason = check(rel, include);
            if (!reason.empty()) out.push_back(IncludeViolation{rel, line, include, reason});
        }
    }
}

}  // namespace

std::vector<IncludeViolation> findIncludeViolations(const fs::path& root, const std::vector<std::string>& layers) {
    std::map<std::string, int> position;
    for (size_t k = 0; k < layers.size(); ++k) position[layers[k]] = static_cast<int>(k);
    std::vector<IncludeViolation> out;
    scan(root, root / "Classes",
         [&position](const std::string& rel, const std::string& include) {
             // rel is Classes/<folder>/...; a file directly in Classes has no layer.
             const std::string inClasses = rel.substr(std::string("Classes/").size());
             return checkGameInclude(position, firstPart(inClasses), include);
         },
         out);
    scan(root, root / "engine",
         [](const std::string& rel, const std::string& include) { return checkEngineInclude(rel, include); }, out);
    scan(root, root / "host", [](const std::string&, const std::string& include) { return checkHostInclude(include); },
         out);
    return out;
}
