/*
 * Makes five turns on one thread, drops the third, then waits for the rest on four threads and
 * checks that they come in creation order.
 */
#include "speech/speech_turn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

TEST(SpeechTurn, TurnsFollowTicketOrderAndSkipAGivenUpTicket)
{
    std::vector<std::unique_ptr<SpeechTurn>> turns;
    for (int i = 0; i < 5; ++i)
        turns.push_back(std::make_unique<SpeechTurn>());
    turns[2].reset();  // given up before its turn came

    std::mutex order_mutex;
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int i : {4, 3, 1, 0}) {  // the latest tickets start waiting first
        threads.emplace_back([&, i] {
            turns[i]->wait();
            {
                const std::lock_guard lock(order_mutex);
                order.push_back(i);
            }
            // Keeps the turn a little after recording it, so a thread let in too early would
            // record its number out of order.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Ends the turn; the next waiting thread, and so the joins below, depend on it.
            turns[i].reset();
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 4}));
}
