// The anchor for the game's cost at rest: a raw SDL program that redraws one
// full-screen texture 60 times a second in a window of the game's size, the
// least a program that draws every frame can do. Runs for the given seconds
// (default 10), or until the window closes.
//
//   anchor_texture_loop [SECONDS]
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "AnchorWindow.h"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "anchor_texture_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!openAnchorWindow("anchor_texture_loop", window, renderer)) return 1;
    std::vector<uint32_t> pixels(640 * 960);
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 640; ++x) pixels[y * 640 + x] = 0xFF000000u | ((x * 0x010203u) ^ (y * 0x030201u));
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 640, 960);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 640 * 4);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 next = start;
    const Uint64 tick = static_cast<Uint64>(frequency / 60.0);
    bool running = true;
    while (running && static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        next += tick;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(static_cast<Uint32>(static_cast<double>(next - now) * 1000.0 / frequency));
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
