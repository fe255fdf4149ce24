#include "rules/TileLayers.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

constexpr int32_t kTopRow = 10;  // board row 10 is map row 0

}  // namespace

void TileLayers::setLayer(const std::string& name, std::vector<uint32_t> gids) {
    for (uint32_t& gid : gids) {
        gid &= ~kGidFlipBits;
    }
    mapLayer[name] = std::move(gids);
}

uint32_t getGID(const TileLayers& layers, const PosEx& pos, const char* layer, bool bLog) {
    const int32_t row = kTopRow - pos.y;
    if (pos.x < 0 || pos.x >= layers.lWidth || row < 0 || row >= layers.lHeight || layer == nullptr) {
        return 0;
    }
    const auto it = layers.mapLayer.find(layer);
    if (it == layers.mapLayer.end()) {
        return 0;
    }
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(layers.lWidth) + static_cast<size_t>(pos.x);
    const uint32_t gid = index < it->second.size() ? (it->second[index] & ~kGidFlipBits) : 0;
    if (bLog) {
        eng::debugLog("MAP(%2d,%2d)=%3d", pos.x, row, static_cast<int>(gid));
    }
    return gid;
}
