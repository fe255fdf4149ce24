// The shared set-up of the pixel tests: a fresh director whose resources root
// is a folder of small generated pictures, an offscreen 640 × 960 renderer,
// and probes that read the frame at design points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace golden {

// The pictures the tests draw from, made once per test binary.
//   quadrants.png  40 × 20: top left red, top right green, bottom left blue,
//                  bottom right white
//   white.png      16 × 16 white; colour.png 16 × 16 (200, 100, 50)
//   corrupt.png    a PNG header with no picture data
const std::string& fixtureDir();

constexpr eng::Color4B kBlack{0, 0, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};

// What the frame should hold at a design point.
struct Probe {
    float x;
    float y;
    eng::Color4B expected;
    const char* what;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new scene, made the running one.
    eng::Scene* runScene();
    void drawFrame();
    // The pixel covering a design point of the 640 × 960 frame.
    eng::Color4B pixelAt(float x, float y) const;
    void expectProbes(const std::vector<Probe>& probes, int tolerance = 0) const;

    eng::Director* director_ = nullptr;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

}  // namespace golden
