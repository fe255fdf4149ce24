#include "desktop/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "desktop/sdl/AlignedQuad.h"
#include "desktop/sdl/ExactBlend.h"
#include "desktop/sdl/FramePacer.h"
#include "desktop/sdl/SdlFiles.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace desktop {

// What a renderer shares with the textures that hold its SDL_Textures: the
// set of them, so whichever of the two goes first frees them exactly once.
struct SdlRenderer::Life {
    std::unordered_set<SDL_Texture*> textures;
    // Offscreen only: the decoded pixels of each texture, for see-through
    // copies drawn with exact arithmetic (ExactBlend.h).
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels;
    // Textures freed so far: a kept frame's calls may name a freed texture
    // whose address a new one takes, so a frame after a release is whole.
    uint64_t releases = 0;

    void forget(SDL_Texture* texture) {
        textures.erase(texture);
        ++releases;
        const auto it = pixels.find(texture);
        if (it == pixels.end()) return;
        SDL_FreeSurface(it->second);
        pixels.erase(it);
    }
};

namespace {

// Makes every pixel of colour rgb (0xRRGGBB) fully transparent, in an RGBA32 surface.
void clearColorKey(SDL_Surface* rgba, int32_t rgb) {
    const uint8_t r = static_cast<uint8_t>(rgb >> 16), g = static_cast<uint8_t>(rgb >> 8), b = static_cast<uint8_t>(rgb);
    for (int y = 0; y < rgba->h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            if (p[0] == r && p[1] == g && p[2] == b) p[0] = p[1] = p[2] = p[3] = 0;
        }
    }
}

// The backend data of an engine texture: its SDL_Texture in each renderer
// that drew it. Renderers are told apart by their Life, whose control block
// outlives every weak reference to it, so a stale entry never matches a new
// renderer.
struct TextureHandles {
    struct Entry {
        std::weak_ptr<SdlRenderer::Life> owner;
        SDL_Texture* texture;
    };
    std::vector<Entry> entries;
};

void releaseHandles(void* data) {
    auto* handles = static_cast<TextureHandles*>(data);
    for (const TextureHandles::Entry& entry : handles->entries) {
        // A renderer that is gone has freed its textures already.
        if (std::shared_ptr<SdlRenderer::Life> owner = entry.owner.lock()) {
            owner->forget(entry.texture);
            SDL_DestroyTexture(entry.texture);
        }
    }
    delete handles;
}

// Two pointers share a control block when neither orders before the other. Unlike a comparison of
// lock() results, this also works for an expired entry.
bool sameOwner(const std::weak_ptr<SdlRenderer::Life>& a, const std::shared_ptr<SdlRenderer::Life>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The picture of a texture's file as RGBA32 with its colour key applied, or
// null (with SDL's error set).
SDL_Surface* decodeRgba(const eng::Texture& texture) {
    SDL_Surface* rgba = loadPictureFile(texture.getPath());
    // Most pictures decode as RGBA already; only the others get a converted
    // copy, so a big picture is not held twice while it is uploaded.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* loaded = rgba;
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (rgba && texture.getColorKey() >= 0) clearColorKey(rgba, texture.getColorKey());
    return rgba;
}

// Far below anything a player sees, far above a rasteriser's sub-pixel step.
constexpr float kTieBreak = 1.0f / 64.0f;

// The suffix must be given in lower case, since only the text is lowered: "shot.JPG" ends with
// ".jpg". The size test keeps the backward comparison from running past the start of the text.
bool endsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char s, char t) { return s == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

// The null surface marks the SDL renderer as the caller's, so the destructor leaves it alone.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Renderer* sdlRenderer) {
    if (!sdlRenderer) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdlRenderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        eng::warningLog("renderer: cannot make a %d x %d offscreen picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        eng::warningLog("renderer: cannot make the offscreen renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdl, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : sdl_(sdl), surface_(surface), life_(std::make_shared<Life>()) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    mapping_ = ShowAllMapping(w, h);
    pending_.reserve(6 * 512);
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(sdl_, &info) == 0;
    exactQuads_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!surface_ && !exactQuads_ && known) chooseKeeping((info.flags & SDL_RENDERER_TARGETTEXTURE) != 0);
    cachingFrames_ = keeping_ != Keeping::Nothing;
    kept_ = std::make_unique<KeptPictures>(sdl_);
    if (cachingFrames_) SDL_AddEventWatch(&SdlRenderer::watchResets, this);
    const char* log = surface_ ? nullptr : std::getenv("PETA_FRAME_LOG");
    if (log && log[0] != '\0') {
        frameLog_ = std::fopen(log, "w");
        if (!frameLog_) eng::warningLog("renderer: cannot write the frame log \"%s\"", log);
    }
    createdAt_ = SDL_GetPerformanceCounter();
}

