/*
 * Checks the table of update intervals and the two lookups between label and seconds: offered
 * pairs must map both ways, and other input gets a fallback that differs by direction.
 */
#include "settings/update_intervals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// The intervals in the order the combo box lists them.
const struct {
    const char* label;
    int seconds;
} offered[] = {
    {"30 secondi", 30}, {"1 minuto", 60}, {"90 secondi", 90}, {"2 minuti", 120},
    {"5 minuti", 300}, {"10 minuti", 600}, {"15 minuti", 900},
};

TEST(UpdateIntervals, EveryLabelAndItsSecondsMapBothWaysInListOrder)
{
    // Must stop the test on a mismatch, as the loop indexes both tables up to this size.
    ASSERT_EQ(UPDATE_INTERVALS.size(), std::size(offered));
    for (std::size_t n = 0; n < std::size(offered); ++n) {
        const auto& o = offered[n];
        SCOPED_TRACE(o.label);
        EXPECT_EQ(UPDATE_INTERVALS[n].label, o.label);
        EXPECT_EQ(UPDATE_INTERVALS[n].seconds, o.seconds);
        EXPECT_EQ(interval_label(o.seconds), o.label);
        EXPECT_EQ(interval_seconds(o.label), o.seconds);
    }
}

TEST(UpdateIntervals, AnIntervalNotOfferedShowsAs30SecondsAndAnUnknownLabelHasNoSeconds)
{
    // Nothing is rounded to a neighbour: 3600 gives 30 seconds, not the longest interval.
    for (const int seconds : {45, 0, -30, 31, 3600})
        EXPECT_EQ(interval_label(seconds), "30 secondi") << seconds;
    // Matching is exact, including case, blanks and line ends.
    for (const char* label : {"3 minuti", "", "30", "30 Secondi", " 1 minuto", "1 minuto ", "2 minuti\n"})
        EXPECT_EQ(interval_seconds(label), std::nullopt) << '"' << label << '"';
}

}  // namespace
