#pragma once

#include "core/background_work.h"

#include <QImage>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class ThemedLabel;

// Cuts icons out of the sprite sheets on a background thread and shows each on its label when
// done; a label shows the answer to its latest request only, so a slow earlier cut never wins.
// Cuts that finish after the cutter is gone are dropped.
class IconCutter {
public:
    using Request = std::pair<ThemedLabel*, std::function<QImage()>>;

    // Cuts one batch: each label's picture made by its function.
    void show(std::vector<Request> requests);
    // Batches not yet shown.
    int in_flight() const { return in_flight_; }

private:
    // An icon cut for a label, and the request it answers.
    struct Cut {
        ThemedLabel* label;
        quint64 ticket;
        std::function<QImage()> make;
        QImage image;
    };

    void _show_cut(std::vector<Cut> cuts);

    std::map<const ThemedLabel*, quint64> tickets_;
    quint64 next_ticket_ = 0;
    int in_flight_ = 0;
    AliveToken<IconCutter> alive_{this};
};
