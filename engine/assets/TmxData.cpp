#include "engine/assets/TmxData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <pugixml.hpp>

#include "engine/assets/Compression.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PathText.h"
#include "engine/assets/PngInfo.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// A layer larger than this is not a tile map of this game; refusing it keeps
// hostile sizes from claiming memory before the data is even checked.
constexpr long long kMaxLayerTiles = 1LL << 24;
// Groups nest; deeper than this is refused rather than recursed into.
constexpr int kMaxGroupDepth = 32;

// Carried by reference through the readers. An empty reason means that nothing has failed yet.
struct LoadError {
    int line = 0;
    std::string reason;
};

// Keeps the first failure, the one nearest the cause, and ignores later ones. The result is always
// false, so a reader can record the error and leave in one statement.
bool fail(LoadError& error, int line, std::string reason) {
    if (error.reason.empty()) {
        error.line = line;
        error.reason = std::move(reason);
    }
    return false;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Strict decimal GID: digits only, at most 2^32 - 1.
bool parseGid(const char* begin, const char* end, uint32_t& out) {
    while (begin < end && isSpace(*begin)) ++begin;
    while (end > begin && isSpace(end[-1])) --end;
    // Nothing but spaces is a failure, not GID 0; callers decide whether an empty token is
    // allowed.
    if (begin == end) {
        return false;
    }
    uint64_t value = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        // Testing after each digit keeps value far below the 64-bit limit however long the text
        // is. 4294967295 passes and 4294967296 fails.
        if (value > 0xFFFFFFFFull) {
            return false;
        }
    }
    out = static_cast<uint32_t>(value);
    return true;
}

void readProperties(const pugi::xml_node& owner, TmxProperties& out) {
    for (const pugi::xml_node& property : owner.child("properties").children("property")) {
        const pugi::xml_attribute value = property.attribute("value");
        // A value attribute wins even when it is empty; the element's text is used only when the
        // attribute is absent. A repeated name keeps its last value.
        out[property.attribute("name").value()] = value ? value.value() : property.text().get();
    }
}

bool readTilesetBody(const pugi::xml_node& node, const std::string& folder, TmxTileset& tileset) {
    tileset.name = node.attribute("name").value();
    tileset.tileWidth = node.attribute("tilewidth").as_int(0);
    tileset.tileHeight = node.attribute("tileheight").as_int(0);
    tileset.spacing = node.attribute("spacing").as_int(0);
    tileset.margin = node.attribute("margin").as_int(0);
    tileset.columns = node.attribute("columns").as_int(0);
    tileset.tileCount = node.attribute("tilecount").as_int(0);
    readProperties(node, tileset.properties);
    const pugi::xml_node offset = node.child("tileoffset");
    tileset.tileOffset = Vec2(offset.attribute("x").as_float(0), offset.attribute("y").as_float(0));

    const pugi::xml_node image = node.child("image");
    if (image) {
        std::string trans = image.attribute("trans").value();
        if (!trans.empty() && trans[0] == '#') trans.erase(0, 1);
        char* end = nullptr;
        const long key = trans.size() == 6 ? std::strtol(trans.c_str(), &end, 16) : -1;
        if (key >= 0 && end && *end == '\0') tileset.transparentColor = static_cast<int32_t>(key);
        const std::string source = image.attribute("source").value();
        tileset.imageSource = source.empty() ? "" : joinPath(folder, source);
        tileset.imageWidth = image.attribute("width").as_int(0);
        tileset.imageHeight = image.attribute("height").as_int(0);
        if ((tileset.imageWidth <= 0 || tileset.imageHeight <= 0) && !tileset.imageSource.empty()) {
            int w = 0;
            int h = 0;
            if (readPngSize(tileset.imageSource, w, h)) {
                tileset.imageWidth = w;
                tileset.imageHeight = h;
            }
        }
    }
    // Older files leave out columns and tilecount; they follow from the
    // picture. Worked in 64 bits: the attributes are whatever the file says.
    const long long strideX = static_cast<long long>(tileset.tileWidth) + tileset.spacing;
    const long long strideY = static_cast<long long>(tileset.tileHeight) + tileset.spacing;
    const long long edges = 2LL * tileset.margin - tileset.spacing;
    if (tileset.columns <= 0 && strideX > 0 && tileset.imageWidth > 0) {
        tileset.columns = static_cast<int>(std::clamp((tileset.imageWidth - edges) / strideX, 0LL, 1LL << 24));
    }
    if (tileset.tileCount <= 0 && strideY > 0 && tileset.imageHeight > 0) {
        const long long rows = std::clamp((tileset.imageHeight - edges) / strideY, 0LL, 1LL << 24);
        tileset.tileCount = static_cast<int>(std::min<long long>(rows * tileset.columns, INT_MAX));
    }
    return true;
}

