#pragma once

#include <functional>

// Background work that never keeps the process alive: lookups, polls and announcements run
// on detached threads, and their results reach the UI thread as queued calls.

// Called before the application object is made: lets the threads below end safely.
void prepare_background_work();

// Runs `body` on a new detached thread. Throws std::system_error when no thread can be
// started, as when the system's resources are exhausted.
void start_background(std::function<void()> body);

// Tests: while set, start_background fails as when no thread can be started.
void simulate_thread_exhaustion(bool exhausted);

// True while any thread started by start_background has not finished.
bool background_work_running();

// Queues `work` to run on the UI thread at the next turn of the event loop. Dropped once
// stop_posting_to_ui has been called, so a late worker never touches a finished application.
void post_to_ui(std::function<void()> work);
void stop_posting_to_ui();
