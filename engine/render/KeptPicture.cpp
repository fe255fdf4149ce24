#include "engine/render/KeptPicture.h"

#include <utility>

namespace eng {

KeptPicture::~KeptPicture() {
    if (backendData_ && releaseBackendData_) releaseBackendData_(backendData_);
}

void KeptPicture::setBackendData(void* data, std::function<void(void*)> release) {
    if (backendData_ && releaseBackendData_ && backendData_ != data) releaseBackendData_(backendData_);
    backendData_ = data;
    releaseBackendData_ = std::move(release);
}

}  // namespace eng
