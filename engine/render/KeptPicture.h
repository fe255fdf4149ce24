// A picture that a node draws the same way frame after frame, such as a
// label with its shadow and glow: ten passes over the same glyphs. The node
// owns one and names it to the renderer around its draws; a backend that can
// keeps the finished picture in the backend data and draws it again as one
// copy while the draws only move with the node. The backend decides when the
// draws changed; the node never has to say so.
#pragma once

#include <functional>

namespace eng {

class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Owned by the drawing backend; released with the picture.
    void setBackendData(void* data, std::function<void(void*)> release);
    void* getBackendData() const { return backendData_; }

private:
    void* backendData_ = nullptr;
    std::function<void(void*)> releaseBackendData_;
};

}  // namespace eng
