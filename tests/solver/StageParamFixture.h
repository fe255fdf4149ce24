// A test fixture run once per stage number: the stage's set-up data and its
// map's layers, loaded from the shipped Resources, with the rules' tile
// queries kept out of the test output.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "tools/solver/StageBoard.h"

class StageParamFixture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_prev = eng::setLogSink([](const std::string&) {});
        def = stageDef(GetParam());
        ASSERT_NE(def, nullptr);
        std::string error;
        ASSERT_TRUE(solver::loadStageLayers(PETA_RESOURCES_DIR, *def, layers, error)) << error;
    }
    void TearDown() override { eng::setLogSink(m_prev); }

    const StageDef* def = nullptr;
    TileLayers layers;

private:
    eng::LogSink m_prev;
};
