/*
 * Places frames on shelves, tallest first, so the first item on a shelf sets its height.
 */
#include "tools/atlas/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace art {

int packShelves(std::vector<PackItem>& items, int shelfWidth, int padding) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indexes, not items, so the caller's order survives.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const PackItem& l = items[a];
        const PackItem& r = items[b];
        if (l.height != r.height) return l.height > r.height;
        if (l.width != r.width) return l.width > r.width;
        return l.name < r.name;
    });
    int shelfY = 0, shelfHeight = 0, penX = 0;
    for (size_t index : order) {
        PackItem& item = items[index];
        if (item.width > shelfWidth) return 0;
        // With shelf width 10 and padding 2, widths 6 and 4 need 12, so the second starts a new
        // shelf.
        if (penX > 0 && penX + item.width > shelfWidth) {
            shelfY += shelfHeight + padding;
            shelfHeight = 0;
            penX = 0;
        }
        item.x = penX;
        item.y = shelfY;
        penX += item.width + padding;
        shelfHeight = std::max(shelfHeight, item.height);
    }
    return shelfY + shelfHeight;
}

}  // namespace art
