/*
 * Places rectangles with a cursor that walks right along a row, down to the next row and on to the
 * next page. Nothing is sorted, so equal input gives equal spots. The page-size search reruns this
 * placement on growing pages until a single page holds everything.
 */
#include "tools/font/ShelfPacker.h"

#include <algorithm>

namespace fontbake {

bool packShelves(const std::vector<PackSize>& sizes, int pageWidth, int pageHeight, int gap, PackResult& result) {
    result = PackResult();
    result.pageWidth = pageWidth;
    result.pageHeight = pageHeight;
    result.spots.assign(sizes.size(), PackSpot());
    int page = 0, x = gap, y = gap, rowHeight = 0;
    bool anyPlaced = false;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackSize s = sizes[i];
        // Skipped sizes keep their default spot, so spots stays index for index with sizes.
        if (s.width <= 0 || s.height <= 0) continue;
        if (s.width + 2 * gap > pageWidth || s.height + 2 * gap > pageHeight) return false;
        if (x + s.width + gap > pageWidth) {  // row full: open the next row
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (y + s.height + gap > pageHeight) {  // page full: open the next page
            ++page;
            x = gap;
            y = gap;
            rowHeight = 0;
        }
        result.spots[i] = PackSpot{page, x, y};
        anyPlaced = true;
        x += s.width + gap;
        rowHeight = std::max(rowHeight, s.height);
    }
    result.pageCount = anyPlaced ? page + 1 : 1;
    return true;
}

bool packOnSmallestPages(const std::vector<PackSize>& sizes, int gap, int maxSide, PackResult& result) {
    for (int w = 64; w <= maxSide; w *= 2) {
        // The sizes tried run 64 x 64, 128 x 64, 128 x 128, 256 x 128 and so on, so the first hit
        // has the smallest area.
        for (int h = w / 2 < 64 ? 64 : w / 2; h <= w; h *= 2) {
            if (packShelves(sizes, w, h, gap, result) && result.pageCount == 1) return true;
        }
    }
    return packShelves(sizes, maxSide, maxSide, gap, result);
}

}  // namespace fontbake
