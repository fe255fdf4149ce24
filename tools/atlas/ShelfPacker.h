// Deterministic shelf packing of the atlas frames: frames are sorted by
// height, then width, then name, and laid left to right on shelves of a fixed
// width, never rotated, with a transparent gap between neighbours.
#pragma once

#include <string>
#include <vector>

namespace art {

struct PackItem {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;  // filled by packShelves
    int y = 0;
};

// Places every item; returns the used height (0 when an item is wider than
// the shelf). Items come back in their original order.
int packShelves(std::vector<PackItem>& items, int shelfWidth, int padding);

}  // namespace art