bool readTileset(const pugi::xml_node& node, const std::string& baseDir, TmxTileset& tileset, LoadError& error) {
    const pugi::xml_attribute firstGid = node.attribute("firstgid");
    if (!firstGid || firstGid.as_uint(0) == 0) {
        return fail(error, __LINE__, "tileset without a firstgid");
    }
    tileset.firstGid = firstGid.as_uint(0);

    const std::string source = node.attribute("source").value();
    if (source.empty()) {
        return readTilesetBody(node, baseDir, tileset);
    }
    tileset.source = joinPath(baseDir, source);
    Bytes bytes;
    std::string reason;
    if (!readFileBytes(tileset.source, FileKind::Tileset, bytes, reason)) {
        return fail(error, __LINE__, "the tileset " + tileset.source + " " + reason);
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        return fail(error, __LINE__, "tileset " + tileset.source + " is not XML (" + parsed.description() + ")");
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "tileset") != 0) {
        return fail(error, __LINE__, "tileset " + tileset.source + " has no <tileset> root");
    }
    return readTilesetBody(root, parentFolder(tileset.source), tileset);
}

// Splits at commas and appends at most count GIDs. Too few values are not noticed here; readLayer
// compares the total afterwards.
bool readCsv(const char* text, size_t count, std::vector<uint32_t>& gids, LoadError& error) {
    const char* at = text;
    const char* end = text + std::strlen(text);
    // The test includes end so that the empty token after a trailing comma is still visited. For
    // "1,2," the third round starts at end, finds no comma and is accepted because GIDs were
    // already read. Empty text and "1,,2" both fail.
    while (at <= end) {
        const char* comma = static_cast<const char*>(std::memchr(at, ',', static_cast<size_t>(end - at)));
        const char* tokenEnd = comma != nullptr ? comma : end;
        uint32_t gid = 0;
        if (!parseGid(at, tokenEnd, gid)) {
            // Only a trailing comma may leave an empty last token.
            const char* p = at;
            while (p < tokenEnd && isSpace(*p)) ++p;
            if (!(comma == nullptr && p == tokenEnd && !gids.empty())) {
                return fail(error, __LINE__, "bad CSV value in layer data");
            }
        } else {
            // Tested before the push, so the list never grows past the layer whatever the length
            // of the text.
            if (gids.size() == count) {
                return fail(error, __LINE__, "layer data longer than the layer");
            }
            gids.push_back(gid);
        }
        if (comma == nullptr) {
            break;
        }
        at = comma + 1;
    }
    return true;
}

// A tile without a gid attribute still adds a 0, as skipping it would shift all later cells. An
// attribute that is present but malformed is an error.
bool readXmlTiles(const pugi::xml_node& data, size_t count, std::vector<uint32_t>& gids, LoadError& error) {
    for (const pugi::xml_node& tile : data.children("tile")) {
        if (gids.size() == count) {
            return fail(error, __LINE__, "layer data longer than the layer");
        }
        uint32_t gid = 0;
        const pugi::xml_attribute attr = tile.attribute("gid");
        if (attr) {
            const char* value = attr.value();
            if (!parseGid(value, value + std::strlen(value), gid)) {
                return fail(error, __LINE__, "bad tile gid in layer data");
            }
        }
        gids.push_back(gid);
    }
    return true;
}

