// Helpers for the pixel tests: writing small fixture pictures, and comparing
// an offscreen frame with an expected PNG under tests/data/golden, exactly or
// within a small per-channel tolerance. On a mismatch the frame is written
// into the build folder and the failure names that file. Setting
// PETA_UPDATE_GOLDEN=1 writes the frame as the new expected picture instead
// (look at it before committing it).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "desktop/sdl/SdlRenderer.h"
#include "engine/base/Geometry.h"

namespace golden {

// Fixture files are written under a temporary name and renamed into place,
// so test processes running side by side never read a half-written file.
bool writeFixtureFile(const std::string& path, const std::string& bytes);
// Writes a width × height RGBA PNG whose pixel (x, y), y down, is paint(x, y).
bool writeFixturePng(const std::string& path, int width, int height,
                     const std::function<eng::Color4B(int x, int y)>& paint);

// Compares the renderer's offscreen picture with tests/data/golden/<name>.png.
::testing::AssertionResult matchesGolden(const desktop::SdlRenderer& renderer, const std::string& name,
                                         int tolerance = 0);

// True when every channel of a and b differs by at most tolerance.
bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance);

}  // namespace golden

// Prints colours readably in test failures.
namespace eng {
void PrintTo(const Color4B& c, std::ostream* os);
}
