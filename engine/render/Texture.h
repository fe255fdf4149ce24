// A picture the renderer can draw from. The engine only needs its size (read
// from the PNG header); a drawing backend decodes the pixels on first use and
// keeps them in `backendData`. Pixel art asks for nearest-neighbour sampling
// with setAliasTexParameters().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class FileUtils;

class Texture : public Ref {
public:
    Texture(std::string path, int pixelsWide, int pixelsHigh);
    ~Texture() override;

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // A colour drawn transparent (0xRRGGBB; -1 for none), as a tile set's
    // "trans" asks. Set before the first draw: the backend applies it when
    // it decodes the picture.
    void setColorKey(int32_t rgb) { colorKey_ = rgb; }
    int32_t getColorKey() const { return colorKey_; }

    void setAliasTexParameters() { aliased_ = true; }
    void setAntiAliasTexParameters() { aliased_ = false; }
    bool isAliased() const { return aliased_; }

    // Owned by the drawing backend; released with the texture.
    void setBackendData(void* data, std::function<void(void*)> release);
    void* getBackendData() const { return backendData_; }
    // Set by a backend that could not decode the file, so it tries once.
    void markUndecodable() { undecodable_ = true; }
    bool isUndecodable() const { return undecodable_; }

private:
    std::string path_;
    int width_;
    int height_;
    bool aliased_ = false;
    bool undecodable_ = false;
    int32_t colorKey_ = -1;
    void* backendData_ = nullptr;
    std::function<void(void*)> releaseBackendData_;
};

// Textures by full path, each file read once.
class TextureCache {
public:
    explicit TextureCache(const FileUtils& files) : files_(files) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image file, or null (with one log line naming the
    // file) when it is missing or not a PNG.
    Texture* addImage(const std::string& name);
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    // Frees the decoded pictures of textures nothing but the cache holds;
    // each is decoded again if it is drawn again.
    void releaseUnusedPictures();

private:
    const FileUtils& files_;
    std::unordered_map<std::string, Texture*> textures_;  // retained
    std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace eng
