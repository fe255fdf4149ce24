// Where a window frame's draw calls differ from the last frame's: only the
// triangles that changed (before and after) are drawn again.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/sdl/FrameDamage.h"

namespace {

using desktop::FrameDamage;
using desktop::FrameRecord;

// A quad of two triangles at (x, y) of size w × h with texture column u.
std::vector<SDL_Vertex> quad(float x, float y, float w, float h, float u = 0.0f) {
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex a{{x, y}, white, {u, 0}}, b{{x + w, y}, white, {u + 0.1f, 0}},
        c{{x, y + h}, white, {u, 1}}, d{{x + w, y + h}, white, {u + 0.1f, 1}};
    return {a, b, c, c, b, d};
}

void expectRect(const FrameDamage& damage, int x, int y, int w, int h) {
    ASSERT_FALSE(damage.whole);
    EXPECT_EQ(damage.rect.x, x);
    EXPECT_EQ(damage.rect.y, y);
    EXPECT_EQ(damage.rect.w, w);
    EXPECT_EQ(damage.rect.h, h);
}

SDL_Texture* fakeTexture(int n) { return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(0x1000 * n)); }

// Background, two sprites, one label, in three calls.
FrameRecord frame(float heroU, float heroX = 100) {
    FrameRecord record;
    std::vector<SDL_Vertex> atlas = quad(0, 0, 640, 960);
    for (const SDL_Vertex& v : quad(heroX, 200, 40, 60, heroU)) atlas.push_back(v);
    for (const SDL_Vertex& v : quad(400, 500, 30, 30)) atlas.push_back(v);
    record.add(fakeTexture(1), true, atlas.data(), atlas.size());
    const std::vector<SDL_Vertex> text = quad(10, 10, 100, 20);
    record.add(fakeTexture(2), false, text.data(), text.size());
    record.add(nullptr, false, text.data(), text.size());
    return record;
}

TEST(FrameDamageTest, TheSameCallsDamageNothing) {
    const FrameDamage damage = desktop::findDamage(frame(0.5f), frame(0.5f));
    EXPECT_FALSE(damage.whole);
    EXPECT_TRUE(damage.isEmpty());
}

TEST(FrameDamageTest, ANewPoseDamagesTheSpriteAloneWithAPixelOfMargin) {
    expectRect(desktop::findDamage(frame(0.5f), frame(0.6f)), 99, 199, 42, 62);
}

TEST(FrameDamageTest, AMoveDamagesWhereTheSpriteWasAndWhereItIs) {
    // From x 100 to ceil(150.5 + 40) = 191, a pixel more on each side.
    expectRect(desktop::findDamage(frame(0.5f, 100), frame(0.5f, 150.5f)), 99, 199, 93, 62);
}

TEST(FrameDamageTest, ACallOfAnotherTextureOrSizeDamagesBothOfItsAreas) {
    FrameRecord before = frame(0.5f);
    FrameRecord after;
    std::vector<SDL_Vertex> atlas(before.vertices().begin(), before.vertices().begin() + 18);
    after.add(fakeTexture(1), true, atlas.data(), atlas.size());
    const std::vector<SDL_Vertex> longer = quad(10, 10, 300, 40);
    after.add(fakeTexture(2), false, longer.data(), longer.size());
    const std::vector<SDL_Vertex> text = quad(10, 10, 100, 20);
    after.add(nullptr, false, text.data(), text.size());
    expectRect(desktop::findDamage(before, after), 9, 9, 302, 42);
}

TEST(FrameDamageTest, CallsThatNoLongerLineUpDamageEverything) {
    FrameRecord fewer = frame(0.5f);
    FrameRecord before = frame(0.5f);
    const std::vector<SDL_Vertex> extra = quad(0, 0, 1, 1);
    before.add(fakeTexture(3), false, extra.data(), extra.size());
    EXPECT_TRUE(desktop::findDamage(before, fewer).whole);
    EXPECT_TRUE(desktop::findDamage(FrameRecord(), fewer).whole);
}

}  // namespace
