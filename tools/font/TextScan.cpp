/*
 * Gathers the set of code points used by the texts a scan list names. Each list line is split into
 * words, resolved against root and handed to scanFile, once for a file entry or once per matching
 * file for a dir entry. scanFile reads the bytes, decodes them and merges the result into the
 * shared chars set. Problems go into the caller's error and warning lists and the scan carries on,
 * so one run reports them together.
 */
#include "tools/font/TextScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fontbake {

namespace fs = std::filesystem;

std::vector<char32_t> decodeUtf8(const std::string& bytes, std::vector<size_t>* badOffsets) {
    std::vector<char32_t> out;
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        // cp collects the payload bits, six per continuation byte; minimum is the smallest value
        // that needs a sequence of this length. E3 81 82 starts with cp = 3, then becomes 0xC1 and
        // finally 0x3042.
        char32_t cp = 0, minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            extra = -1;
        }
        // extra is -1 for a stray continuation byte or an impossible lead, so those go straight to
        // the error branch.
        bool ok = extra > 0;
        if (ok) {
            for (int k = 1; k <= extra; ++k) {
                if (i + k >= n) { ok = false; break; }
                const unsigned char c = static_cast<unsigned char>(bytes[i + k]);
                if ((c & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (c & 0x3F);
            }
        }
        // Rejects overlong forms through minimum: C0 80 decodes to 0, which is below 0x80.
        // Surrogates are rejected too, as UTF-8 may not carry them.
        if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            if (badOffsets) badOffsets->push_back(i);
            // Steps over one byte rather than the whole claimed length, so a good character after
            // a broken sequence survives: E3 81 41 records two bad offsets and still yields 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    return true;
}

void scanFile(const fs::path& path, const std::string& shownName, std::set<char32_t>& chars,
              std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        errors.push_back(shownName + ": cannot read the file");
        return;
    }
    std::vector<size_t> bad;
    for (char32_t cp : decodeUtf8(bytes, &bad)) chars.insert(cp);
    // One warning per file, with a count and the first offset, keeps a file in another encoding
    // from flooding the output.
    if (!bad.empty())
        warnings.push_back(shownName + ": " + std::to_string(bad.size()) + " bytes that are not UTF-8, first at offset " +
                         std::to_string(bad.front()));
}

}  // namespace

bool scanTextSources(const std::string& root, const std::string& scanListPath, std::set<char32_t>& chars,
                     std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    // The caller may pass a list that already holds errors, so success is judged by growth, not by
    // emptiness.
    const size_t errorsBefore = errors.size();
    std::ifstream list(scanListPath);
    if (!list) {
        errors.push_back(scanListPath + ": cannot read the scan list");
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(list, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind;
        // Extraction skips leading blanks, so an indented '#' also starts a comment. Words end at
        // whitespace, which means a path in the list cannot contain spaces.
        if (!(words >> kind) || kind[0] == '#') continue;
        const std::string where = scanListPath + ":" + std::to_string(lineNo);
        std::string rel;
        if (!(words >> rel)) {
            errors.push_back(where + ": a path is missing");
            continue;
        }
        const fs::path path = fs::path(root) / rel;
        if (kind == "file") {
            scanFile(path, rel, chars, errors, warnings);
        } else if (kind == "dir") {
            std::vector<std::string> extensions;
            for (std::string ext; words >> ext;) extensions.push_back(ext);
            if (extensions.empty()) {
                errors.push_back(where + ": no file extensions given");
                continue;
            }
            std::error_code ec;
            if (!fs::is_directory(path, ec)) continue;
            // The error_code overloads report a failed step through ec instead of throwing; the
            // loop then ends and the message is added after it.
            for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                const std::string ext = it->path().extension().string();
                // extension() includes the dot and the comparison is exact, so the list must say
                // ".txt", not "txt", in the same letter case as the file.
                if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
                scanFile(it->path(), fs::relative(it->path(), root, ec).generic_string(), chars, errors, warnings);
            }
            if (ec) errors.push_back(where + ": cannot walk " + rel + ": " + ec.message());
        } else {
            errors.push_back(where + ": unknown entry \"" + kind + "\" (expected dir or file)");
        }
    }
    return errors.size() == errorsBefore;
}

}  // namespace fontbake
