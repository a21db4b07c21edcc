#include "panels/icon_cutter.h"

#include "core/free_memory.h"
#include "toolkit/themed_label.h"

#include <QPixmap>

#include <mutex>
#include <system_error>

void IconCutter::show(std::vector<Request> requests)
{
    if (requests.empty())
        return;
    std::vector<Cut> cuts;
    for (auto& [label, make] : requests) {
        tickets_[label] = ++next_ticket_;
        cuts.push_back({label, next_ticket_, std::move(make), {}});
    }
    // Each cut reads its sheet from disk again; decoding a sheet takes several milliseconds,
    // too long for the UI thread five times over.
    try {
        start_background([alive = alive_.ref(), cuts]() mutable {
            // One batch at a time: readings in quick succession do not compete for the
            // processor, and the image reader's shared state is never used by two cuts at once.
            static std::mutex one_batch_at_a_time;
            {
                const std::lock_guard lock(one_batch_at_a_time);
                for (Cut& cut : cuts)
                    cut.image = cut.make();
            }
            alive.post([cuts = std::move(cuts)](IconCutter& cutter) mutable { cutter._show_cut(std::move(cuts)); });
        });
    } catch (const std::system_error&) {
        // No thread to cut them: the labels show no picture rather than a stale one.
        for (const Cut& cut : cuts)
            cut.label->set_image({});
        return;
    }
    ++in_flight_;
}

void IconCutter::_show_cut(std::vector<Cut> cuts)
{
    --in_flight_;
    for (const Cut& cut : cuts) {
        if (tickets_[cut.label] == cut.ticket)
            cut.label->set_image(QPixmap::fromImage(cut.image));
    }
    // The cut images, and what decoding the sheets left free in the cutting thread's pool,
    // go back to the system rather than wait in the allocator for the next reading.
    cuts.clear();
    return_free_memory_to_system();
}