void SdlRenderer::chooseKeeping(bool drawsIntoTextures) {
    const char* asked = std::getenv("PETA_WINDOW_PRESENT");
    const std::string way = asked ? asked : "";
    if (way != "whole" && way != "texture") backBuffer_ = KeptBackBuffer::find(sdl_);
    if (backBuffer_) {
        keeping_ = Keeping::BackBuffer;
    } else if (way != "whole" && drawsIntoTextures) {
        keeping_ = Keeping::Texture;
    }
    static const char* const kNames[] = {"nothing (every frame drawn whole)", "a texture", "the back buffer"};
    eng::debugLog("renderer: the window keeps its picture in %s", kNames[static_cast<int>(keeping_)]);
}

int SDLCALL SdlRenderer::watchResets(void* self, SDL_Event* event) {
    auto* renderer = static_cast<SdlRenderer*>(self);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        renderer->cacheLost_ = true;
        renderer->showWhole_ = true;
    } else if (event->type == SDL_WINDOWEVENT && eventNeedsRedraw(*event)) {
        // Exposed, resized, shown again: the window may have lost what it
        // showed, although the back buffer still holds it.
        SDL_Window* window = SDL_RenderGetWindow(renderer->sdl_);
        if (window && event->window.windowID == SDL_GetWindowID(window)) renderer->showWhole_ = true;
    }
    return 0;
}

SdlRenderer::~SdlRenderer() {
    kept_.reset();  // its textures belong to sdl_
    if (cachingFrames_) SDL_DelEventWatch(&SdlRenderer::watchResets, this);
    if (frameCache_) SDL_DestroyTexture(frameCache_);
    if (frameLog_) std::fclose(frameLog_);
    for (SDL_Texture* texture : life_->textures) SDL_DestroyTexture(texture);
    for (const auto& entry : life_->pixels) SDL_FreeSurface(entry.second);
    life_.reset();
    if (surface_) {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
}

bool SdlRenderer::followOutputSize() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const ShowAllMapping mapping = integerScale_ ? ShowAllMapping::wholeNumberScale(w, h) : ShowAllMapping(w, h);
    if (mapping == mapping_) return false;
    mapping_ = mapping;
    mappingMoved_ = true;
    return true;
}

void SdlRenderer::setIntegerScale(bool on) {
    integerScale_ = on;
    followOutputSize();
}

void SdlRenderer::clearToBlack() {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::beginFrame() {
    pending_.clear();
    drawCalls_ = 0;
    followOutputSize();
    if (cachingFrames_) {
        drawing_.clear();  // the kept picture is cleared where it is redrawn
        return;
    }

    clearToBlack();
    // Untextured triangles blend with the draw blend mode.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    if (!mapping_.isEmpty()) {
        const PixelRect& v = mapping_.getViewport();
        const SDL_Rect clip{v.x, v.y, v.w, v.h};
        SDL_RenderSetClipRect(sdl_, &clip);
    }
}

