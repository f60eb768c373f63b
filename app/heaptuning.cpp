#include "app/heaptuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void tuneHeap()
{
#ifdef M_MMAP_THRESHOLD
    // Prize screens decode their pictures a band at a time, half a megabyte
    // each, freed once drawn. glibc raises its mmap threshold past every
    // large block freed, so the next bands would come from the heap and stay
    // there once freed; a fixed threshold keeps each in a mapping of its
    // own, unmapped on free.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
#ifdef M_ARENA_MAX
    // Qt's pooled threads, which help draw large pictures, allocate next to
    // nothing; an arena of their own would keep a few pages each for good.
    mallopt(M_ARENA_MAX, 1);
#endif
}
