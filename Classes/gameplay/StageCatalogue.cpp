#include "gameplay/StageCatalogue.h"

#include <cstdint>
#include <limits>

#include "engine/scene/Scene.h"
#include "gameplay/SceneGameStages.h"
#include "rules/StageDefs.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"

StageStart const g_aryStageStart[kStageCount] = {
    startStgFirst1,
    startStgFirst2,
    startStgFirst3,
    startStgCristalC,
    startStgCristal1,
    startStgCristal2,
    startStgCristalNaruto,
    startStgCristal3,
    startStgCristal4,
    startStgCristal5,
    startStgCristalMaze,
    startStgCristalToi,
    startStgCristalManji,
    startStgCristalTrash,
};

void fillStageTable(std::vector<_StageInfo>& table) {
    table.clear();
    table.reserve(kStageCount);
    for (int32_t n = 1; n <= kStageCount; ++n) table.push_back({g_aryStageStart[n - 1], stageDef(n)->ssId});
}

eng::Scene* startStgFirst1() { return SceneGameFirst1::createScene(); }
eng::Scene* startStgFirst2() { return SceneGameFirst2::createScene(); }
eng::Scene* startStgFirst3() { return SceneGameFirst3::createScene(); }
eng::Scene* startStgCristalC() { return SceneGameCristalC::createScene(); }
eng::Scene* startStgCristal1() { return SceneGameCristal1::createScene(); }
eng::Scene* startStgCristal2() { return SceneGameCristal2::createScene(); }
eng::Scene* startStgCristalNaruto() { return SceneGameCristalNaruto::createScene(); }
eng::Scene* startStgCristal3() { return SceneGameCristal3::createScene(); }
eng::Scene* startStgCristal4() { return SceneGameCristal4::createScene(); }
eng::Scene* startStgCristal5() { return SceneGameCristal5::createScene(); }
eng::Scene* startStgCristalMaze() { return SceneGameCristalMaze::createScene(); }
eng::Scene* startStgCristalToi() { return SceneGameCristalToi::createScene(); }
eng::Scene* startStgCristalManji() { return SceneGameCristalManji::createScene(); }
eng::Scene* startStgCristalTrash() { return SceneGameCristalTrash::createScene(); }

void changeSceneGame(int n) {
    if (!g_pApp) return;
    g_pApp->m_stgNo = n;
    eng::Scene* scene = nullptr;
    if (n >= 1 && n <= kStageCount) {
        scene = g_aryStageStart[n - 1]();
    } else {
        // One more pass into the ending; the count stops at its largest value
        // rather than wrapping back to "never".
        std::string& passes = g_pApp->m_dtSav["ALLCLEA"];
        const uint32_t count = ss2ul(passes);
        passes = ul2ss(count < std::numeric_limits<uint32_t>::max() ? count + 1 : count);
        g_pApp->m_dtSav.save();
        g_pApp->m_stgNo = 1;
        scene = createEndingScene();
    }
    scrFadeTo(scene);
}
