// How the SDL back ends read and write files. Pictures and effects are read
// through the engine's file reader, which refuses anything but a regular
// file within the size its kind may have, and decoded from memory; music is
// streamed from its file by SDL_mixer, so its file is checked before the
// path is handed over. A picture is written through our own file handle, so
// that a write the disk refuses (a full disk) is seen, not lost in a close
// nobody checks.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <string>

namespace desktop {

// Null (with the reason logged) when the file is refused or does not decode.
SDL_Surface* loadPictureFile(const std::string& path);
Mix_Chunk* loadEffectFile(const std::string& path);
Mix_Music* loadMusicFile(const std::string& path);

// Writes surface to path as a PNG, or a JPEG when jpeg is set; false with
// the reason when the picture did not reach the file whole.
bool savePictureFile(SDL_Surface* surface, const std::string& path, bool jpeg, std::string& reason);

}  // namespace desktop
