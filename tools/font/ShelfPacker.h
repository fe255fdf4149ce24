// Places glyph rectangles on texture pages, row by row in the given order, so
// the same glyphs always land at the same spots.
#pragma once

#include <vector>

namespace fontbake {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackSpot {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackResult {
    int pageWidth = 0;
    int pageHeight = 0;
    int pageCount = 0;
    std::vector<PackSpot> spots;  // one per input size; empty sizes sit at (0, 0) of page 0
};

// Shelf packing on pages of the given size with `gap` empty pixels between
// rectangles and around the page edge. Rectangles go left to right in input
// order; a full row opens the next, a full page the next page. False when a
// rectangle cannot fit on an empty page.
bool packShelves(const std::vector<PackSize>& sizes, int pageWidth, int pageHeight, int gap, PackResult& result);

// Packs onto the smallest power-of-two page (width >= height, from 64 x 64 up
// to maxSide x maxSide) that holds everything at once; past that, onto as many
// maxSide x maxSide pages as needed. False when a rectangle is larger than a page.
bool packOnSmallestPages(const std::vector<PackSize>& sizes, int gap, int maxSide, PackResult& result);

}  // namespace fontbake
