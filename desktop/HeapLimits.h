// How the C library's allocator holds the program's memory.
#pragma once

// Big blocks (decoded pictures on their way to the GPU, the renderer's
// picture stores) get pages of their own, which go back to the system when
// freed. By default the allocator starts putting blocks as big as the
// largest one freed so far into its shared heap, where a freed block in the
// middle keeps its pages: each picture decoded and freed at launch then
// leaves megabytes resident for the whole run. Call first thing in main.
void keepBigBlocksOutOfTheHeap();
