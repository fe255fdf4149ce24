/*
 * Builds the frame list as one string from items that already have their packed positions. Names
 * are sorted and escaped, and rectangles and sizes are written in brace notation by rectText and
 * sizeText. The texture's size and file name follow in the metadata block.
 */
#include "tools/atlas/PlistWriter.h"

#include <algorithm>

namespace art {
namespace {

// Covers the characters that matter in element text. Quotes pass through unchanged, so the result
// is not meant for attribute values.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

// For example, x 2, y 4, width 16 and height 8 give "{{2,4},{16,8}}".
std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "}," + sizeText(w, h) + "}";
}

}  // namespace

std::string writeFramePlist(const std::vector<PackItem>& frames, const std::string& textureFile,
                            int textureWidth, int textureHeight) {
    std::vector<const PackItem*> sorted;
    for (const PackItem& f : frames) sorted.push_back(&f);
    // Sorting pointers leaves the caller's vector in its own order and avoids copying items.
    std::sort(sorted.begin(), sorted.end(), [](const PackItem* a, const PackItem* b) { return a->name < b->name; });

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<plist version=\"1.0\">\n<dict>\n";
    out += "    <key>frames</key>\n    <dict>\n";
    for (const PackItem* f : sorted) {
        out += "        <key>" + escapeXml(f->name) + "</key>\n";
        out += "        <dict>\n";
        out += "            <key>frame</key>\n            <string>" + rectText(f->x, f->y, f->width, f->height) + "</string>\n";
        out += "            <key>offset</key>\n            <string>{0,0}</string>\n";
        out += "            <key>rotated</key>\n            <false/>\n";
        // Frames are untrimmed, so this rectangle starts at 0,0 and spans the whole frame, in
        // keeping with the zero offset above.
        out += "            <key>sourceColorRect</key>\n            <string>" + rectText(0, 0, f->width, f->height) + "</string>\n";
        out += "            <key>sourceSize</key>\n            <string>" + sizeText(f->width, f->height) + "</string>\n";
        out += "        </dict>\n";
    }
    out += "    </dict>\n";
    out += "    <key>metadata</key>\n    <dict>\n";
    out += "        <key>format</key>\n        <integer>2</integer>\n";
    out += "        <key>size</key>\n        <string>" + sizeText(textureWidth, textureHeight) + "</string>\n";
    out += "        <key>textureFileName</key>\n        <string>" + escapeXml(textureFile) + "</string>\n";
    out += "    </dict>\n</dict>\n</plist>\n";
    return out;
}

}  // namespace art