bool readBase64(const pugi::xml_node& data, const std::string& compression, size_t count,
                std::vector<uint32_t>& gids, LoadError& error) {
    const char* text = data.text().get();
    Bytes decoded;
    if (!decodeBase64(text, std::strlen(text), decoded)) {
        return fail(error, __LINE__, "bad base64 layer data");
    }
    // Each GID takes four bytes. readLayer has limited count to 2^24, so this is at most 64 MiB,
    // and the same figure is the bound given to the inflater.
    const size_t expectedBytes = count * 4;
    Bytes raw;
    if (compression.empty()) {
        raw = std::move(decoded);
    } else {
        const InflateResult inflated = inflateBounded(decoded, expectedBytes, raw);
        if (inflated == InflateResult::TooLarge) {
            return fail(error, __LINE__, "layer data longer than the layer");
        }
        if (inflated != InflateResult::Ok) {
            return fail(error, __LINE__, "corrupt " + compression + " layer data");
        }
    }
    // The loop below reads count * 4 bytes without further tests, so the size has to match exactly
    // here.
    if (raw.size() != expectedBytes) {
        return fail(error, __LINE__, "layer data has " + std::to_string(raw.size()) + " bytes, expected " +
                                         std::to_string(expectedBytes));
    }
    gids.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = raw.data() + i * 4;
        // GIDs are stored with the low byte first: 01 00 00 80 gives 0x80000001. The shifts make
        // this independent of the machine's byte order.
        gids[i] = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
    return true;
}

// What a group passes down to its layers and inner groups. The defaults for visible and opacity
// change nothing, which suits the top level, where there is no group.
struct Inherited {
    bool visible = true;
    float opacity = 1.0f;
    Vec2 offset;
};

Inherited combine(const Inherited& outer, const pugi::xml_node& node) {
    Inherited inner;
    inner.visible = outer.visible && node.attribute("visible").as_int(1) != 0;
    inner.opacity = outer.opacity * node.attribute("opacity").as_float(1.0f);
    inner.offset = outer.offset + Vec2(node.attribute("offsetx").as_float(0.0f), node.attribute("offsety").as_float(0.0f));
    return inner;
}

// Reads one layer with the effect of its groups already worked in. On success gids holds exactly
// width * height entries, row by row.
bool readLayer(const pugi::xml_node& node, const TmxMapData& map, const Inherited& outer, TmxLayer& layer,
               LoadError& error) {
    layer.name = node.attribute("name").value();
    // A layer without its own size takes the map's, so the map's size must be read before any
    // layer.
    layer.width = node.attribute("width").as_int(map.width);
    layer.height = node.attribute("height").as_int(map.height);
    const Inherited own = combine(outer, node);
    layer.visible = own.visible;
    layer.opacity = own.opacity;
    layer.offset = own.offset;
    readProperties(node, layer.properties);

    const std::string where = "layer '" + layer.name + "': ";
    // The product is formed in 64 bits, since two large ints could overflow. 4096 x 4096 is just
    // allowed; 5000 x 5000 is refused. The count and the byte sizes further on depend on this
    // limit.
    if (layer.width <= 0 || layer.height <= 0 ||
        static_cast<long long>(layer.width) * layer.height > kMaxLayerTiles) {
        return fail(error, __LINE__, where + "bad layer size");
    }
    const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);

    const pugi::xml_node data = node.child("data");
    if (!data) {
        return fail(error, __LINE__, where + "no layer data");
    }
    if (data.child("chunk")) {
        return fail(error, __LINE__, where + "chunked (infinite) layer data is not supported");
    }
    const std::string encoding = data.attribute("encoding").value();
    const std::string compression = data.attribute("compression").value();
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        return fail(error, __LINE__, where + "unknown compression '" + compression + "'");
    }
    // Only the base64 branch looks at compression, so a compressed csv or plain XML layer is
    // refused here instead of being read as if it were not compressed.
    if (!compression.empty() && encoding != "base64") {
        return fail(error, __LINE__, where + "compression '" + compression + "' without base64 encoding");
    }
    bool ok = false;
    if (encoding.empty()) {
        ok = readXmlTiles(data, count, layer.gids, error);
    } else if (encoding == "csv") {
        ok = readCsv(data.text().get(), count, layer.gids, error);
    } else if (encoding == "base64") {
        ok = readBase64(data, compression, count, layer.gids, error);
    } else {
        return fail(error, __LINE__, where + "unknown encoding '" + encoding + "'");
    }
    if (!ok) {
        // The decoders do not know which layer they work on, so its name is put in front here. The
        // failures reported directly in this function already carry it.
        error.reason = where + error.reason;
        return false;
    }
    // Catches csv and XML data that ended too early; base64 data has had its exact size checked
    // already.
    if (layer.gids.size() != count) {
        return fail(error, __LINE__, where + "layer data has " + std::to_string(layer.gids.size()) +
                                         " tiles, expected " + std::to_string(count));
    }
    return true;
}

