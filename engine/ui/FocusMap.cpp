#include "engine/ui/FocusMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Centres closer than this along a direction count as level.
constexpr float kLevel = 0.5f;

// The gap between two intervals, 0 when they overlap.
float gapBetween(float lo1, float hi1, float lo2, float hi2) {
    if (hi1 < lo2) return lo2 - hi1;
    if (hi2 < lo1) return lo1 - hi2;
    return 0.0f;
}

bool sameRow(const Rect& a, const Rect& b) {
    const float tolerance = std::min(a.size.height, b.size.height) * 0.5f;
    return std::fabs(a.getMidY() - b.getMidY()) <= tolerance;
}

}  // namespace

int focusNeighbour(const std::vector<Rect>& spots, size_t from, FocusDirection direction) {
    if (from >= spots.size()) return -1;
    const Rect& here = spots[from];
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < spots.size(); ++i) {
        if (i == from) continue;
        const Rect& there = spots[i];
        float along = 0.0f;
        float across = 0.0f;
        switch (direction) {
            case FocusDirection::Up:
                along = there.getMidY() - here.getMidY();
                across = gapBetween(here.getMinX(), here.getMaxX(), there.getMinX(), there.getMaxX());
                break;
            case FocusDirection::Down:
                along = here.getMidY() - there.getMidY();
                across = gapBetween(here.getMinX(), here.getMaxX(), there.getMinX(), there.getMaxX());
                break;
            case FocusDirection::Left:
                along = here.getMidX() - there.getMidX();
                across = gapBetween(here.getMinY(), here.getMaxY(), there.getMinY(), there.getMaxY());
                break;
            case FocusDirection::Right:
                along = there.getMidX() - here.getMidX();
                across = gapBetween(here.getMinY(), here.getMaxY(), there.getMinY(), there.getMaxY());
                break;
        }
        if (along <= kLevel) continue;
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<size_t> focusReadingOrder(const std::vector<Rect>& spots) {
    std::vector<size_t> order(spots.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Top first: sort by centre height, then gather rows and sort each by x.
    std::stable_sort(order.begin(), order.end(),
                     [&spots](size_t a, size_t b) { return spots[a].getMidY() > spots[b].getMidY(); });
    std::vector<size_t> result;
    result.reserve(order.size());
    size_t rowStart = 0;
    while (rowStart < order.size()) {
        size_t rowEnd = rowStart + 1;
        while (rowEnd < order.size() && sameRow(spots[order[rowStart]], spots[order[rowEnd]])) ++rowEnd;
        std::vector<size_t> row(order.begin() + static_cast<long>(rowStart), order.begin() + static_cast<long>(rowEnd));
        std::stable_sort(row.begin(), row.end(),
                         [&spots](size_t a, size_t b) { return spots[a].getMidX() < spots[b].getMidX(); });
        result.insert(result.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return result;
}

size_t focusStepInReadingOrder(const std::vector<Rect>& spots, size_t from, int step) {
    const std::vector<size_t> order = focusReadingOrder(spots);
    if (order.empty()) return from;
    const auto it = std::find(order.begin(), order.end(), from);
    const long n = static_cast<long>(order.size());
    const long at = it == order.end() ? 0 : static_cast<long>(it - order.begin());
    const long next = ((at + step) % n + n) % n;
    return order[static_cast<size_t>(next)];
}

}  // namespace eng
