#include "engine/render/Texture.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/PngInfo.h"
#include "engine/base/Log.h"

namespace eng {

Texture::Texture(std::string path, int pixelsWide, int pixelsHigh)
    : path_(std::move(path)), width_(pixelsWide), height_(pixelsHigh) {
    // Textures live in the cache, not in the autorelease pool.
}

Texture::~Texture() {
    if (backendData_ && releaseBackendData_) releaseBackendData_(backendData_);
}

void Texture::setBackendData(void* data, std::function<void(void*)> release) {
    // Earlier data is freed with the function it came with, before both are replaced.
    if (backendData_ && releaseBackendData_) releaseBackendData_(backendData_);
    backendData_ = data;
    releaseBackendData_ = std::move(release);
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& name) {
    const std::string path = files_.fullPathForFilename(name);
    const std::string key = path.empty() ? name : path;
    if (Texture* known = getTextureForKey(key)) return known;

    int width = 0;
    int height = 0;
    if (path.empty() || !readPngSize(path, width, height)) {
        if (!reportedMissing_[key]) {
            reportedMissing_[key] = true;
            warningLog("texture: cannot load image \"%s\": %s", name.c_str(),
                       path.empty() ? "file not found" : "not a PNG picture");
        }
        return nullptr;
    }
    auto* texture = new Texture(path, width, height);
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // Keys are full paths, so a short name misses the first lookup and is resolved for a second
    // one.
    const std::string path = files_.fullPathForFilename(name);
    it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_) entry.second->release();
    textures_.clear();
}

void TextureCache::releaseUnusedPictures() {
    for (auto& entry : textures_) {
        if (entry.second->getReferenceCount() == 1) entry.second->setBackendData(nullptr, nullptr);
    }
}

}  // namespace eng
