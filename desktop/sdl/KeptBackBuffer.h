// A window's back buffer kept from frame to frame and shown in part.
//
// SDL's OpenGL renderer shows a frame by swapping buffers, which hands the
// whole window to the display: with a software rasteriser (Mesa's llvmpipe
// on a machine without a GPU, or under Xvfb) that is a copy of every pixel
// of the window, full screen or not, even when a few thousand changed. GLX's
// MESA_copy_sub_buffer copies one rectangle of the back buffer to the window
// instead and leaves the back buffer as it is, so the next frame draws only
// what changed into it and shows only that. Drawn straight into the window's
// own buffer, the picture also comes out exactly as a direct draw does.
//
// The back buffer follows the window's size only when buffers are swapped:
// after a size change, swapFirst() swaps once before the frame is drawn, so
// that the frame is drawn into a buffer of the new size. Should a copy still
// fail (the window changed size on the way), show() says so, and the caller
// swaps instead, which shows the whole back buffer.
//
// Available only on X11, with SDL's "opengl" renderer on a software
// rasteriser and the GLX extension present; elsewhere find() gives null and
// the renderer keeps its picture in a texture instead.
#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

class KeptBackBuffer {
public:
    // Null when the platform cannot show part of the back buffer (see above).
    // The renderer's GL context must be current, as it is after creation.
    static std::unique_ptr<KeptBackBuffer> find(SDL_Renderer* renderer);

    // Copies `rect` of the back buffer (output pixels from the top left,
    // clipped to the output) to the window; false when the display refused
    // it. The renderer's queued drawing must have been flushed.
    bool show(const SDL_Rect& rect) const;
    // Swaps buffers, so the next drawing goes into a back buffer of the
    // window's size now (its old content is lost).
    void swapFirst() const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    KeptBackBuffer(SDL_Renderer* renderer, void* display, unsigned long window, CopySubBuffer copy)
        : renderer_(renderer), display_(display), window_(window), copy_(copy) {}

    SDL_Renderer* renderer_;
    void* display_;  // the X Display
    unsigned long window_;
    CopySubBuffer copy_;
};

}  // namespace desktop
