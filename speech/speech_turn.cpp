/*
 * Orders announcements through two counters shared by the whole process under one mutex:
 * construction draws a number from next_ticket, wait() sleeps until now_serving reaches it, and
 * destruction moves now_serving on.
 */
#include "speech/speech_turn.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace {

struct TurnQueue {
    std::mutex mutex;
    std::condition_variable turn_passed;
    std::uint64_t next_ticket = 0;
    std::uint64_t now_serving = 0;
    std::set<std::uint64_t> given_up;  // tickets dropped before their turn came
};

// Never destroyed: detached announcement threads may still wait on it while the process ends.
TurnQueue& turn_queue()
{
    static TurnQueue* const queue = new TurnQueue;
    return *queue;
}

}  // namespace

SpeechTurn::SpeechTurn()
{
    TurnQueue& queue = turn_queue();
    std::lock_guard lock(queue.mutex);
    ticket_ = queue.next_ticket++;
}

SpeechTurn::~SpeechTurn()
{
    TurnQueue& queue = turn_queue();
    {
        std::lock_guard lock(queue.mutex);
        if (ticket_ != queue.now_serving) {
            queue.given_up.insert(ticket_);
            return;
        }
        ++queue.now_serving;
        // Passes over tickets already given up: when 3 ends with 4 and 5 in the set, now_serving
        // goes to 6, which would otherwise wait forever.
        while (queue.given_up.erase(queue.now_serving) > 0)
            ++queue.now_serving;
    }
    // All waiters share one condition variable, so waking just one could pick the wrong ticket.
    queue.turn_passed.notify_all();
}

void SpeechTurn::wait() const
{
    TurnQueue& queue = turn_queue();
    std::unique_lock lock(queue.mutex);
    queue.turn_passed.wait(lock, [&] { return queue.now_serving == ticket_; });
}
