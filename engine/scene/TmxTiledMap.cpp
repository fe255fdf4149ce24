#include "engine/scene/TmxTiledMap.h"

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TmxData.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace eng {
namespace {

// Pixel sizes the scene works with. The file's numbers are whatever it says,
// so sizes and sums are worked out in 64 bits and a map whose pixels do not
// fit this is refused when it is made.
constexpr long long kMaxScenePixels = 1LL << 24;

bool inPixelRange(long long v) { return v >= 0 && v <= kMaxScenePixels; }

// Why the map's sizes do not fit the scene, or "" when they do.
std::string sceneSizeProblem(const TmxMapData& map) {
    if (!inPixelRange(static_cast<long long>(map.width) * map.tileWidth) ||
        !inPixelRange(static_cast<long long>(map.height) * map.tileHeight)) {
        return "map size out of range";
    }
    for (const TmxLayer& layer : map.layers) {
        if (!inPixelRange(static_cast<long long>(layer.height) * map.tileHeight)) return "layer size out of range";
    }
    for (const TmxTileset& set : map.tilesets) {
        const long long strideX = static_cast<long long>(set.tileWidth) + set.spacing;
        const long long strideY = static_cast<long long>(set.tileHeight) + set.spacing;
        if (!inPixelRange(set.tileWidth) || !inPixelRange(set.tileHeight) || !inPixelRange(set.spacing) ||
            !inPixelRange(set.margin) || !inPixelRange(strideX) || !inPixelRange(strideY)) {
            return "tile set '" + set.name + "' sizes out of range";
        }
    }
    return "";
}

}  // namespace

// --- TMXLayer ---------------------------------------------------------------

TMXLayer::TMXLayer(std::shared_ptr<const TmxMapData> map, size_t layerIndex)
    : map_(std::move(map)), layerIndex_(layerIndex) {
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(static_cast<float>(static_cast<long long>(map_->width) * map_->tileWidth),
                        static_cast<float>(static_cast<long long>(map_->height) * map_->tileHeight)));
    setVisible(layer().visible);
    setOpacity(static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, layer().opacity)) * 255.0f)));
    for (const TmxTileset& set : map_->tilesets) {
        Texture* texture = set.imageSource.empty()
                               ? nullptr
                               : Director::getInstance()->getTextureCache()->addImage(set.imageSource);
        if (texture) {
            texture->retain();
            if (set.transparentColor >= 0) texture->setColorKey(set.transparentColor);
        }
        textures_.push_back(texture);
    }
    buildTiles();
}

TMXLayer::~TMXLayer() {
    for (Texture* t : textures_) {
        if (t) t->release();
    }
}

// The reference points into map_, which the shared_ptr keeps alive. The index is not checked here,
// so the creator must pass one below layers.size(), as the TMXTiledMap constructor does.
const TmxLayer& TMXLayer::layer() const { return map_->layers[layerIndex_]; }
const std::string& TMXLayer::getLayerName() const { return layer().name; }
Size TMXLayer::getLayerSize() const {
    return Size(static_cast<float>(layer().width), static_cast<float>(layer().height));
}

// The casts drop the fraction: (2.9, 3.2) reads column 2, row 3.
uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const {
    return layer().getGid(static_cast<int>(tileCoordinate.x), static_cast<int>(tileCoordinate.y));
}

// Takes the first texture that loaded among the map's tile sets, whether or not this layer has
// tiles from it.
Texture* TMXLayer::getTexture() const {
    for (Texture* t : textures_) {
        if (t) return t;
    }
    return nullptr;
}

void TMXLayer::setAliasTexParameters() {
    noteChange();
    for (Texture* t : textures_) {
        if (t) t->setAliasTexParameters();
    }
}

