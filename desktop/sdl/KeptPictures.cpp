#include "desktop/sdl/KeptPictures.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/KeptPicture.h"

namespace desktop {

// What the pictures share with the nodes' handles: the textures made, and
// those put aside until the frame that last drew them is composed.
struct KeptPictures::Shared {
    std::unordered_set<SDL_Texture*> textures;
    std::vector<SDL_Texture*> retired;

    void retire(SDL_Texture* texture) {
        if (textures.erase(texture)) retired.push_back(texture);
    }
};

namespace {

constexpr size_t kPicturesPerNode = 4;

bool sameQuad(const KeptQuad& a, const KeptQuad& b, int dx, int dy) {
    return a.page == b.page && a.pixels == b.pixels && a.flip == b.flip && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.src.x == b.src.x &&
           a.src.y == b.src.y && a.src.w == b.src.w && a.src.h == b.src.h && a.dst.x == b.dst.x + dx &&
           a.dst.y == b.dst.y + dy && a.dst.w == b.dst.w && a.dst.h == b.dst.h;
}

// One picture of a node: the copies it was made of, relative to its corner.
struct Kept {
    std::vector<KeptQuad> quads;  // dst relative to the picture's corner
    int width = 0;
    int height = 0;
    uint64_t releases = 0;
    uint64_t lastUse = 0;
    SDL_Texture* texture = nullptr;

    bool matches(const std::vector<KeptQuad>& now, const SDL_Rect& bounds, uint64_t nowReleases) const {
        if (releases != nowReleases || width != bounds.w || height != bounds.h || quads.size() != now.size()) {
            return false;
        }
        for (size_t i = 0; i < now.size(); ++i) {
            if (!sameQuad(now[i], quads[i], bounds.x, bounds.y)) return false;
        }
        return true;
    }
};

// The backend data of a node's picture: its pictures in each renderer that
// drew it. A renderer that is gone has freed its textures already.
struct KeptHandles {
    struct Entry {
        std::weak_ptr<KeptPictures::Shared> owner;
        std::vector<Kept> pictures;
    };
    std::vector<Entry> entries;
};

void releaseKeptHandles(void* data) {
    auto* handles = static_cast<KeptHandles*>(data);
    for (KeptHandles::Entry& entry : handles->entries) {
        if (std::shared_ptr<KeptPictures::Shared> owner = entry.owner.lock()) {
            for (const Kept& kept : entry.pictures) owner->retire(kept.texture);
        }
    }
    delete handles;
}

bool sameOwner(const std::weak_ptr<KeptPictures::Shared>& a, const std::shared_ptr<KeptPictures::Shared>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

KeptHandles::Entry& entryOf(eng::KeptPicture& picture, const std::shared_ptr<KeptPictures::Shared>& shared) {
    auto* handles = static_cast<KeptHandles*>(picture.getBackendData());
    if (!handles) {
        handles = new KeptHandles;
        picture.setBackendData(handles, releaseKeptHandles);
    }
    auto& entries = handles->entries;
    for (KeptHandles::Entry& entry : entries) {
        if (sameOwner(entry.owner, shared)) return entry;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const KeptHandles::Entry& e) { return e.owner.expired(); }),
                  entries.end());
    entries.push_back({shared, {}});
    return entries.back();
}

}  // namespace

KeptPictures::KeptPictures(SDL_Renderer* target) : target_(target), shared_(std::make_shared<Shared>()) {}

KeptPictures::~KeptPictures() {
    for (SDL_Texture* texture : shared_->textures) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : shared_->retired) SDL_DestroyTexture(texture);
    shared_.reset();
    if (composer_) SDL_DestroyRenderer(composer_);  // frees its pages too
    if (composerGround_) SDL_FreeSurface(composerGround_);
}

void KeptPictures::forgetPagesOnRelease(uint64_t releases) {
    if (releases == seenReleases_) return;
    // A freed page's pixels may have gone with it.
    for (const auto& page : composerPages_) SDL_DestroyTexture(page.second);
    composerPages_.clear();
    opaqueOrClear_.clear();
    seenReleases_ = releases;
}

