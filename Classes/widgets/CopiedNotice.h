// The short word that the share text is on the clipboard: where there is no
// share sheet (the desktop), SHARE copies the text, and a strip across the
// screen says so, in the player's language, for two seconds. It takes no
// touches; the screen under it goes on working.
#pragma once

#include <string>

#include "engine/scene/Node.h"

// How long the strip stays, in seconds.
constexpr float kCopiedNoticeSeconds = 2.0f;

std::string copiedNoticeText(bool japanese);

// Adds the strip to screen (the running scene); it removes itself after
// kCopiedNoticeSeconds. A strip still showing is replaced, not stacked.
void showCopiedNotice(eng::Node* screen);
