// SceneGameStages: the 14 normal stages, one gameplay-scene class each. A
// stage class adds no data: its initialisation runs the common stage set-up
// (StageSetup.h) over its entry of the stage data (StageDefs.h) - map, hero,
// rocks or rubble, goal and pedestals, then the coins. The three stages with
// several pedestals (12 to 14) also have their own clear test.
//
// Each class has createScene() (a new scene holding the stage, empty when
// the set-up failed) and create() (the stage set up, or null).
#pragma once

#include "gameplay/SceneGame.h"

namespace eng {
class Scene;
}

// Stage 1.
class SceneGameFirst1 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameFirst1* create();
    bool init() override;
};

// Stage 2.
class SceneGameFirst2 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameFirst2* create();
    bool init() override;
};

// Stage 3.
class SceneGameFirst3 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameFirst3* create();
    bool init() override;
};

// Stage 4.
class SceneGameCristalC : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalC* create();
    bool init() override;
};

// Stage 5.
class SceneGameCristal1 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristal1* create();
    bool init() override;
};

// Stage 6.
class SceneGameCristal2 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristal2* create();
    bool init() override;
};

// Stage 7.
class SceneGameCristalNaruto : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalNaruto* create();
    bool init() override;
};

// Stage 8.
class SceneGameCristal3 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristal3* create();
    bool init() override;
};

// Stage 9.
class SceneGameCristal4 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristal4* create();
    bool init() override;
};

// Stage 10.
class SceneGameCristal5 : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristal5* create();
    bool init() override;
};

// Stage 11.
class SceneGameCristalMaze : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalMaze* create();
    bool init() override;
};

// Stage 12.
class SceneGameCristalToi : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalToi* create();
    bool init() override;
    bool isClear() override;
};

// Stage 13.
class SceneGameCristalManji : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalManji* create();
    bool init() override;
    bool isClear() override;
};

// Stage 14.
class SceneGameCristalTrash : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameCristalTrash* create();
    bool init() override;
    bool isClear() override;
};
