#include "BoardFixture.h"

TileLayers makeLayers(const std::vector<std::string>& rows, bool withPitfall) {
    TileLayers layers;
    layers.lHeight = static_cast<int32_t>(rows.size());
    layers.lWidth = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    std::vector<uint32_t> collision;
    std::vector<uint32_t> pitfall;
    std::vector<uint32_t> decor;
    for (const std::string& row : rows) {
        for (char c : row) {
            collision.push_back(c == '#' ? 0u : 7u);
            pitfall.push_back(c == 'O' ? 12u : 0u);
            decor.push_back(3u);
        }
    }
    layers.setLayer(kLayerCollision, collision);
    if (withPitfall) {
        layers.setLayer(kLayerPitfall, pitfall);
    }
    layers.setLayer("Decoration", decor);
    return layers;
}

TileLayers openBoard(const std::vector<PosEx>& walls, const std::vector<PosEx>& pits) {
    std::vector<std::string> rows(11, std::string(11, '.'));
    for (const PosEx& p : walls) {
        rows[static_cast<size_t>(10 - p.y)][static_cast<size_t>(p.x)] = '#';
    }
    for (const PosEx& p : pits) {
        rows[static_cast<size_t>(10 - p.y)][static_cast<size_t>(p.x)] = 'O';
    }
    return makeLayers(rows);
}

BoardState makeState(PosEx hero, int32_t lDir) {
    BoardState state;
    state.posYB = hero;
    state.lDir = lDir;
    state.posGoal = PosEx(0, 0);
    return state;
}

void addObject(BoardState& state, PosEx pos, int32_t lKind) {
    ObjectEx obj;
    obj.pos = pos;
    obj.lKind = lKind;
    state.mapObject[pos] = obj;
}

void addCoin(BoardState& state, PosEx pos) {
    ObjectEx coin;
    coin.pos = pos;
    state.mapCoin[pos] = coin;
}

LogCapture::LogCapture() {
    m_previous = eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    eng::setLogSink(m_previous);
}
