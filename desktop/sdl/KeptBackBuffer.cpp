#include "desktop/sdl/KeptBackBuffer.h"

#include <SDL_syswm.h>

#include <cstring>

namespace desktop {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Mesa's rasterisers that draw with the CPU.
bool isSoftwareRasteriser(const char* name) {
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast"));
}

// True when the space-separated list names the extension exactly.
bool listsExtension(const char* list, const char* name) {
    const size_t length = std::strlen(name);
    for (const char* at = list; at && (at = std::strstr(at, name)) != nullptr; at += length) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}
// Set by catchCopyError while a copy is checked; Xlib reports errors to one
// function for the whole process, and only the main thread talks to X.
bool copyRefused = false;

int catchCopyError(Display*, XErrorEvent*) {
    copyRefused = true;
    return 0;
}
#endif

}  // namespace

std::unique_ptr<KeptBackBuffer> KeptBackBuffer::find(SDL_Renderer* renderer) {
#if !defined(SDL_VIDEO_DRIVER_X11)
    (void)renderer;
    return nullptr;
#else
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;

    using GetString = const unsigned char* (*)(unsigned name);
    using QueryExtensions = const char* (*)(void* display, int screen);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!getString || !queryExtensions || !copy) return nullptr;
    if (!isSoftwareRasteriser(reinterpret_cast<const char*>(getString(kGlRenderer)))) return nullptr;
    Display* display = wm.info.x11.display;
    if (!listsExtension(queryExtensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<KeptBackBuffer>(new KeptBackBuffer(renderer, display, wm.info.x11.window, copy));
#endif
}

bool KeptBackBuffer::show(const SDL_Rect& rect) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect output{0, 0, w, h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&rect, &output, &shown)) return true;
    // A refused copy would otherwise end the program through Xlib's default
    // handler; waiting for the display's answer costs one round trip.
    auto* display = static_cast<Display*>(display_);
    copyRefused = false;
    XErrorHandler previous = XSetErrorHandler(catchCopyError);
    // GL counts rows from the bottom.
    copy_(display_, window_, shown.x, h - shown.y - shown.h, shown.w, shown.h);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !copyRefused;
#else
    (void)rect;
    return false;
#endif
}

void KeptBackBuffer::swapFirst() const { SDL_RenderPresent(renderer_); }

}  // namespace desktop
