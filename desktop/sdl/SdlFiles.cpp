#include "desktop/sdl/SdlFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace desktop {
namespace {

// The file's bytes as a read-only stream SDL frees with the bytes' owner.
SDL_RWops* openBytes(const eng::Bytes& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

bool readChecked(const std::string& path, eng::FileKind kind, eng::Bytes& bytes) {
    std::string reason;
    if (eng::readFileBytes(path, kind, bytes, reason)) return true;
    eng::warningLog("files: the %s \"%s\" %s", eng::fileKindName(kind), path.c_str(), reason.c_str());
    return false;
}

}  // namespace

SDL_Surface* loadPictureFile(const std::string& path) {
    eng::Bytes bytes;
    if (!readChecked(path, eng::FileKind::Picture, bytes)) return nullptr;
    return IMG_Load_RW(openBytes(bytes), 1);
}

Mix_Chunk* loadEffectFile(const std::string& path) {
    eng::Bytes bytes;
    if (!readChecked(path, eng::FileKind::Sound, bytes)) return nullptr;
    return Mix_LoadWAV_RW(openBytes(bytes), 1);
}

Mix_Music* loadMusicFile(const std::string& path) {
    std::string reason;
    if (!eng::checkLocalFile(path, eng::FileKind::Sound, reason)) {
        eng::warningLog("files: the sound \"%s\" %s", path.c_str(), reason.c_str());
        return nullptr;
    }
    return Mix_LoadMUS(path.c_str());
}

bool savePictureFile(SDL_Surface* surface, const std::string& path, bool jpeg, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    bool saved = out != nullptr && (jpeg ? IMG_SaveJPG_RW(surface, out, 0, 90) : IMG_SavePNG_RW(surface, out, 0)) == 0;
    if (!saved) reason = SDL_GetError();
    if (out) SDL_RWclose(out);
    // What stdio still holds is written here; a full disk shows up now at
    // the latest, or as the stream's error from an earlier write.
    errno = 0;
    const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (saved && !(flushed && closed)) {
        saved = false;
        reason = std::strerror(flushError != 0 ? flushError : errno != 0 ? errno : EIO);
    }
    return saved;
}

}  // namespace desktop