void readObjectGroup(const pugi::xml_node& node, TmxObjectGroup& group) {
    group.name = node.attribute("name").value();
    readProperties(node, group.properties);
    for (const pugi::xml_node& child : node.children("object")) {
        TmxObject object;
        object.name = child.attribute("name").value();
        object.type = child.attribute("type") ? child.attribute("type").value() : child.attribute("class").value();
        object.x = child.attribute("x").as_float(0);
        object.y = child.attribute("y").as_float(0);
        object.width = child.attribute("width").as_float(0);
        object.height = child.attribute("height").as_float(0);
        object.gid = child.attribute("gid").as_uint(0);
        object.point = static_cast<bool>(child.child("point"));
        readProperties(child, object.properties);
        group.objects.push_back(std::move(object));
    }
}

bool readLayers(const pugi::xml_node& parent, const Inherited& outer, int depth, TmxMapData& map,
                LoadError& error) {
    if (depth > kMaxGroupDepth) {
        return fail(error, __LINE__, "layer groups nested too deeply");
    }
    for (const pugi::xml_node& child : parent.children()) {
        if (std::strcmp(child.name(), "layer") == 0) {
            TmxLayer layer;
            if (!readLayer(child, map, outer, layer, error)) {
                return false;
            }
            map.layers.push_back(std::move(layer));
        } else if (std::strcmp(child.name(), "objectgroup") == 0) {
            TmxObjectGroup group;
            readObjectGroup(child, group);
            map.objectGroups.push_back(std::move(group));
        } else if (std::strcmp(child.name(), "group") == 0) {
            if (!readLayers(child, combine(outer, child), depth + 1, map, error)) {
                return false;
            }
        }
    }
    return true;
}

// The size is read and checked first because layers fall back on it. On failure map may hold some
// tilesets and layers already, so the caller must throw it away.
bool readMap(const pugi::xml_node& root, const std::string& baseDir, TmxMapData& map, LoadError& error) {
    if (std::strcmp(root.name(), "map") != 0) {
        return fail(error, __LINE__, "root element is not <map>");
    }
    if (root.attribute("infinite").as_int(0) != 0) {
        return fail(error, __LINE__, "infinite maps are not supported");
    }
    map.orientation = root.attribute("orientation").value();
    map.width = root.attribute("width").as_int(0);
    map.height = root.attribute("height").as_int(0);
    map.tileWidth = root.attribute("tilewidth").as_int(0);
    map.tileHeight = root.attribute("tileheight").as_int(0);
    if (map.width <= 0 || map.height <= 0) {
        return fail(error, __LINE__, "bad map size");
    }
    readProperties(root, map.properties);
    for (const pugi::xml_node& node : root.children("tileset")) {
        TmxTileset tileset;
        if (!readTileset(node, baseDir, tileset, error)) {
            return false;
        }
        map.tilesets.push_back(std::move(tileset));
    }
    return readLayers(root, Inherited(), 0, map, error);
}