SDL_Texture* SdlRenderer::textureFor(eng::Texture& texture) {
    auto* handles = static_cast<TextureHandles*>(texture.getBackendData());
    if (handles) {
        for (const TextureHandles::Entry& entry : handles->entries) {
            if (sameOwner(entry.owner, life_)) return entry.texture;
        }
    }
    if (texture.isUndecodable()) return nullptr;

    SDL_Surface* rgba = decodeRgba(texture);
    SDL_Texture* made = rgba ? SDL_CreateTextureFromSurface(sdl_, rgba) : nullptr;
    if (made && surface_) {
        life_->pixels[made] = rgba;
    } else if (rgba) {
        SDL_FreeSurface(rgba);
    }
    if (!made) {
        eng::warningLog("renderer: cannot decode image \"%s\": %s", texture.getPath().c_str(), SDL_GetError());
        texture.markUndecodable();
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);

    if (!handles) {
        handles = new TextureHandles;
        texture.setBackendData(handles, releaseHandles);
    }
    auto& entries = handles->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const TextureHandles::Entry& e) { return e.owner.expired(); }),
                  entries.end());
    entries.push_back({life_, made});
    life_->textures.insert(made);
    return made;
}

void SdlRenderer::drawTriangles(eng::Texture* texture, const eng::Vertex* vertices, size_t count) {
    count -= count % 3;
    if (count == 0 || !vertices || mapping_.isEmpty()) return;
    if (keptPicture_) {
        keptDraws_.push_back({texture, keptVertices_.size(), count});
        keptVertices_.insert(keptVertices_.end(), vertices, vertices + count);
        return;
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textureFor(*texture);
        if (!sdlTexture) return;  // undecodable: drawn as nothing
    }
    if (exactQuads_) {
        drawExactQuads(texture, sdlTexture, vertices, count);
    } else {
        appendTriangles(sdlTexture, texture && texture->isAliased(), vertices, count);
    }
}

void SdlRenderer::appendTriangles(SDL_Texture* sdlTexture, bool aliased, const eng::Vertex* vertices,
                                  size_t count) {
    if (!pending_.empty() && (sdlTexture != pendingTexture_ || aliased != pendingAliased_)) flush();
    pendingTexture_ = sdlTexture;
    pendingTextured_ = sdlTexture != nullptr;
    pendingAliased_ = aliased;

    const size_t start = pending_.size();
    pending_.resize(start + count);
    SDL_Vertex* out = pending_.data() + start;
    // Triangles go a hair right and down from where they belong. An edge
    // through pixel centres, common at half-pixel places, leaves the tie to
    // the rasteriser, and SDL's OpenGL renderer breaks it the other way when
    // it draws into a texture (its projection is turned over there): text
    // came out a row off. A hair off, no edge meets a centre, and each rounds
    // as the software renderer's exact copies round it (half-way goes right
    // and down), so the window shows what the offscreen shots show.
    const float tieBreak = exactQuads_ ? 0.0f : kTieBreak;
    for (size_t i = 0; i < count; ++i) out[i] = toOutput(vertices[i], tieBreak);
}

SDL_Vertex SdlRenderer::toOutput(const eng::Vertex& in, float tieBreak) const {
    const float scale = mapping_.getScale();
    const float left = static_cast<float>(mapping_.getViewport().x) + tieBreak;
    const float top = static_cast<float>(mapping_.getViewport().y) + ShowAllMapping::kDesignHeight * scale + tieBreak;
    SDL_Vertex out;
    out.position.x = left + in.x * scale;
    out.position.y = top - in.y * scale;
    out.color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
    out.tex_coord.x = in.u;
    out.tex_coord.y = in.v;
    return out;
}

void SdlRenderer::beginKeptPicture(eng::KeptPicture& picture) {
    if (keptDepth_++ > 0) return;  // a picture inside a picture is part of it
    keptPicture_ = &picture;
    keptDraws_.clear();
    keptVertices_.clear();
}

