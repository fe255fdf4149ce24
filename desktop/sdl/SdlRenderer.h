// The SDL2 drawing backend. It takes the engine's design-space triangles,
// maps them onto the frame with the show-all mapping (one scale, centred,
// black borders) and draws them with SDL_RenderGeometry, batching consecutive
// triangles of one texture into one call.
//
// Two kinds: a window renderer draws through an accelerated SDL_Renderer that
// the window owner made (resizes are followed by reading the output size at
// every frame); an offscreen renderer draws on its own RGBA surface with SDL's
// software renderer, needs no display and no SDL initialisation, and serves
// screenshots and pixel tests.
//
// A window renderer keeps the last picture where it can: each frame's calls
// are recorded, and only the part of the picture where they differ from the
// last frame's is drawn again (see FrameDamage.h). A frame that changes only
// the hero's pose redraws the hero alone. Where the window's back buffer can
// be kept and shown in part (KeptBackBuffer.h), the picture stays there and
// only the changed part goes to the window. Otherwise a renderer that can
// draw into textures keeps the picture in one and copies it whole to the
// window at every frame.
//
// PETA_WINDOW_PRESENT picks the way by hand, for comparisons and benchmarks:
// "whole" (draw everything, swap), "texture" or "backbuffer"; a way the
// platform lacks falls back to the next. PETA_FRAME_LOG names a file that
// gets one line per frame shown: milliseconds since the renderer was made,
// and the rectangle sent to the window (x y w h, output pixels).
//
// On a software renderer, quads that stand upright on screen (sprites, tiles,
// glyphs, layers, also flipped or quarter-turned) are drawn as exact
// rectangle copies and fills instead: SDL's software triangles sample
// textures loosely and slowly. Textured rectangles turned by other angles
// go through SDL's rotated copy, which is much faster than its triangles.
// Everything else (turned colour fills, skewed shapes) goes through
// triangles.
//
// Labels name their glyphs, shadow and glow as one kept picture
// (eng::KeptPicture); the renderer keeps it as one texture where that gives
// exactly the same pixels and draws it as one copy (see KeptPictures.h).
//
// Textures: each engine texture is decoded with SDL2_image the first time a
// renderer draws it. The texture's backend data holds one SDL_Texture per
// renderer that used it, so a window renderer and an offscreen renderer can
// share the engine's texture cache in one process. A renderer frees its
// SDL_Textures when it is destroyed; a texture freed first frees its own.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl/AlignedQuad.h"
#include "desktop/sdl/FrameDamage.h"
#include "desktop/sdl/KeptBackBuffer.h"
#include "desktop/sdl/KeptPictures.h"
#include "desktop/sdl/ShowAllMapping.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"

namespace desktop {

class SdlRenderer : public eng::Renderer {
public:
    // Draws into a window's renderer, which stays the caller's (destroy this
    // object before it). Null when sdlRenderer is null.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Renderer* sdlRenderer);
    // An offscreen picture of the given size (640 × 960 is the design size at
    // scale 1). Null, with one log line, when SDL cannot make it.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width = 640, int height = 960);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the whole frame to black and limits drawing to the design area.
    void beginFrame() override;
    void drawTriangles(eng::Texture* texture, const eng::Vertex* vertices, size_t count) override;
    // Draws what is still batched; the picture is complete afterwards.
    void endFrame() override;
    void beginKeptPicture(eng::KeptPicture& picture) override;
    void endKeptPicture() override;
    // Shows the finished frame in the window (nothing for offscreen). Take
    // screen captures between endFrame() and present().
    void present();

    bool isOffscreen() const { return surface_ != nullptr; }
    // The mapping of the frame being drawn (from the output size at the last
    // beginFrame(), or at creation).
    const ShowAllMapping& getMapping() const { return mapping_; }
    // Where the design area lies in the output, in output pixels.
    PixelRect getLetterbox() const { return mapping_.getViewport(); }
    // Reads the output size now and lays the mapping out for it (every
    // beginFrame() does this too); true when the mapping changed.
    bool followOutputSize();
    // The largest whole-number scale that fits instead of the plain fit.
    void setIntegerScale(bool on);
    bool isIntegerScale() const { return integerScale_; }

    // Writes the drawn frame: a PNG, or a JPEG when the name ends in ".jpg"
    // or ".jpeg". Offscreen, the whole picture; in a window, the design area
    // as the window shows it. False (with a log line) on failure.
    bool saveImage(const std::string& path) const;
    bool saveImage(const std::string& path, std::string& reason) const;  // reason: why it was not written
    // Always a PNG, whatever the name.
    bool savePng(const std::string& path) const;
    // Offscreen only: the picture (RGBA32) and one pixel of it.
    const SDL_Surface* getSurface() const { return surface_; }
    eng::Color4B getPixel(int x, int y) const;

