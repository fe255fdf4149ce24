// Tiled's own orthogonal example maps (from Debian's tiled package) drawn by
// our engine offscreen and compared pixel for pixel with Tiled's renderer,
// `tmxrasterizer --no-smoothing`, at 1x and 2x. This reference was written by
// nobody here, so it catches what our own fixtures might share with our own
// reading of the format: tilesets with spacing and margins, external
// tilesets, zlib layers, layer opacity, several layers and tilesets, tiles
// larger than the map's grid.
//
// Our engine draws tile layers only, so Tiled is told to hide object layers.
//
// One difference is Tiled's, and the test shows it each time: over a layer
// drawn at partial opacity (sewers.tmx's "Top", 49 %), Qt's blending rounds
// some channels the wrong way, by one step. There every pixel that differs
// must be exactly the correctly rounded blend of Tiled's own pictures of the
// two layers (the translucent one drawn opaque) at the layer's opacity as
// the engine keeps it (in 255ths); anything else is our fault.
// The maps are larger than the 640 x 960 frame, so each is compared window by
// window: the map is moved under the frame and every window is checked
// against the same part of Tiled's picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TmxTiledMap.h"

namespace fs = std::filesystem;

namespace {

const char* const kExamples = "/usr/share/doc/tiled/examples";
constexpr int kFrameW = 640;
constexpr int kFrameH = 960;

struct Reference {
    const char* map;                  // below kExamples
    std::vector<const char*> hidden;  // object layers Tiled would draw and we do not
    const char* translucent = nullptr;  // a layer drawn at partial opacity over the rest
};

// An RGBA picture, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool readPicture(const std::string& path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4, &out.rgba[static_cast<size_t>(y) * rgba->w * 4]);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// Tiled's picture of a map, with extra tmxrasterizer options.
bool rasterize(const std::string& map, int scale, const std::string& options, const std::string& png, Picture& out) {
    const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing --scale " +
                                std::to_string(scale) + " " + options + " '" + map + "' '" + png + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && readPicture(png, out);
}

// The translucent layer's own picture drawn opaque, and the picture of the
// layers below it, both by Tiled: the inputs of the blend.
struct BlendInputs {
    Picture over;
    Picture under;
    int alpha = 255;  // the layer's opacity in 255ths, as the engine keeps it
};

bool blendInputs(const fs::path& folder, const Reference& ref, int scale, BlendInputs& out) {
    const fs::path source = fs::path(kExamples) / ref.map;
    // A copy of the map (and what it refers to) with the layer made opaque.
    for (const auto& entry : fs::directory_iterator(source.parent_path())) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename(),
                                                   fs::copy_options::overwrite_existing);
    }
    std::ifstream in(source);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string layerTag = std::string("name=\"") + ref.translucent + "\"";
    const size_t at = text.find(layerTag);
    const size_t opacity = at == std::string::npos ? at : text.find(" opacity=\"", at);
    if (opacity == std::string::npos || opacity > text.find('>', at)) return false;
    const size_t end = text.find('"', opacity + 10);
    out.alpha = static_cast<int>(std::lround(std::stof(text.substr(opacity + 10, end - opacity - 10)) * 255.0f));
    text.erase(opacity, end + 1 - opacity);
    const fs::path opaque = folder / "opaque.tmx";
    std::ofstream(opaque) << text;
    const std::string layer = std::string("'") + ref.translucent + "'";
    return rasterize(opaque.string(), scale, "--show-layer " + layer, (folder / "over.png").string(), out.over) &&
           rasterize(opaque.string(), scale, "--hide-layer " + layer, (folder / "under.png").string(), out.under);
}

// Is ours the correctly rounded blend of the two layers at this pixel?
bool isExactBlend(const BlendInputs& in, int x, int y, const int ours[3]) {
    const uint8_t* o = in.over.at(x, y);
    const uint8_t* u = in.under.at(x, y);
    if (o[3] != 255 || u[3] != 255) return false;
    for (int c = 0; c < 3; ++c) {
        if (ours[c] != (o[c] * in.alpha + u[c] * (255 - in.alpha) + 127) / 255) return false;
    }
    return true;
}