void TMXLayer::buildTiles() {
    const TmxLayer& data = layer();
    const float mapTileH = static_cast<float>(map_->tileHeight);
    const float mapTileW = static_cast<float>(map_->tileWidth);
    for (int row = 0; row < data.height; ++row) {
        for (int col = 0; col < data.width; ++col) {
            const uint32_t raw = data.getRawGid(col, row);
            const uint32_t gid = tmxGidWithoutFlips(raw);
            if (gid == 0) continue;
            const TmxTileset* set = map_->findTilesetForGid(gid);
            if (!set || set->columns <= 0 || set->imageWidth <= 0 || set->imageHeight <= 0) continue;
            const size_t setIndex = static_cast<size_t>(set - map_->tilesets.data());
            const uint32_t id = gid - set->firstGid;
            // In 64 bits: a tile far down a set of huge columns lies past any
            // picture, and is then simply not drawn.
            const long long col0 = id % static_cast<uint32_t>(set->columns);
            const long long row0 = id / static_cast<uint32_t>(set->columns);
            const long long sx = set->margin + col0 * (static_cast<long long>(set->tileWidth) + set->spacing);
            const long long sy = set->margin + row0 * (static_cast<long long>(set->tileHeight) + set->spacing);
            if (sx > set->imageWidth || sy > set->imageHeight) continue;
            const float iw = static_cast<float>(set->imageWidth);
            const float ih = static_cast<float>(set->imageHeight);
            Tile tile;
            tile.tileset = setIndex;
            // Tiles stand on the bottom of their cell (larger tiles reach up).
            const float x = static_cast<float>(col) * mapTileW + data.offset.x + set->tileOffset.x;
            const float y = static_cast<float>(data.height - 1 - row) * mapTileH - data.offset.y - set->tileOffset.y;
            tile.quad = Rect(x, y, static_cast<float>(set->tileWidth), static_cast<float>(set->tileHeight));
            float u0 = static_cast<float>(sx) / iw, u1 = static_cast<float>(sx + set->tileWidth) / iw;
            float v0 = static_cast<float>(sy) / ih, v1 = static_cast<float>(sy + set->tileHeight) / ih;
            // Corners: top-left, top-right, bottom-left, bottom-right.
            float u[4] = {u0, u1, u0, u1};
            float v[4] = {v0, v0, v1, v1};
            if (raw & kTmxFlipDiagonal) {  // transpose: swap top-right and bottom-left
                std::swap(u[1], u[2]);
                std::swap(v[1], v[2]);
            }
            if (raw & kTmxFlipHorizontal) {
                std::swap(u[0], u[1]); std::swap(v[0], v[1]);
                std::swap(u[2], u[3]); std::swap(v[2], v[3]);
            }
            if (raw & kTmxFlipVertical) {
                std::swap(u[0], u[2]); std::swap(v[0], v[2]);
                std::swap(u[1], u[3]); std::swap(v[1], v[3]);
            }
            std::copy(u, u + 4, tile.u);
            std::copy(v, v + 4, tile.v);
            tiles_.push_back(tile);
        }
    }
}

void TMXLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    const Color4B color = displayedColor(opacity);
    // One pass per tile set gives at most one draw call per texture. Where tiles of different sets
    // overlap, the later set is therefore on top, whatever their cells.
    for (size_t set = 0; set < textures_.size(); ++set) {
        Texture* texture = textures_[set];
        if (!texture) continue;
        scratch_.clear();
        for (const Tile& t : tiles_) {
            if (t.tileset != set) continue;
            // The top corners use getMaxY() because y goes up here, whereas v[0] and v[1] hold the
            // upper edge of the picture.
            const Vec2 tl = nodeToWorld.apply({t.quad.getMinX(), t.quad.getMaxY()});
            const Vec2 tr = nodeToWorld.apply({t.quad.getMaxX(), t.quad.getMaxY()});
            const Vec2 bl = nodeToWorld.apply({t.quad.getMinX(), t.quad.getMinY()});
            const Vec2 br = nodeToWorld.apply({t.quad.getMaxX(), t.quad.getMinY()});
            const Vertex vtl{tl.x, tl.y, t.u[0], t.v[0], color};
            const Vertex vtr{tr.x, tr.y, t.u[1], t.v[1], color};
            const Vertex vbl{bl.x, bl.y, t.u[2], t.v[2], color};
            const Vertex vbr{br.x, br.y, t.u[3], t.v[3], color};
            scratch_.insert(scratch_.end(), {vtl, vbl, vtr, vtr, vbl, vbr});
        }
        if (!scratch_.empty()) renderer.drawTriangles(texture, scratch_.data(), scratch_.size());
    }
}

// --- TMXTiledMap ------------------------------------------------------------

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
    const std::string path = Director::getInstance()->getFileUtils()->fullPathForFilename(file);
    if (path.empty()) {
        debugLog("tmx: \"%s\": file not found", file.c_str());
        return nullptr;
    }
    std::optional<TmxMapData> data = loadTmx(path);
    if (!data) return nullptr;
    return createWithData(std::move(*data), file);
}

TMXTiledMap* TMXTiledMap::createWithData(TmxMapData data, const std::string& name) {
    const std::string problem = sceneSizeProblem(data);
    if (!problem.empty()) {
        debugLog("tmx: \"%s\": %s", name.c_str(), problem.c_str());
        return nullptr;
    }
    return makeAutoreleased<TMXTiledMap>(std::make_shared<TmxMapData>(std::move(data)));
}

TMXTiledMap::TMXTiledMap(std::shared_ptr<const TmxMapData> map) : map_(std::move(map)) {
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(static_cast<float>(static_cast<long long>(map_->width) * map_->tileWidth),
                        static_cast<float>(static_cast<long long>(map_->height) * map_->tileHeight)));
    for (size_t i = 0; i < map_->layers.size(); ++i) {
        auto* layer = new TMXLayer(map_, i);
        addChild(layer, static_cast<int>(i));
        layer->release();
        layers_.push_back(layer);
    }
}

// When several layers have the same name, the first in file order is returned.
TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (TMXLayer* layer : layers_) {
        if (layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

Size TMXTiledMap::getMapSize() const { return Size(static_cast<float>(map_->width), static_cast<float>(map_->height)); }
Size TMXTiledMap::getTileSize() const {
    return Size(static_cast<float>(map_->tileWidth), static_cast<float>(map_->tileHeight));
}

}  // namespace eng
