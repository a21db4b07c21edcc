/*
 * Pins the exact wording and number formats in which a change between two readings is shown. A
 * table sends one changed value at a time through format_display_values for its two texts and
 * variation_trend for its direction; the other tests cover the heading, the arrows and the joined
 * texts. All inputs are literals, so the cases need no window, clock or service.
 */
#include "monitor/variation_text.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(VariationTexts, Heading)
{
    // With no changes the time passed in does not appear in the heading.
    EXPECT_EQ(variation_heading({}, "09/03/2025 alle 14:45"), "Nessuna variazione rispetto al dato precedente");
    EXPECT_EQ(variation_heading({{"temperature_2m", 12, 12.5}}, "09/03/2025 alle 14:45"),
              "Variazione: dato precedente → 09/03/2025 alle 14:45");
}

TEST(VariationTexts, DisplayValuesAndTrend)
{
    // cloud_cover has no entry here, so its % below can only come from the fallback.
    const json units = json::parse(R"({"pressure_msl": "hPa", "temperature_2m": "°F", "visibility": "m",
                                       "wind_gusts_10m": "nodi", "snowfall": 1})");
    // Halves round to the even neighbour: 10.25 gives 10.2, 64.5 gives 64, 65.5 gives 66. Trends
    // compare the raw values, so 1013.24 to 1013.21 falls though both texts read 1013.2. For
    // cloud_cover, an old value that is no number leaves the new one as sent, 75 and not 75.0 %,
    // while visibility still gives 24.2 km.
    const struct {
        const char* key; json old_value; json new_value; json units;
        const char* old_text; const char* new_text; Trend trend;
    } cases[] = {
        // Rows with a form of their own ignore the response's unit.
        {"temperature_2m", 12, 12.5, units, "12.0°C", "12.5°C", Trend::rising},
        {"apparent_temperature", 10.25, 10.0, units, "10.2°C", "10.0°C", Trend::falling},
        {"relative_humidity_2m", 65, 60, units, "65%", "60%", Trend::falling},
        {"relative_humidity_2m", 64.5, 65.5, units, "64%", "66%", Trend::rising},
        {"wind_direction_10m", 270, 290, units, "ovest (270°)", "ovest-nord-ovest (290°)", Trend::steady},
        {"wind_direction_10m", 202.5, 180, units, "sud-sud-ovest (202°)", "sud (180°)", Trend::steady},
        {"visibility", 24140, 24200, units, "24.1 km", "24.2 km", Trend::rising},
        // Other rows: one decimal and the unit of the response, else the fallback, else none.
        {"pressure_msl", 1013.24, 1013.21, units, "1013.2 hPa", "1013.2 hPa", Trend::falling},
        {"wind_gusts_10m", 30, 45.5, units, "30.0 nodi", "45.5 nodi", Trend::rising},
        {"cloud_cover", 40, 75, units, "40.0 %", "75.0 %", Trend::rising},
        {"snowfall", 0, 1.2, units, "0.0 cm", "1.2 cm", Trend::rising},       // a unit that is no text
        {"surface_pressure", 990, 989.9, nullptr, "990.0 hPa", "989.9 hPa", Trend::falling},
        {"weather_code", 3, 61, json::object(), "3.0 ", "61.0 ", Trend::rising},
        {"precipitation", 0.2, 0.2, units, "0.2 mm", "0.2 mm", Trend::steady},
        {"temperature_2m", 12, 12.0, units, "12.0°C", "12.0°C", Trend::steady},
        // Values that are no numbers print as sent and never make a trend.
        {"cloud_cover", nullptr, 75, units, "--", "75", Trend::steady},
        {"cloud_cover", "40", 75.0, units, "40", "75.0", Trend::steady},
        {"cloud_cover", 40, nullptr, units, "40.0 %", "--", Trend::steady},
        {"temperature_2m", 12, "13", units, "12.0°C", "13", Trend::steady},
        {"visibility", nullptr, 24200, units, "--", "24.2 km", Trend::steady},
    };
    for (const auto& c : cases) {
        // dump() keeps null, the text "40" and the number 40 apart in a failure message.
        const std::string context = std::string(c.key) + " " + c.old_value.dump() + " -> " + c.new_value.dump();
        const auto [old_text, new_text] = format_display_values(c.key, c.old_value, c.new_value, c.units);
        EXPECT_EQ(old_text, c.old_text) << context;
        EXPECT_EQ(new_text, c.new_text) << context;
        EXPECT_EQ(variation_trend(c.key, c.old_value, c.new_value), c.trend) << context;
    }
}

TEST(VariationTexts, ArrowsAndValueText)
{
    EXPECT_EQ(trend_arrow(Trend::rising), "↑");
    EXPECT_EQ(trend_arrow(Trend::falling), "↓");
    EXPECT_EQ(trend_arrow(Trend::steady), "—");
    // The texts arrive already formatted, units included; only the arrow and two spaces on each
    // side are added.
    EXPECT_EQ(variation_value_text("65%", "60%"), "65%  →  60%");
}

}  // namespace
