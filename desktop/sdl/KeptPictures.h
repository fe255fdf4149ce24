// The pictures that nodes keep (eng::KeptPicture): a label's glyphs with
// their shadow and glow, composed once into one texture of the renderer and
// drawn again as one copy while the label only moves by whole pixels.
//
// A picture is made of upright copies of page pixels into output pixels.
// It is composed with SDL's software renderer, by the same copies that the
// offscreen renderer makes on its frame, into a see-through texture. Where
// every page pixel is either see-through or opaque and every copy is opaque,
// each output pixel is the last copy that covers it, on a see-through ground
// as on the frame; so copying the kept picture onto the frame gives exactly
// the frame that the copies give (also where the frame's edge cuts it: SDL
// cuts a scaled copy without moving its samples). The renderer keeps to that
// case and draws anything else as it comes.
//
// The copies of one frame are told apart from another's by their rounded
// pixels, relative to the picture's corner: a label that moves by a fraction
// of a pixel may round its glyph edges another way, and then gets another
// picture. Each node keeps the last few (a scaled window cycles through a few
// roundings as the credits rise).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {
class KeptPicture;
}

namespace desktop {

// One copy of a kept picture: the page's pixels src into dst (output
// pixels), tinted by color (always opaque), mirrored by flip.
struct KeptQuad {
    SDL_Texture* page;     // the page as the renderer draws it (its identity)
    SDL_Surface* pixels;   // its decoded RGBA32 pixels
    SDL_Rect src;
    SDL_Rect dst;
    SDL_Color color;
    SDL_RendererFlip flip;
};

class KeptPictures {
public:
    // Pictures made as textures of target, which must outlive this object.
    explicit KeptPictures(SDL_Renderer* target);
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The texture of the node's picture made of quads, which fill bounds
    // (output pixels), made anew unless one of the node's last pictures has
    // the same copies relative to its corner. `releases` counts the
    // renderer's freed textures: a page address seen before a release may
    // name another page after it. Null when SDL cannot make it.
    SDL_Texture* pictureFor(eng::KeptPicture& picture, const std::vector<KeptQuad>& quads, const SDL_Rect& bounds,
                            uint64_t releases);
    // Every pixel either fully see-through or fully opaque (remembered per
    // picture until the next release).
    bool isOpaqueOrClear(SDL_Surface* pixels, uint64_t releases);
    // Frees the textures put aside during this frame. Call once the frame is
    // composed: until then the last frame's record may name them, and a new
    // texture at a freed one's address would look unchanged.
    void endFrame();

    // Pictures made so far (tells tests whether a picture was kept).
    uint64_t getPicturesMade() const { return made_; }

    struct Shared;  // shared with the nodes' pictures, which may outlive this

private:
    SDL_Texture* compose(const std::vector<KeptQuad>& quads, const SDL_Rect& bounds);
    SDL_Texture* composerPage(SDL_Surface* pixels);
    void forgetPagesOnRelease(uint64_t releases);

    SDL_Renderer* target_;
    std::shared_ptr<Shared> shared_;
    SDL_Surface* composerGround_ = nullptr;
    SDL_Renderer* composer_ = nullptr;
    std::unordered_map<SDL_Surface*, SDL_Texture*> composerPages_;
    std::unordered_map<SDL_Surface*, bool> opaqueOrClear_;
    uint64_t seenReleases_ = 0;
    uint64_t frame_ = 0;
    uint64_t made_ = 0;
};

}  // namespace desktop
