// The readings and places the fake service answers with, apart from the server, so that tests on
// every platform can show them without a service.
#include "support/fake_open_meteo.h"

using json = nlohmann::json;

// Only the current block and the time zone's name can be changed here. The offset stays 3600
// seconds whatever `timezone` says, and the daily block stays as written, so a caller that moves
// the current time to another date must rewrite the daily dates in the result. The daily arrays
// are read by a shared index and need equal lengths: index 1 is 2025-03-10, with code 61, a
// maximum of 12.0 and 6.2 mm.
json FakeOpenMeteo::weather(const json& current_overrides, const std::string& timezone)
{
    json current = {
        {"time", "2025-03-09T14:45"}, {"interval", 900}, {"weather_code", 3},
        {"temperature_2m", 12.3}, {"relative_humidity_2m", 65}, {"apparent_temperature", 10.9},
        {"precipitation", 0.0}, {"rain", 0.0}, {"showers", 0.0}, {"snowfall", 0.0},
        {"cloud_cover", 85}, {"pressure_msl", 1013.2}, {"surface_pressure", 1008.4},
        {"wind_speed_10m", 11.2}, {"wind_direction_10m", 180}, {"wind_gusts_10m", 30.2},
        {"visibility", 24140.0},
    };
    // Replaces the values of keys already there and adds the others: {"temperature_2m": 20}
    // changes that one reading and leaves the rest. An override of null makes the field null; it
    // does not remove it.
    current.update(current_overrides);
    return {
        {"latitude", 45.46}, {"longitude", 9.18}, {"generationtime_ms", 0.08},
        {"utc_offset_seconds", 3600}, {"timezone", timezone}, {"timezone_abbreviation", "GMT+1"},
        {"elevation", 122.0},
        {"current_units",
         {{"time", "iso8601"}, {"interval", "seconds"}, {"weather_code", "wmo code"},
          {"temperature_2m", "°C"}, {"relative_humidity_2m", "%"}, {"apparent_temperature", "°C"},
          {"precipitation", "mm"}, {"rain", "mm"}, {"showers", "mm"}, {"snowfall", "cm"},
          {"cloud_cover", "%"}, {"pressure_msl", "hPa"}, {"surface_pressure", "hPa"},
          {"wind_speed_10m", "km/h"}, {"wind_direction_10m", "°"}, {"wind_gusts_10m", "km/h"},
          {"visibility", "m"}}},
        {"current", current},
        {"daily_units",
         {{"time", "iso8601"}, {"weather_code", "wmo code"}, {"temperature_2m_max", "°C"},
          {"temperature_2m_min", "°C"}, {"precipitation_probability_max", "%"},
          {"precipitation_sum", "mm"}, {"snowfall_sum", "cm"}, {"sunrise", "iso8601"},
          {"sunset", "iso8601"}}},
        {"daily",
         {{"time", {"2025-03-09", "2025-03-10", "2025-03-11", "2025-03-12", "2025-03-13"}},
          {"weather_code", {3, 61, 0, 2, 80}},
          {"temperature_2m_max", {14.2, 12.0, 16.5, 15.1, 13.0}},
          {"temperature_2m_min", {5.1, 6.3, 4.0, 5.5, 7.2}},
          {"precipitation_probability_max", {10, 80, 0, 15, 60}},
          {"precipitation_sum", {0.0, 6.2, 0.0, 0.0, 3.1}},
          {"snowfall_sum", {0.0, 0.0, 0.0, 0.0, 0.0}},
          {"sunrise", {"2025-03-09T06:35", "2025-03-10T06:33", "2025-03-11T06:31", "2025-03-12T06:29", "2025-03-13T06:28"}},
          {"sunset", {"2025-03-09T18:12", "2025-03-10T18:13", "2025-03-11T18:15", "2025-03-12T18:16", "2025-03-13T18:17"}}}},
    };
}

// Everything but the name and the coordinates is fixed, the id included, so two places made here
// can be told apart by those three values alone. A place named Forlì still has "Lombardia" and a
// population of 1236837 unless the caller changes the result.
json FakeOpenMeteo::place(const std::string& name, double latitude, double longitude)
{
    return {{"id", 3173435}, {"name", name}, {"latitude", latitude}, {"longitude", longitude},
            {"elevation", 120.0}, {"feature_code", "PPLA"}, {"country_code", "IT"},
            {"timezone", "Europe/Rome"}, {"population", 1236837}, {"country", "Italia"},
            {"admin1", "Lombardia"}};
}
