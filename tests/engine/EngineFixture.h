// A fresh engine for each test: a running scene, a tick of exactly 1/60 s,
// and the director torn down afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    }
    eng::Scene* scene() { return scene_; }

private:
    eng::Scene* scene_ = nullptr;
};
