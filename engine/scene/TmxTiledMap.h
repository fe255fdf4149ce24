// A Tiled map as nodes: the map, and one child per tile layer in file order.
// Layers are found by name, answer the GID at a tile (column, row from the
// top) and can be hidden. A tile whose tile-set picture is missing is not
// drawn; the map still answers its queries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

struct TmxMapData;
struct TmxLayer;
class Texture;

class TMXLayer : public Node {
public:
    TMXLayer(std::shared_ptr<const TmxMapData> map, size_t layerIndex);
    ~TMXLayer() override;
    const char* getNodeKind() const override { return "maplayer"; }

    const std::string& getLayerName() const;
    // Map size in tiles.
    Size getLayerSize() const;
    // The GID at (column, row from the top), flip bits masked; 0 outside.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    // The texture of the layer's (first) tile set, or null.
    Texture* getTexture() const;
    void setAliasTexParameters();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    struct Tile {
        Rect quad;       // node space
        float u[4], v[4];  // tl, tr, bl, br
        size_t tileset;
    };
    void buildTiles();
    const TmxLayer& layer() const;

    std::shared_ptr<const TmxMapData> map_;
    size_t layerIndex_;
    std::vector<Texture*> textures_;  // by tile set, retained (null when missing)
    std::vector<Tile> tiles_;
    std::vector<Vertex> scratch_;
};

class TMXTiledMap : public Node {
public:
    // Null (with one log line naming the file and the reason) when the map
    // cannot be read.
    static TMXTiledMap* create(const std::string& file);
    // The same from a map already read; name names it in the log line. Null
    // when its pixel sizes do not fit the scene.
    static TMXTiledMap* createWithData(TmxMapData data, const std::string& name);
    const char* getNodeKind() const override { return "map"; }

    TMXLayer* getLayer(const std::string& name) const;
    const std::vector<TMXLayer*>& getLayers() const { return layers_; }
    Size getMapSize() const;
    Size getTileSize() const;
    const TmxMapData& getData() const { return *map_; }

    explicit TMXTiledMap(std::shared_ptr<const TmxMapData> map);

private:
    std::shared_ptr<const TmxMapData> map_;
    std::vector<TMXLayer*> layers_;  // children
};

}  // namespace eng
