// Writes the atlas frame list as an XML property list in the frame-list
// layout the game reads (format 2: a "frame" rectangle per name, never rotated,
// untrimmed), with frames in name order so the text is reproducible.
#pragma once

#include <string>
#include <vector>

#include "tools/atlas/ShelfPacker.h"

namespace art {

std::string writeFramePlist(const std::vector<PackItem>& frames, const std::string& textureFile,
                            int textureWidth, int textureHeight);

}  // namespace art
