/*
 * Asks glibc to release its free heap memory, with no padding kept.
 */
#include "core/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void return_free_memory_to_system()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