std::optional<TmxMapData> loadTmxBytes(const Bytes& data, const std::string& baseDir, const std::string& sourceName,
                                       std::string& reason) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data.data(), data.size());
    if (data.empty() || !parsed) {
        reason = std::string("not XML (") + (data.empty() ? "empty file" : parsed.description()) + ")";
        debugLog("%s: %d: %s: %s", "loadTmx", __LINE__, sourceName.c_str(), reason.c_str());
        return std::nullopt;
    }
    TmxMapData map;
    map.sourceName = sourceName;
    LoadError error;
    if (!readMap(doc.document_element(), baseDir, map, error)) {
        reason = error.reason;
        debugLog("%s: %d: %s: %s", "loadTmx", error.line, sourceName.c_str(), reason.c_str());
        return std::nullopt;
    }
    return map;
}

}  // namespace

uint32_t TmxLayer::getRawGid(int col, int row) const {
    if (!contains(col, row)) {
        return 0;
    }
    // Cells are stored row by row: with a width of 10, column 3 of row 2 is entry 23.
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
    // Covers a layer whose gids list is shorter than its size says; the reader does not produce
    // one, but the fields can be filled elsewhere.
    return index < gids.size() ? gids[index] : 0;
}

uint32_t TmxLayer::getGid(int col, int row) const {
    return tmxGidWithoutFlips(getRawGid(col, row));
}

// Returns the first layer of that name, including layers that came from groups. The pointer leads
// into layers, so adding or removing layers can invalidate it.
const TmxLayer* TmxMapData::findLayer(const std::string& name) const {
    for (const TmxLayer& layer : layers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

TmxLayer* TmxMapData::findLayer(const std::string& name) {
    // The cast to const selects the other overload; without it this function would call itself
    // forever. Removing const again is allowed because this object is not const.
    return const_cast<TmxLayer*>(static_cast<const TmxMapData&>(*this).findLayer(name));
}

// A missing layer, a cell outside it and an empty cell all give 0, so use findLayer to tell them
// apart.
uint32_t TmxMapData::getGid(const std::string& layerName, int col, int row) const {
    const TmxLayer* layer = findLayer(layerName);
    return layer != nullptr ? layer->getGid(col, row) : 0;
}

// Picks the set with the highest firstGid that is not above the id, so the sets may be in any
// order. With sets starting at 1 and 101, id 100 belongs to the first and 150 to the second. The
// set's tile count is not consulted, so an id past the end of the last set still returns that set.
const TmxTileset* TmxMapData::findTilesetForGid(uint32_t gid) const {
    const uint32_t id = tmxGidWithoutFlips(gid);
    const TmxTileset* best = nullptr;
    for (const TmxTileset& tileset : tilesets) {
        if (tileset.firstGid <= id && (best == nullptr || tileset.firstGid > best->firstGid)) {
            best = &tileset;
        }
    }
    return id == 0 ? nullptr : best;
}

std::optional<TmxMapData> loadTmx(const std::string& path) {
    std::string reason;
    return loadTmx(path, reason);
}

std::optional<TmxMapData> loadTmx(const std::string& path, std::string& reason) {
    Bytes data;
    reason = "cannot be read: no path";
    if (path.empty() || !readFileBytes(path, FileKind::Map, data, reason)) {
        reason = "the file " + reason;
        debugLog("%s: %d: %s: %s", "loadTmx", __LINE__, path.c_str(), reason.c_str());
        return std::nullopt;
    }
    return loadTmxBytes(data, parentFolder(path), path, reason);
}

std::optional<TmxMapData> loadTmx(const Bytes& data, const std::string& baseDir, const std::string& sourceName) {
    std::string reason;
    return loadTmxBytes(data, baseDir, sourceName, reason);
}

}  // namespace eng
