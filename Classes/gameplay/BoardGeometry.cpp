#include "gameplay/BoardGeometry.h"

#include "widgets/LayoutGrid.h"

int32_t g_lTileLen = 64;

namespace {

constexpr int kCellsAcross = 10;
// Absolute offsets in points (not scaled with the display).
constexpr int kCentreOffset = 32;
constexpr int kStandOffset = 48;

}  // namespace

int32_t computeTileLen(float fWidth) {
    return static_cast<int32_t>(getGlidPos(fWidth, kCellsAcross, 1) - getGlidPos(fWidth, kCellsAcross, 0));
}

eng::Vec2 getPosEx(float fWidth, int32_t x, int32_t y) {
    return eng::Vec2(getGlidPos(fWidth, kCellsAcross, x) + kCentreOffset - g_lTileLen,
                     getGlidPos(fWidth, kCellsAcross, y) + kStandOffset - g_lTileLen);
}

eng::Vec2 getPosEx2(float fWidth, int32_t x, int32_t y) {
    return eng::Vec2(getGlidPos(fWidth, kCellsAcross, x) + kCentreOffset - g_lTileLen,
                     getGlidPos(fWidth, kCellsAcross, y) + kCentreOffset - g_lTileLen);
}
