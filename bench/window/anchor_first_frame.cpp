// The anchor for the game's start-up: a bare SDL program that starts video
// and audio, opens the default audio device, a window of the game's size and
// a renderer, presents one cleared frame, says so on standard output (the
// moment the benchmark reads as "first frame shown") and exits. Nothing less
// can show a first frame with sound available.
#include <SDL.h>

#include <cstdio>

#include "AnchorWindow.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        // No sound system at all still leaves the video part to time.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "anchor_first_frame: %s\n", SDL_GetError());
            return 1;
        }
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    const SDL_AudioDeviceID audio =
        SDL_WasInit(SDL_INIT_AUDIO) ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!openAnchorWindow("anchor_first_frame", window, renderer)) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("first frame");
    std::fflush(stdout);
    if (audio) SDL_CloseAudioDevice(audio);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
