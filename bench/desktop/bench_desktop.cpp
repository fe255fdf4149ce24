// Speed of one offscreen frame of a busy scene: 300 sprites of 64 × 64
// scaled 2× (a third of them turned), 20 labels with glow and shadow, and an
// 11 × 11 map of three layers. Drawn three ways on SDL's software renderer:
//   EngineFrame      the director drawing through our SdlRenderer;
//   DirectGeometry   the very triangles the engine emitted, recorded once and
//                    handed straight to SDL_RenderGeometry call by call;
//   DirectCopies     the sprites alone, each as one SDL_RenderCopyEx (what a
//                    hand-written SDL program would do), against
//   EngineSprites    the same sprites through our renderer.
// Pictures are generated into a temporary folder; the labels use the game's
// font from the resources folder and are left out (with a note) without it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/sdl/SdlRenderer.h"
#include "engine/assets/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TmxTiledMap.h"

namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 20;
constexpr int kMapSize = 11;

bool writePng(const std::string& path, int w, int h, uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool edge = (x % 32) < 2 || (y % 32) < 2;
            row[x * 4 + 0] = static_cast<uint8_t>(seed >> 24);
            row[x * 4 + 1] = static_cast<uint8_t>(x * 4);
            row[x * 4 + 2] = static_cast<uint8_t>(y * 4);
            row[x * 4 + 3] = edge ? 0 : 200 + (seed >> 30);  // see-through edges, blended insides
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::string layerCsv(int layer) {
    std::ostringstream csv;
    for (int i = 0; i < kMapSize * kMapSize; ++i) {
        if (i) csv << ',';
        csv << 1 + (i * 7 + layer * 3) % 16;
    }
    return csv.str();
}

const std::string& fixtureDir() {
    static const std::string dir = [] {
        const std::string d = (std::filesystem::temp_directory_path() / "peta-bench-desktop").string();
        std::filesystem::create_directories(d);
        writePng(d + "/atlas.png", 256, 256, 7);
        writePng(d + "/tiles.png", 128, 128, 11);
        std::ofstream map(d + "/busy.tmx");
        map << "<?xml version=\"1.0\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" width=\"" << kMapSize
            << "\" height=\"" << kMapSize << "\" tilewidth=\"32\" tileheight=\"32\">\n"
            << " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"16\" columns=\"4\">\n"
            << "  <image source=\"tiles.png\" width=\"128\" height=\"128\"/>\n </tileset>\n";
        for (int layer = 0; layer < 3; ++layer) {
            map << " <layer name=\"L" << layer << "\" width=\"" << kMapSize << "\" height=\"" << kMapSize
                << "\">\n  <data encoding=\"csv\">" << layerCsv(layer) << "</data>\n </layer>\n";
        }
        map << "</map>\n";
        return d;
    }();
    return dir;
}

struct SpriteSpec {
    eng::Rect frame;
    eng::Vec2 at;
    float rotation;
    bool flipX;
};

std::vector<SpriteSpec> spriteSpecs() {
    std::vector<SpriteSpec> specs;
    for (int i = 0; i < kSprites; ++i) {
        const float fx = static_cast<float>((i % 4) * 64);
        const float fy = static_cast<float>(((i / 4) % 4) * 64);
        const eng::Vec2 at(static_cast<float>(40 + (i * 37) % 560), static_cast<float>(40 + (i * 53) % 880));
        specs.push_back({eng::Rect(fx, fy, 64, 64), at, i % 3 == 0 ? static_cast<float>(15 * (i % 24)) : 0.0f,
                         i % 5 == 0});
    }
    return specs;
}

// Builds the scene into the director; labels only when the game's font is there.
void buildScene(bool withLabelsAndMap, bool& labelsShown) {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    eng::FileUtils* files = director->getFileUtils();
    files->setResourceRoot(fixtureDir());
    files->addSearchPath(PETA_RESOURCES_DIR);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);

    if (withLabelsAndMap) {
        eng::TMXTiledMap* map = eng::TMXTiledMap::create("busy.tmx");
        if (map) {
            for (eng::TMXLayer* layer : map->getLayers()) layer->setAliasTexParameters();
            map->setScale(2);
            scene->addChild(map);
        }
    }
    eng::Texture* atlas = director->getTextureCache()->addImage("atlas.png");
    atlas->setAliasTexParameters();
    for (const SpriteSpec& spec : spriteSpecs()) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(atlas, spec.frame);
        sprite->setPosition(spec.at);
        sprite->setScale(2);
        sprite->setRotation(spec.rotation);
        sprite->setFlippedX(spec.flipX);
        scene->addChild(sprite);
    }
    labelsShown = false;
    if (withLabelsAndMap && files->isFileExist("fonts/PixelMplus12.fnt")) {
        for (int i = 0; i < kLabels; ++i) {
            eng::Label* label = eng::Label::createWithBMFont("fonts/PixelMplus12.fnt", "Stage " + std::to_string(i + 1) +
                                                                                           "  COIN 1234");
            label->enableGlow(eng::Color4B(0, 0, 0, 255));
            label->enableShadow(eng::Color4B(0, 0, 0, 255), eng::Size(2, -2));
            label->setAliasTexParameters();
            label->setScale(2);
            label->setPosition(320, static_cast<float>(40 + i * 45));
            scene->addChild(label);
            labelsShown = !label->getGlyphs().empty();
        }
    }
}

