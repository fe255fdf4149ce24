// A development stage for the gameplay tests: a SceneGame on a fixture map
// with the hero, rocks, coins and the goal placed where a test asks, and
// counters of the result hooks so tests can see when a stage was won or lost.
#pragma once

#include <string>
#include <vector>

#include "gameplay/SceneGame.h"

namespace eng {
class Scene;
}

struct DevStageSetup {
    std::string ssMapFile;            // empty: the general fixture map dev.tmx
    PosEx posHero{5, 5};
    int32_t lDir = kDirRight;
    std::vector<PosEx> aryRock;
    std::vector<PosEx> aryCoin;
    PosEx posGoal{9, 9};
};

// The fixture maps.
std::string devMapPath();    // 11 x 11 with walls (4,5) (6,8) and pits (8,3) (2,7) (7,5) inside a wall ring
std::string crossMapPath();  // floor 2..8 x 2..8, walls (5,5) (3,6), pits (7,3) (4,7)

class SceneGameDev : public SceneGame {
public:
    // The stage inside a new scene; out receives the stage layer. Null when
    // the set-up fails.
    static eng::Scene* createScene(const DevStageSetup& setup, SceneGameDev** out);

    explicit SceneGameDev(const DevStageSetup& setup) : m_setup(setup) {}
    bool init() override;

    // The result presentations belong to the stages; the development stage
    // only counts that they were asked for, and shows the base loss
    // presentation when a test asks for it.
    void effectComplete() override { ++m_lCompleteCount; }
    void effectGameOver() override {
        ++m_lGameOverCount;
        if (m_bShowGameOver) SceneGame::effectGameOver();
    }
    void eventComplete() override { ++m_lEventCompleteCount; }

    int m_lCompleteCount = 0;
    int m_lGameOverCount = 0;
    int m_lEventCompleteCount = 0;
    bool m_bShowGameOver = false;

private:
    DevStageSetup m_setup;
};