void SdlRenderer::endKeptPicture() {
    if (keptDepth_ == 0 || --keptDepth_ > 0) return;
    eng::KeptPicture* picture = keptPicture_;
    keptPicture_ = nullptr;
    if (!picture || drawKept(*picture)) return;
    for (const KeptDraw& draw : keptDraws_) drawTriangles(draw.texture, keptVertices_.data() + draw.first, draw.count);
}

SDL_Surface* SdlRenderer::pixelsOf(const eng::Texture& texture, SDL_Texture* sdlTexture) {
    const auto known = life_->pixels.find(sdlTexture);
    if (known != life_->pixels.end()) return known->second;
    SDL_Surface* rgba = decodeRgba(texture);
    if (rgba) life_->pixels[sdlTexture] = rgba;  // freed with the texture
    return rgba;
}

bool SdlRenderer::drawKept(eng::KeptPicture& picture) {
    keptQuads_.clear();
    SDL_Rect bounds{0, 0, 0, 0};
    for (const KeptDraw& draw : keptDraws_) {
        if (!draw.texture || draw.count % 6 != 0) return false;
        SDL_Texture* page = textureFor(*draw.texture);
        SDL_Surface* pixels = page ? pixelsOf(*draw.texture, page) : nullptr;
        if (!pixels || !kept_->isOpaqueOrClear(pixels, life_->releases)) return false;
        const bool aliased = draw.texture->isAliased();
        for (size_t i = 0; i < draw.count; i += 6) {
            SDL_Vertex six[6];
            for (size_t k = 0; k < 6; ++k) six[k] = toOutput(keptVertices_[draw.first + i + k], 0.0f);
            AlignedQuad quad;
            if (!findAlignedQuad(six, true, quad) || quad.transposed || quad.color.a != 255) return false;
            const SDL_Rect src = texturePixels(quad.u0, quad.v0, quad.u1, quad.v1, draw.texture->getPixelsWide(),
                                               draw.texture->getPixelsHigh());
            if (src.w <= 0 || src.h <= 0 || quad.dst.w <= 0 || quad.dst.h <= 0) return false;
            if (!aliased && (src.w != quad.dst.w || src.h != quad.dst.h)) return false;  // smooth scaling blends
            const int flip = (quad.flipU ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipV ? SDL_FLIP_VERTICAL : 0);
            keptQuads_.push_back({page, pixels, src, quad.dst, quad.color, static_cast<SDL_RendererFlip>(flip)});
            if (keptQuads_.size() == 1) {
                bounds = quad.dst;
            } else {
                SDL_UnionRect(&bounds, &quad.dst, &bounds);
            }
        }
    }
    // A picture cut by the edge is kept whole and cut when it is copied.
    // Beyond the size a texture surely has, the copies are drawn as they come.
    constexpr int kLargestPicture = 4096;
    if (keptQuads_.empty() || bounds.w > kLargestPicture || bounds.h > kLargestPicture) return false;
    SDL_Texture* made = kept_->pictureFor(picture, keptQuads_, bounds, life_->releases);
    if (!made) return false;
    if (exactQuads_) {
        flush();
        ++drawCalls_;
        SDL_RenderCopy(sdl_, made, nullptr, &bounds);
        return true;
    }
    // Two triangles on whole pixels, one texel each: an exact copy.
    const float x0 = static_cast<float>(bounds.x), y0 = static_cast<float>(bounds.y);
    const float x1 = x0 + static_cast<float>(bounds.w), y1 = y0 + static_cast<float>(bounds.h);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex tl{{x0, y0}, white, {0, 0}}, tr{{x1, y0}, white, {1, 0}};
    const SDL_Vertex bl{{x0, y1}, white, {0, 1}}, br{{x1, y1}, white, {1, 1}};
    const SDL_Vertex quad[6] = {tl, bl, tr, tr, bl, br};
    if (!pending_.empty() && (made != pendingTexture_ || !pendingAliased_)) flush();
    pendingTexture_ = made;
    pendingTextured_ = true;
    pendingAliased_ = true;
    pending_.insert(pending_.end(), quad, quad + 6);
    return true;
}

