#pragma once

#include <cstdint>

// Announcements take turns: each takes a ticket when it is started and they run strictly in
// ticket order, one at a time, so two never share the work file and none overtakes an
// earlier one (a plain mutex would give no order).
class SpeechTurn {
public:
    // Takes the next ticket; does not wait.
    SpeechTurn();
    // Hands the turn on to the next ticket. A ticket given up before its turn came is skipped.
    ~SpeechTurn();
    SpeechTurn(const SpeechTurn&) = delete;
    SpeechTurn& operator=(const SpeechTurn&) = delete;

    // Blocks until every earlier ticket is done.
    void wait() const;

private:
    std::uint64_t ticket_;
};