bool KeptPictures::isOpaqueOrClear(SDL_Surface* pixels, uint64_t releases) {
    forgetPagesOnRelease(releases);
    const auto known = opaqueOrClear_.find(pixels);
    if (known != opaqueOrClear_.end()) return known->second;
    bool binary = pixels->format->format == SDL_PIXELFORMAT_RGBA32;
    for (int y = 0; binary && y < pixels->h; ++y) {
        const uint8_t* p = static_cast<const uint8_t*>(pixels->pixels) + static_cast<size_t>(y) * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            const uint8_t alpha = p[4 * x + 3];
            if (alpha != 0 && alpha != 255) {
                binary = false;
                break;
            }
        }
    }
    opaqueOrClear_[pixels] = binary;
    return binary;
}

SDL_Texture* KeptPictures::composerPage(SDL_Surface* pixels) {
    const auto known = composerPages_.find(pixels);
    if (known != composerPages_.end()) return known->second;
    SDL_Texture* page = SDL_CreateTextureFromSurface(composer_, pixels);
    if (!page) return nullptr;
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
    composerPages_[pixels] = page;
    return page;
}

SDL_Texture* KeptPictures::compose(const std::vector<KeptQuad>& quads, const SDL_Rect& bounds) {
    if (!composer_) {
        // The composer draws into target textures only; its own surface is a stand-in.
        composerGround_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        composer_ = composerGround_ ? SDL_CreateSoftwareRenderer(composerGround_) : nullptr;
        if (!composer_) {
            eng::warningLog("renderer: cannot make the label composer: %s", SDL_GetError());
            return nullptr;
        }
    }
    SDL_Texture* ground =
        SDL_CreateTexture(composer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
    SDL_Surface* composed = SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_RGBA32);
    bool drawn = ground && composed && SDL_SetRenderTarget(composer_, ground) == 0;
    if (drawn) {
        SDL_SetRenderDrawBlendMode(composer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(composer_, 0, 0, 0, 0);
        SDL_RenderClear(composer_);
        // The very calls the offscreen renderer makes for these copies.
        for (const KeptQuad& quad : quads) {
            SDL_Texture* page = composerPage(quad.pixels);
            if (!page) {
                drawn = false;
                break;
            }
            const SDL_Rect dst{quad.dst.x - bounds.x, quad.dst.y - bounds.y, quad.dst.w, quad.dst.h};
            SDL_SetTextureColorMod(page, quad.color.r, quad.color.g, quad.color.b);
            SDL_SetTextureAlphaMod(page, quad.color.a);
            SDL_RenderCopyEx(composer_, page, &quad.src, &dst, 0.0, nullptr, quad.flip);
        }
        drawn = drawn && SDL_RenderReadPixels(composer_, nullptr, SDL_PIXELFORMAT_RGBA32, composed->pixels,
                                              composed->pitch) == 0;
        SDL_SetRenderTarget(composer_, nullptr);
    }
    if (ground) SDL_DestroyTexture(ground);
    SDL_Texture* made = drawn ? SDL_CreateTextureFromSurface(target_, composed) : nullptr;
    if (composed) SDL_FreeSurface(composed);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    ++made_;
    return made;
}

SDL_Texture* KeptPictures::pictureFor(eng::KeptPicture& picture, const std::vector<KeptQuad>& quads,
                                      const SDL_Rect& bounds, uint64_t releases) {
    forgetPagesOnRelease(releases);
    KeptHandles::Entry& entry = entryOf(picture, shared_);
    for (Kept& kept : entry.pictures) {
        if (!kept.matches(quads, bounds, releases)) continue;
        kept.lastUse = frame_;
        return kept.texture;
    }
    SDL_Texture* texture = compose(quads, bounds);
    if (!texture) return nullptr;
    if (entry.pictures.size() >= kPicturesPerNode) {
        auto oldest = std::min_element(entry.pictures.begin(), entry.pictures.end(),
                                       [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
        shared_->retire(oldest->texture);
        entry.pictures.erase(oldest);
    }
    Kept kept;
    kept.quads = quads;
    for (KeptQuad& quad : kept.quads) {
        quad.dst.x -= bounds.x;
        quad.dst.y -= bounds.y;
    }
    kept.width = bounds.w;
    kept.height = bounds.h;
    kept.releases = releases;
    kept.lastUse = frame_;
    kept.texture = texture;
    shared_->textures.insert(texture);
    entry.pictures.push_back(std::move(kept));
    return texture;
}

void KeptPictures::endFrame() {
    for (SDL_Texture* texture : shared_->retired) SDL_DestroyTexture(texture);
    shared_->retired.clear();
    ++frame_;
}

}  // namespace desktop
