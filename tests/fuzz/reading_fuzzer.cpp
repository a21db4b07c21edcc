// Feeds arbitrary bytes as a forecast answer through what the program does with one: the
// client's parsing, then the processing of the reading and every text made from it that
// needs no window.

#include "core/clock.h"
#include "monitor/current_weather_text.h"
#include "monitor/forecast_text.h"
#include "monitor/location_text.h"
#include "monitor/readings.h"
#include "monitor/variation_text.h"
#include "speech/announcement.h"
#include "weather/service_client.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

using nlohmann::json;

namespace {

const QDateTime fixed_now(QDate(2025, 3, 9), QTime(13, 45), Qt::UTC);

// The reading before this one, shaped as the service sends it.
const json& previous_current()
{
    static const json block = json::parse(R"({
        "time": "2025-03-09T14:30", "interval": 900, "weather_code": 2, "temperature_2m": 11.8,
        "relative_humidity_2m": 70, "apparent_temperature": 10.1, "precipitation": 0.0,
        "rain": 0.0, "showers": 0.0, "snowfall": 0.0, "cloud_cover": 60, "pressure_msl": 1013.5,
        "surface_pressure": 1008.7, "wind_speed_10m": 9.4, "wind_direction_10m": 170,
        "wind_gusts_10m": 25.6, "visibility": 24100.0})");
    return block;
}

// A property every reading must keep; failing it is a finding like a crash.
void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

// What the panels and the announcement make of the changes from `old_block` to `current`.
void show_changes(const json& old_block, const json& current, const json& units)
{
    const ChangeList changes = calculate_changes(old_block, current);
    changes_to_speech(changes);
    for (const Change& change : changes) {
        format_display_values(change.key, change.old_value, change.new_value, units);
        variation_trend(change.key, change.old_value, change.new_value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The spoken time phrase reads the clock: a fixed one keeps runs repeatable.
    install_clock(std::make_shared<FixedClock>(fixed_now));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    json weather;
    try {
        weather = parse_body(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ServiceError&) {
        return 0;  // a request failure, shown as such
    }
    if (!weather.is_object())
        return 0;

    const json& current = member_or_null(weather, "current");
    const json& units = member_or_null(weather, "current_units");
    const json& daily_block = member_or_null(weather, "daily");
    const json daily = daily_block.is_object() ? daily_block : json::object();
    const json& zone = member_or_null(weather, "timezone");

    const std::optional<std::string> data_time = data_time_text(current);
    const json& previous = previous_current();
    is_new_reading(&previous, &previous, false, current);
    require(!is_new_reading(&current, &current, false, current), "a reading is not new against itself");
    require(calculate_changes(current, current).empty(), "a reading has no changes from itself");
    show_changes(previous, current, units);
    show_changes(current, previous, units);

    night_at_place(daily, zone.is_string() ? zone.get<std::string>() : std::string(), fixed_now);
    // The answer's own coordinates and elevation stand in for the place's.
    current_weather_texts(current, data_time.value_or("N/D"), daily, weather);
    forecast_card_texts(daily_block);
    location_info_text(weather);
    return 0;
}
