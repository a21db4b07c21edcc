#pragma once

// Gives the memory that the allocator holds free, in the pools of every thread, back to the
// system. Worth its cost after work that freed much at once, such as cutting a reading's icons;
// where the C library has no such call (outside glibc) it does nothing.
void return_free_memory_to_system();
