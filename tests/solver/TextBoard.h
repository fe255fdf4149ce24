// The solver tests' boards drawn as text: eleven rows, top row first, '#'
// wall, '.' floor, 'o' pit.
#pragma once

#include <string>
#include <vector>

#include "rules/TileLayers.h"

inline TileLayers layersOf(const std::vector<std::string>& rows) {
    TileLayers layers;
    layers.lWidth = 11;
    layers.lHeight = 11;
    std::vector<uint32_t> collision, pit;
    for (const std::string& row : rows) {
        for (char c : row) {
            collision.push_back(c == '#' ? 0u : 1u);
            pit.push_back(c == 'o' ? 17u : 0u);
        }
    }
    layers.setLayer(kLayerCollision, collision);
    layers.setLayer(kLayerPitfall, pit);
    return layers;
}