class TiledReference : public ::testing::TestWithParam<std::tuple<Reference, int>> {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(kExamples) + "/desert.tmx") || std::system("command -v tmxrasterizer >/dev/null") != 0) {
            FAIL() << "Tiled's example maps and tmxrasterizer come from the Debian package tiled (make deps)";
        }
        std::string pattern = (fs::temp_directory_path() / "peta-tiled-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        eng::Director::destroyInstance();
        renderer_ = desktop::SdlRenderer::createOffscreen(kFrameW, kFrameH);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        renderer_.reset();
        eng::Director::destroyInstance();
        std::error_code ignored;
        if (!folder_.empty() && !HasFailure()) fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

TEST_P(TiledReference, OurDrawingMatchesTmxrasterizer) {
    const Reference& ref = std::get<0>(GetParam());
    const int scale = std::get<1>(GetParam());
    const std::string mapPath = std::string(kExamples) + "/" + ref.map;
    const std::string tiledPng = (folder_ / "tiled.png").string();
    std::string hidden;
    for (const char* layer : ref.hidden) hidden += std::string(" --hide-layer '") + layer + "'";
    Picture tiled;
    ASSERT_TRUE(rasterize(mapPath, scale, hidden, tiledPng, tiled)) << "tmxrasterizer failed on " << mapPath;
    BlendInputs blend;
    if (ref.translucent) {
        ASSERT_TRUE(blendInputs(folder_, ref, scale, blend)) << "no opacity on " << ref.translucent;
    }

    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(mapPath);
    ASSERT_NE(map, nullptr);
    map->setScale(static_cast<float>(scale));
    for (eng::TMXLayer* layer : map->getLayers()) layer->setAliasTexParameters();
    scene->addChild(map);
    const int mapHeight = static_cast<int>(map->getMapSize().height * map->getTileSize().height) * scale;
    ASSERT_EQ(tiled.height, mapHeight);

    long differing = 0;
    long compared = 0;
    long tiledRounding = 0;
    std::string first;
    for (int oy = 0; oy < tiled.height; oy += kFrameH) {
        for (int ox = 0; ox < tiled.width; ox += kFrameW) {
            // The window of Tiled's picture at (ox, oy) lands on the frame's top-left corner.
            map->setPosition(static_cast<float>(-ox), static_cast<float>(oy + kFrameH - mapHeight));
            director->mainLoop(1.0f / 60.0f);
            director->drawScene(*renderer_);
            for (int y = 0; y < kFrameH && oy + y < tiled.height; ++y) {
                for (int x = 0; x < kFrameW && ox + x < tiled.width; ++x) {
                    const uint8_t* t = tiled.at(ox + x, oy + y);
                    const eng::Color4B ours = renderer_->getPixel(x, y);
                    // Tiled leaves empty cells transparent; ours shows them on black.
                    const int a = t[3];
                    const int want[3] = {t[0] * a / 255, t[1] * a / 255, t[2] * a / 255};
                    const int got[3] = {ours.r, ours.g, ours.b};
                    // Only blending rounds: a pixel Tiled drew opaque must match exactly.
                    const int slack = a == 255 ? 0 : 2;
                    bool same = true;
                    for (int c = 0; c < 3; ++c) same = same && std::abs(want[c] - got[c]) <= slack;
                    ++compared;
                    if (!same && ref.translucent && isExactBlend(blend, ox + x, oy + y, got)) {
                        ++tiledRounding;  // Qt's rounding, not ours: see the top of this file
                        continue;
                    }
                    if (!same) {
                        if (differing == 0) {
                            first = "first at (" + std::to_string(ox + x) + ", " + std::to_string(oy + y) +
                                    "): Tiled " + std::to_string(t[0]) + "," + std::to_string(t[1]) + "," +
                                    std::to_string(t[2]) + "," + std::to_string(a) + ", ours " +
                                    std::to_string(got[0]) + "," + std::to_string(got[1]) + "," +
                                    std::to_string(got[2]);
                        }
                        ++differing;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, static_cast<long>(tiled.width) * tiled.height);
    if (ref.translucent) std::printf("%s at %dx: %ld pixels differ only by Qt's rounding\n", ref.map, scale, tiledRounding);
    EXPECT_EQ(differing, 0) << ref.map << " at " << scale << "x: " << differing << " of " << compared
                            << " pixels differ; " << first << " (Tiled's picture: " << tiledPng << ")";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Reference, int>>& info) {
    std::string name = fs::path(std::get<0>(info.param).map).stem().string();
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name + "_" + std::to_string(std::get<1>(info.param)) + "x";
}

INSTANTIATE_TEST_SUITE_P(
    OrthogonalExamples, TiledReference,
    ::testing::Combine(::testing::Values(Reference{"desert.tmx", {}}, Reference{"sewers.tmx", {}, "Top"},
                                         Reference{"rpg/island.tmx", {"Objects"}},
                                         Reference{"perspective_walls.tmx", {}}),
                       ::testing::Values(1, 2)),
    caseName);

}  // namespace
