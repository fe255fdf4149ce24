#include "desktop/HeapLimits.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has mallopt

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepBigBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    // The allocator's own starting threshold; setting it also keeps it from
    // growing with every big block freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