// Remembers every draw call of a frame, mapped to frame pixels (scale 1).
class RecordingRenderer : public eng::Renderer {
public:
    struct Call {
        eng::Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };
    void beginFrame() override { calls.clear(); }
    void drawTriangles(eng::Texture* texture, const eng::Vertex* v, size_t count) override {
        Call call{texture, {}};
        for (size_t i = 0; i < count; ++i) {
            call.vertices.push_back(SDL_Vertex{{v[i].x, 960.0f - v[i].y},
                                               {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a},
                                               {v[i].u, v[i].v}});
        }
        calls.push_back(std::move(call));
    }
    void endFrame() override {}
    std::vector<Call> calls;
};

// A plain SDL software renderer on a 640 × 960 picture with its own textures.
struct DirectTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::map<std::string, SDL_Texture*> textures;

    SDL_Texture* textureFor(const std::string& path, bool aliased) {
        SDL_Texture*& t = textures[path];
        if (!t) {
            SDL_Surface* loaded = IMG_Load(path.c_str());
            if (!loaded) return nullptr;
            t = SDL_CreateTextureFromSurface(sdl, loaded);
            SDL_FreeSurface(loaded);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(t, aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return t;
    }
    void clear() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    ~DirectTarget() {
        for (auto& entry : textures) SDL_DestroyTexture(entry.second);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    bool labels = false;
    buildScene(true, labels);
    auto renderer = desktop::SdlRenderer::createOffscreen();
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) director->drawScene(*renderer);
    state.counters["sdl_calls"] = static_cast<double>(renderer->getDrawCallCount());
    state.SetLabel(labels ? "sprites, labels, map" : "sprites and map (no font: labels left out)");
    renderer.reset();
    eng::Director::destroyInstance();
}

void BM_DirectGeometry(benchmark::State& state) {
    bool labels = false;
    buildScene(true, labels);
    RecordingRenderer recorder;
    eng::Director::getInstance()->drawScene(recorder);
    DirectTarget target;
    std::vector<SDL_Texture*> textures;
    for (const auto& call : recorder.calls) {
        textures.push_back(call.texture ? target.textureFor(call.texture->getPath(), call.texture->isAliased())
                                        : nullptr);
    }
    for (auto _ : state) {
        target.clear();
        for (size_t i = 0; i < recorder.calls.size(); ++i) {
            const auto& v = recorder.calls[i].vertices;
            SDL_RenderGeometry(target.sdl, textures[i], v.data(), static_cast<int>(v.size()), nullptr, 0);
        }
        SDL_RenderFlush(target.sdl);
    }
    state.counters["sdl_calls"] = static_cast<double>(recorder.calls.size());
    state.SetLabel(labels ? "sprites, labels, map" : "sprites and map (no font: labels left out)");
    eng::Director::destroyInstance();
}

void BM_EngineSprites(benchmark::State& state) {
    bool labels = false;
    buildScene(false, labels);
    auto renderer = desktop::SdlRenderer::createOffscreen();
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) director->drawScene(*renderer);
    state.counters["sdl_calls"] = static_cast<double>(renderer->getDrawCallCount());
    renderer.reset();
    eng::Director::destroyInstance();
}

void BM_DirectCopies(benchmark::State& state) {
    DirectTarget target;
    SDL_Texture* atlas = target.textureFor(fixtureDir() + "/atlas.png", true);
    const std::vector<SpriteSpec> specs = spriteSpecs();
    for (auto _ : state) {
        target.clear();
        for (const SpriteSpec& spec : specs) {
            const SDL_Rect src{static_cast<int>(spec.frame.origin.x), static_cast<int>(spec.frame.origin.y), 64, 64};
            const SDL_FRect dst{spec.at.x - 64, 960.0f - spec.at.y - 64, 128, 128};
            SDL_RenderCopyExF(target.sdl, atlas, &src, &dst, spec.rotation, nullptr,
                              spec.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderFlush(target.sdl);
    }
    state.counters["sdl_calls"] = static_cast<double>(specs.size());
}

#define FRAME_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)

FRAME_BENCH(BM_EngineFrame);
FRAME_BENCH(BM_DirectGeometry);
FRAME_BENCH(BM_EngineSprites);
FRAME_BENCH(BM_DirectCopies);

}  // namespace

BENCHMARK_MAIN();
