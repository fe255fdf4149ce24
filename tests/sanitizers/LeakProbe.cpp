// A window program of our own that loses one block on purpose: run with the
// project's suppression file, LeakSanitizer must still report that block
// (the suppressions name other libraries, never our code), while the
// libraries the window brings in stay quiet.
#include <SDL.h>

#include <cstdio>

// The one pointer to the block, written over: volatile, so the compiler
// keeps both the allocation and the loss.
char* volatile g_lastPointer = nullptr;

// Not inlined, so the report names it.
__attribute__((noinline)) void loseABlockOnPurpose() {
    g_lastPointer = new char[4242];
    g_lastPointer = nullptr;
}

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "leak_probe: %s\n", SDL_GetError());
        return 3;
    }
    SDL_Window* window = SDL_CreateWindow("leak probe", 0, 0, 320, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    loseABlockOnPurpose();
    return window && renderer ? 0 : 3;
}
