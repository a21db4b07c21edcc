/*
 * Drives a window's monitor through two hand-made readings for one place, calling the monitor's
 * methods directly. The first call sets the place and a baseline, and the second brings a reading
 * stamped fifteen minutes later in which every value differs. The order matters, because the
 * changes are measured from the baseline.
 */
#pragma once

#include "app/main_window.h"
#include "support/fake_open_meteo.h"

// The longest texts a reading brings, each of the twelve variation rows changed.
inline void show_longest_texts(Brivola& window)
{
    Location place = FakeOpenMeteo::place("San Giovanni in Persiceto", 44.6393, 11.1849);
    // The helper call takes just a name and coordinates, so the region is added to the returned
    // object before the monitor gets it.
    place["admin1"] = "Emilia-Romagna";
    // These values serve as the starting point, so a value edited here must stay different from
    // its counterpart in the second reading, or that change becomes zero.
    window.monitor()._accept_new_location(place, FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"},
                                                    {"weather_code", 65},
                                                    {"temperature_2m", 12.8},
                                                    {"apparent_temperature", 10.9},
                                                    {"relative_humidity_2m", 60},
                                                    {"cloud_cover", 85},
                                                    {"pressure_msl", 1012.6},
                                                    {"surface_pressure", 1001.4},
                                                    {"wind_speed_10m", 38.5},
                                                    {"wind_direction_10m", 202.5},
                                                    {"wind_gusts_10m", 30.2},
                                                    {"precipitation", 1.4},
                                                    {"snowfall", 0.0},
                                                    {"visibility", 18200.0}}));
    // Signs and decimals lengthen the texts: temperature goes from 12.8 to -12.35, a change of
    // -25.15, and precipitation from 1.4 to 112.4, a change of +111.
    window.monitor()._process_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:15"},
                                                    {"weather_code", 99},
                                                    {"temperature_2m", -12.35},
                                                    {"apparent_temperature", -18.25},
                                                    {"relative_humidity_2m", 100},
                                                    {"cloud_cover", 100},
                                                    {"pressure_msl", 1008.25},
                                                    {"surface_pressure", 1000.75},
                                                    {"wind_speed_10m", 112.5},
                                                    {"wind_direction_10m", 337.5},
                                                    {"wind_gusts_10m", 140.75},
                                                    {"precipitation", 112.4},
                                                    {"snowfall", 12.6},
                                                    {"visibility", 24140.0}}));
}