void SdlRenderer::drawExactQuads(eng::Texture* texture, SDL_Texture* sdlTexture, const eng::Vertex* vertices,
                                 size_t count) {
    const bool aliased = texture && texture->isAliased();
    const int tw = texture ? texture->getPixelsWide() : 0;
    const int th = texture ? texture->getPixelsHigh() : 0;
    size_t i = 0;
    for (; i + 6 <= count; i += 6) {
        // Map one quad, then decide how to draw it.
        appendTriangles(sdlTexture, aliased, vertices + i, 6);
        SDL_Vertex* six = pending_.data() + pending_.size() - 6;
        AlignedQuad quad;
        if (!findAlignedQuad(six, sdlTexture != nullptr, quad)) {
            TurnedQuad turned;
            if (!sdlTexture || !findTurnedQuad(six, turned)) continue;
            const SDL_Rect src = texturePixels(turned.u0, turned.v0, turned.u1, turned.v1, tw, th);
            if (src.w <= 0 || src.h <= 0) continue;  // a sliver: triangles do better
            pending_.resize(pending_.size() - 6);
            if (turned.color.a != 0) drawTurnedQuad(sdlTexture, aliased, src, turned);
            continue;
        }
        SDL_Rect src{0, 0, 0, 0};
        if (sdlTexture) {
            src = texturePixels(quad.u0, quad.v0, quad.u1, quad.v1, tw, th);
            if (src.w <= 0 || src.h <= 0) continue;  // a sliver: triangles do better
        }
        pending_.resize(pending_.size() - 6);
        if (quad.color.a == 0 || quad.dst.w <= 0 || quad.dst.h <= 0) continue;  // nothing to see
        flush();
        ++drawCalls_;
        if (!sdlTexture) {
            SDL_SetRenderDrawColor(sdl_, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
            SDL_RenderFillRect(sdl_, &quad.dst);
            continue;
        }
        const auto exact = life_->pixels.find(sdlTexture);
        const bool samePixels = src.w == quad.dst.w && src.h == quad.dst.h;
        if (quad.color.a < 255 && !quad.transposed && exact != life_->pixels.end() && (aliased || samePixels)) {
            SDL_RenderFlush(sdl_);  // the pixels below must be drawn before they are blended with
            const PixelRect& view = mapping_.getViewport();
            blendCopyExact(*exact->second, src, *surface_, quad.dst, SDL_Rect{view.x, view.y, view.w, view.h},
                           quad.color, quad.flipU, quad.flipV);
            continue;
        }
        applyScaleMode(sdlTexture, aliased);
        SDL_SetTextureColorMod(sdlTexture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(sdlTexture, quad.color.a);
        if (!quad.transposed) {
            const int flip = (quad.flipU ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipV ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(sdl_, sdlTexture, &src, &quad.dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else {
            // A quarter turn clockwise shows the texture's v backwards along
            // x and its u forwards down y; flips make up the rest.
            const int flip = (quad.flipU ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipV ? 0 : SDL_FLIP_VERTICAL);
            const float cx = quad.dst.x + quad.dst.w / 2.0f;
            const float cy = quad.dst.y + quad.dst.h / 2.0f;
            const SDL_FRect turned{cx - quad.dst.h / 2.0f, cy - quad.dst.w / 2.0f, static_cast<float>(quad.dst.h),
                                   static_cast<float>(quad.dst.w)};
            SDL_RenderCopyExF(sdl_, sdlTexture, &src, &turned, 90.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    if (i < count) appendTriangles(sdlTexture, aliased, vertices + i, count - i);
}

void SdlRenderer::drawTurnedQuad(SDL_Texture* sdlTexture, bool aliased, const SDL_Rect& src,
                                 const TurnedQuad& quad) {
    flush();  // the triangles batched so far stay under this one
    ++drawCalls_;
    applyScaleMode(sdlTexture, aliased);
    SDL_SetTextureColorMod(sdlTexture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(sdlTexture, quad.color.a);
    SDL_RenderCopyExF(sdl_, sdlTexture, &src, &quad.dst, quad.degrees, nullptr,
                      quad.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

void SdlRenderer::applyScaleMode(SDL_Texture* texture, bool aliased) {
    // Checked at every draw, since a texture can switch between pixel art
    // and smooth. SDL applies the mode when its queued draws run, so the
    // draws queued so far run first with the mode they were made with.
    const SDL_ScaleMode wanted = aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
    SDL_RenderFlush(sdl_);
    SDL_SetTextureScaleMode(texture, wanted);
}

void SdlRenderer::flush() {
    if (pending_.empty()) return;
    if (cachingFrames_) {
        drawing_.add(pendingTexture_, pendingTextured_ && pendingAliased_, pending_.data(), pending_.size());
        ++drawCalls_;
        pending_.clear();
        return;
    }
    if (pendingTextured_) applyScaleMode(pendingTexture_, pendingAliased_);
    SDL_RenderGeometry(sdl_, pendingTexture_, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    ++drawCalls_;
    pending_.clear();
}

void SdlRenderer::endFrame() {
    flush();
    if (cachingFrames_) composeCachedFrame();
    // The software renderer queues commands; the picture must be complete now.
    SDL_RenderFlush(sdl_);
    kept_->endFrame();
}

bool SdlRenderer::ensureFrameCache(int width, int height) {
    if (frameCache_ && width == cacheWidth_ && height == cacheHeight_) return true;
    if (frameCache_) SDL_DestroyTexture(frameCache_);
    frameCache_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    cacheWidth_ = width;
    cacheHeight_ = height;
    cacheLost_ = true;
    if (!frameCache_) return false;
    SDL_SetTextureBlendMode(frameCache_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frameCache_, SDL_ScaleModeNearest);
    return true;
}

void SdlRenderer::composeCachedFrame() {
    const int w = mapping_.getFrameWidth();
    const int h = mapping_.getFrameHeight();
    // The first frame goes straight into the window, which then shows it
    // without waiting for the kept texture; the next frame draws that whole.
    const bool intoTexture = keeping_ == Keeping::Texture && framesComposed_++ > 0 && ensureFrameCache(w, h);
    const bool kept = keeping_ == Keeping::BackBuffer || intoTexture;
    if (keeping_ == Keeping::BackBuffer && (w != cacheWidth_ || h != cacheHeight_)) {
        if (cacheWidth_ > 0) backBuffer_->swapFirst();
        cacheWidth_ = w;
        cacheHeight_ = h;
        cacheLost_ = true;
        showWhole_ = true;
    }
    FrameDamage damage;
    // A moved or rescaled picture leaves old pixels outside the new viewport.
    damage.whole = !kept || cacheLost_ || mappingMoved_ || seenReleases_ != life_->releases;
    if (!damage.whole) damage = findDamage(drawn_, drawing_);
    seenReleases_ = life_->releases;
    mappingMoved_ = false;

    const bool redraw = !damage.isEmpty();
    if (intoTexture && redraw) SDL_SetRenderTarget(sdl_, frameCache_);
    if (damage.whole) {
        clearToBlack();
        damage.rect = SDL_Rect{0, 0, w, h};
    }
    const PixelRect& v = mapping_.getViewport();
    const SDL_Rect viewport{v.x, v.y, v.w, v.h};
    SDL_Rect clip;
    if (redraw && !mapping_.isEmpty() && SDL_IntersectRect(&damage.rect, &viewport, &clip)) {
        SDL_RenderSetClipRect(sdl_, &clip);
        // A whole redraw has just been cleared to black; filling it again
        // would cost a full-screen pass and, on the first frame, one more
        // pipeline for the software rasteriser to build.
        if (!damage.whole) {
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(sdl_, &clip);
        }
        // Untextured triangles blend with the draw blend mode.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        replayFrame();
    }
    if (intoTexture) {
        if (redraw) SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_RenderCopy(sdl_, frameCache_, nullptr, nullptr);
    }
    if (kept) cacheLost_ = false;
    if (redraw) SDL_UnionRect(&unshown_, &damage.rect, &unshown_);
    std::swap(drawn_, drawing_);
}

void SdlRenderer::replayFrame() {
    const std::vector<SDL_Vertex>& vertices = drawing_.vertices();
    for (const FrameRecord::Batch& batch : drawing_.batches()) {
        if (batch.texture) applyScaleMode(batch.texture, batch.aliased);
        SDL_RenderGeometry(sdl_, batch.texture, vertices.data() + batch.first, static_cast<int>(batch.count),
                           nullptr, 0);
    }
}

void SdlRenderer::present() {
    if (surface_) return;
    SDL_Rect shown{0, 0, mapping_.getFrameWidth(), mapping_.getFrameHeight()};
    if (keeping_ == Keeping::BackBuffer) {
        if (!showWhole_) shown = unshown_;
        SDL_RenderFlush(sdl_);
        showWhole_ = false;
        if (shown.w > 0 && shown.h > 0 && !backBuffer_->show(shown)) {
            // The buffer and the window disagree on the size: show it all,
            // and draw and show the next frame whole.
            SDL_RenderPresent(sdl_);
            cacheLost_ = true;
            showWhole_ = true;
        }
    } else {
        SDL_RenderPresent(sdl_);
    }
    unshown_ = SDL_Rect{0, 0, 0, 0};
    if (frameLog_) {
        const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - createdAt_) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        std::fprintf(frameLog_, "%.3f %d %d %d %d\n", ms, shown.x, shown.y, shown.w, shown.h);
        std::fflush(frameLog_);
    }
}

// Returns a new surface the caller must free, or null with the SDL error set. Only the viewport is
// read, which leaves the black borders out.
SDL_Surface* SdlRenderer::readFrame() const {
    const PixelRect& v = mapping_.getViewport();
    if (mapping_.isEmpty() || v.w <= 0 || v.h <= 0) {
        SDL_SetError("nothing is shown");
        return nullptr;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return nullptr;
    const SDL_Rect rect{v.x, v.y, v.w, v.h};
    if (SDL_RenderReadPixels(sdl_, &rect, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool SdlRenderer::writeImage(const std::string& path, bool jpeg, std::string& reason) const {
    SDL_Surface* frame = surface_ ? surface_ : readFrame();
    bool saved = false;
    if (frame) {
        saved = savePictureFile(frame, path, jpeg, reason);
        if (frame != surface_) SDL_FreeSurface(frame);
    } else {
        reason = SDL_GetError();
    }
    if (!saved) eng::warningLog("renderer: cannot write the picture \"%s\": %s", path.c_str(), reason.c_str());
    return saved;
}

bool SdlRenderer::saveImage(const std::string& path, std::string& reason) const {
    return writeImage(path, endsWith(path, ".jpg") || endsWith(path, ".jpeg"), reason);
}

bool SdlRenderer::saveImage(const std::string& path) const {
    std::string reason;
    return saveImage(path, reason);
}

bool SdlRenderer::savePng(const std::string& path) const {
    std::string reason;
    return writeImage(path, false, reason);
}

eng::Color4B SdlRenderer::getPixel(int x, int y) const {
    // Window renderers have no surface, so they give transparent black, as do coordinates outside
    // the picture.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may be more than four times the width. RGBA32 stores red,
    // green, blue and alpha in that byte order on any platform.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

eng::ScreenCapturer makeScreenCapturer(SdlRenderer& renderer) {
    return [&renderer](const std::string& path) { return renderer.saveImage(path); };
}

}  // namespace desktop
