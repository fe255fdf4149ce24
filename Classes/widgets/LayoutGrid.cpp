#include "widgets/LayoutGrid.h"

float getGlidPos(float total, int n, int i) {
    const float scaled = static_cast<float>(2 * i + 1) * total;
    return scaled / static_cast<float>(2 * n);
}

float getGlidPos2(float total, int n, int i) {
    // Separate statements, so no compiler fuses the multiply and the add.
    const float cell = total / static_cast<float>(n);
    const float start = static_cast<float>(i) * cell;
    const float half = cell / 2.0f;
    return start + half;
}

float getGlidSize(float total, int n) {
    return total / static_cast<float>(n);
}
