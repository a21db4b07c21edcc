#pragma once

#include <thread>

// Work done before the window exists, so that the first frame comes sooner and the program
// stays small while it runs.

// Large blocks (decoded icon sheets, answers) are given back to the system when freed,
// rather than kept in the allocator's pools of the threads that made them.
void return_large_blocks_to_system();

// Every thread allocates from one pool: the short-lived background threads (lookups, polls,
// icon cuts, announcements) would otherwise each leave a pool of their own behind, holding
// memory they freed. Call before any thread is started.
void share_one_allocator_pool();

// Reads the system's font configuration on a thread of its own while the application
// connects to the display: the first label needs it, and on Linux it is the longest single
// step before the first frame. Elsewhere it does nothing. Wait before making the first widget.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void wait();

private:
    std::thread reader_;
};
