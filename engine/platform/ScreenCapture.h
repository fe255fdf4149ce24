// Screen capture to a file with a completion callback.
//
// A capture asked for during a frame is taken after that frame has been
// drawn: the program calls processScreenCaptures() once it has drawn. The
// renderer backend installs the capturer that writes the drawn picture to a
// file; with no capturer installed every capture fails. Either way the
// completion callback runs, on the main thread, with the full path of the
// file the capture was to write.
#pragma once

#include <functional>
#include <string>

namespace eng {

// succeeded: the file was written; outputFile: its full path.
using ScreenCaptureCallback = std::function<void(bool succeeded, const std::string& outputFile)>;
// Writes the last drawn frame to the given path; false on failure.
using ScreenCapturer = std::function<bool(const std::string& path)>;

// Queues a capture into `filename`: an absolute name is used as given, any
// other is taken inside the capture folder.
void captureScreen(ScreenCaptureCallback afterCaptured, const std::string& filename);

// Takes every queued capture and runs its callback. Captures queued by those
// callbacks wait for the next call.
void processScreenCaptures();
// How many captures wait for processScreenCaptures().
size_t getPendingScreenCaptureCount();

// Replaces the capturer and returns the previous one (empty: none).
ScreenCapturer setScreenCapturer(ScreenCapturer capturer);

// The application's writable folder that relative capture names go into
// ("" means the working folder).
void setScreenCaptureFolder(const std::string& folder);
const std::string& getScreenCaptureFolder();

}  // namespace eng
