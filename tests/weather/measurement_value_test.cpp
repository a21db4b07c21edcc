/*
 * Pins down the text that format_as_sent and format_fixed give for numbers. The first keeps a
 * whole number whole and a real number recognisably real, while the second rounds to a given count
 * of decimals. Both must print a point whatever the process locale says.
 */
#include "weather/measurement_value.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using nlohmann::json;

TEST(MeasurementValue, PrintsAsSent)
{
    const struct { const char* json_text; const char* printed; } cases[] = {
        {"12.0", "12.0"}, {"65", "65"}, {"1013.2", "1013.2"}, {"-0.5", "-0.5"},
        {"0.1", "0.1"}, {"24140", "24140"}, {"-3", "-3"}, {"0.0001", "0.0001"},
        {"0.00001", "1e-05"}, {"1e25", "1e+25"}, {"1234567890123456.0", "1234567890123456.0"},
        {"45.4642035", "45.4642035"}, {"0.30000000000000004", "0.30000000000000004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_as_sent(json::parse(c.json_text)), c.printed) << c.json_text;
}

TEST(MeasurementValue, FixedDecimalsRoundExactValueTiesToEven)
{
    // 18.25 is stored exactly and lies midway, so it goes to the even digit and gives 18.2.
    // Likewise -7.5 gives -8.
    const struct { double value; int decimals; const char* printed; } cases[] = {
        {18.25, 1, "18.2"}, {24.25, 1, "24.2"}, {202.5, 0, "202"}, {-0.04, 1, "-0.0"},
        {12, 1, "12.0"}, {64.5, 0, "64"}, {65.5, 0, "66"}, {0.15, 1, "0.1"},  // 0.15 is below .15
        {45.4642035, 5, "45.46420"}, {9.189982, 5, "9.18998"}, {-7.5, 0, "-8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_fixed(c.value, c.decimals), c.printed) << c.value;
}

TEST(MeasurementValue, PointSeparatorUnderCommaLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the buffer behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    // The skip needs no restore: it is reached when both calls failed, which leaves the locale
    // unchanged.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(format_fixed(18.25, 1), "18.2");
    EXPECT_EQ(format_as_sent(json::parse("1013.2")), "1013.2");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(MeasurementValue, NonFiniteRealsPrintAsWords)
{
    EXPECT_EQ(format_as_sent(json(std::nan(""))), "nan");
    EXPECT_EQ(format_as_sent(json(HUGE_VAL)), "inf");
    EXPECT_EQ(format_as_sent(json(-HUGE_VAL)), "-inf");
}
