/*
 * Converts between an interval in seconds and its label by searching the same table both ways, so
 * the two directions agree for every entry.
 */
#include "settings/update_intervals.h"

#include <algorithm>

std::string_view interval_label(int seconds)
{
    const auto found = std::find_if(UPDATE_INTERVALS.begin(), UPDATE_INTERVALS.end(),
                                    [seconds](const UpdateInterval& interval) { return interval.seconds == seconds; });
    // For 45 seconds nothing matches and the first entry's label is given.
    return found == UPDATE_INTERVALS.end() ? UPDATE_INTERVALS.front().label : found->label;
}

std::optional<int> interval_seconds(std::string_view label)
{
    const auto found = std::find_if(UPDATE_INTERVALS.begin(), UPDATE_INTERVALS.end(),
                                    [label](const UpdateInterval& interval) { return interval.label == label; });
    if (found == UPDATE_INTERVALS.end())
        return std::nullopt;
    return found->seconds;
}