    // SDL drawing calls made by the last frame (tells whether batching works).
    size_t getDrawCallCount() const { return drawCalls_; }
    // Kept pictures composed so far (tells whether they are reused).
    uint64_t getKeptPicturesMade() const { return kept_ ? kept_->getPicturesMade() : 0; }

    SDL_Renderer* getSdlRenderer() const { return sdl_; }

    struct Life;  // shared with the textures that hold handles of this renderer

private:
    // How a window renderer keeps its picture between frames.
    enum class Keeping { Nothing, Texture, BackBuffer };

    SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface);
    SDL_Texture* textureFor(eng::Texture& texture);
    void flush();
    // One design-space vertex in output pixels, moved right and down by
    // tieBreak pixels (see appendTriangles).
    SDL_Vertex toOutput(const eng::Vertex& in, float tieBreak) const;
    // The decoded pixels of a texture (kept offscreen anyway; decoded again
    // for a window renderer the first time a kept picture needs them).
    SDL_Surface* pixelsOf(const eng::Texture& texture, SDL_Texture* sdlTexture);
    // Draws the kept picture of the draws collected since beginKeptPicture;
    // false when it cannot give exactly their pixels.
    bool drawKept(eng::KeptPicture& picture);
    // The whole target black, whatever the clip.
    void clearToBlack();
    void applyScaleMode(SDL_Texture* texture, bool aliased);
    // Draws the upright quads among the vertices as copies or fills and
    // batches the rest; software renderers only.
    void drawExactQuads(eng::Texture* texture, SDL_Texture* sdlTexture, const eng::Vertex* vertices, size_t count);
    void appendTriangles(SDL_Texture* sdlTexture, bool aliased, const eng::Vertex* vertices, size_t count);
    // One turned sprite as SDL's rotated copy of src.
    void drawTurnedQuad(SDL_Texture* sdlTexture, bool aliased, const SDL_Rect& src, const TurnedQuad& quad);
    // The kept picture: redraws what changed into it and copies it out.
    void composeCachedFrame();
    // Draws the recorded calls of the frame being drawn.
    void replayFrame();
    bool ensureFrameCache(int width, int height);
    // Picks how a window renderer keeps its picture (see the header).
    void chooseKeeping(bool drawsIntoTextures);
    static int SDLCALL watchResets(void* self, SDL_Event* event);
    // Output pixels of the design area, read back from the renderer.
    SDL_Surface* readFrame() const;
    bool writeImage(const std::string& path, bool jpeg, std::string& reason) const;

    SDL_Renderer* sdl_;
    SDL_Surface* surface_;  // offscreen only (owned, and so is sdl_ then)
    std::shared_ptr<Life> life_;
    ShowAllMapping mapping_;

    std::vector<SDL_Vertex> pending_;
    SDL_Texture* pendingTexture_ = nullptr;
    bool pendingTextured_ = false;
    bool pendingAliased_ = false;
    size_t drawCalls_ = 0;
    bool exactQuads_ = false;
    bool integerScale_ = false;

    // The kept picture (window renderers that support target textures or a
    // kept back buffer).
    Keeping keeping_ = Keeping::Nothing;
    bool cachingFrames_ = false;  // keeping_ is not Nothing
    std::unique_ptr<KeptBackBuffer> backBuffer_;
    SDL_Rect unshown_{0, 0, 0, 0};  // back buffer: drawn since the last present, not yet shown
    bool showWhole_ = true;         // back buffer: the window may have lost what it showed
    FILE* frameLog_ = nullptr;
    Uint64 createdAt_ = 0;
    SDL_Texture* frameCache_ = nullptr;
    int cacheWidth_ = 0;  // of the kept texture, or of the frame last drawn into the back buffer
    int cacheHeight_ = 0;
    bool cacheLost_ = true;  // nothing kept yet, or the device lost it
    bool mappingMoved_ = false;  // the picture moved or was rescaled since the last frame
    uint64_t seenReleases_ = 0;
    uint64_t framesComposed_ = 0;
    FrameRecord drawn_;    // the calls of the kept picture
    FrameRecord drawing_;  // the calls of the frame being drawn

    // The nodes' kept pictures, and the draws of the one being collected.
    std::unique_ptr<KeptPictures> kept_;
    struct KeptDraw {
        eng::Texture* texture;
        size_t first;
        size_t count;
    };
    eng::KeptPicture* keptPicture_ = nullptr;
    int keptDepth_ = 0;
    std::vector<KeptDraw> keptDraws_;
    std::vector<eng::Vertex> keptVertices_;
    std::vector<KeptQuad> keptQuads_;
};

// A screen capturer (for eng::setScreenCapturer) that saves this renderer's
// last drawn frame. The renderer must outlive its installation.
eng::ScreenCapturer makeScreenCapturer(SdlRenderer& renderer);

}  // namespace desktop
