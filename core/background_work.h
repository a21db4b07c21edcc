#pragma once

#include <functional>
#include <memory>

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

// What background work holds of an object of the UI thread: the object owns the token and
// clears it as it goes, so a result that reaches the UI thread later finds no one and is dropped.
template <class Owner>
class AliveToken {
public:
    explicit AliveToken(Owner* owner) : owner_(std::make_shared<Owner*>(owner)) {}
    ~AliveToken() { *owner_ = nullptr; }
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;

    // The part a worker keeps, on any thread.
    class Ref {
    public:
        // Runs `action` on the UI thread with the owner, if it still exists by then.
        void post(std::function<void(Owner&)> action) const
        {
            post_to_ui([owner = owner_, action = std::move(action)] {
                if (*owner)
                    action(**owner);
            });
        }

    private:
        friend AliveToken;
        explicit Ref(std::shared_ptr<Owner*> owner) : owner_(std::move(owner)) {}
        std::shared_ptr<Owner*> owner_;
    };

    Ref ref() const { return Ref(owner_); }

private:
    std::shared_ptr<Owner*> owner_;  // read and cleared on the UI thread only
};
