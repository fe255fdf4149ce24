/*
 * Queues capture requests and carries them out in processScreenCaptures(), through whichever
 * capturer is installed by then. Queue, folder and capturer live in one process-wide state. A
 * request's path is resolved when it is queued, so a later folder change affects new requests
 * only.
 */
#include "engine/platform/ScreenCapture.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

struct PendingCapture {
    ScreenCaptureCallback afterCaptured;
    std::string path;
};

struct CaptureState {
    ScreenCapturer capturer;
    std::string folder;
    std::vector<PendingCapture> pending;
};

CaptureState& state() {
    static CaptureState captureState;
    return captureState;
}

std::string resolveCapturePath(const std::string& filename) {
    if (!filename.empty() && filename[0] == '/') return filename;
    const std::string& folder = state().folder;
    if (folder.empty()) return filename;
    // Folder "shots" and "shots/" both turn "a.png" into "shots/a.png".
    return folder.back() == '/' ? folder + filename : folder + "/" + filename;
}

}  // namespace

void captureScreen(ScreenCaptureCallback afterCaptured, const std::string& filename) {
    state().pending.push_back({std::move(afterCaptured), resolveCapturePath(filename)});
}

void processScreenCaptures() {
    // Swapping empties the shared queue first, so a callback can call captureScreen() without
    // invalidating this loop.
    std::vector<PendingCapture> batch;
    batch.swap(state().pending);
    for (PendingCapture& capture : batch) {
        // Copied for each capture, so a capturer may replace itself while it runs; the replacement
        // serves the next capture.
        const ScreenCapturer capturer = state().capturer;
        const bool succeeded = !capture.path.empty() && capturer && capturer(capture.path);
        if (capture.afterCaptured) capture.afterCaptured(succeeded, capture.path);
    }
}

size_t getPendingScreenCaptureCount() { return state().pending.size(); }

ScreenCapturer setScreenCapturer(ScreenCapturer capturer) {
    ScreenCapturer previous = std::move(state().capturer);
    state().capturer = std::move(capturer);
    return previous;
}

void setScreenCaptureFolder(const std::string& folder) { state().folder = folder; }

const std::string& getScreenCaptureFolder() { return state().folder; }

}  // namespace eng
