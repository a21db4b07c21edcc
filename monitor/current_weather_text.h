#pragma once

#include "weather/reading.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The texts of the current weather panel for one reading, made without a window.

struct CurrentWeatherTexts {
    std::string location;        // the place's name
    std::string region;          // "Provincia/Regione: {admin1}  •  Paese: {country}"
    std::string temperature;     // "{temperature_2m}°C"
    std::string condition;       // the weather code's description in capitals
    std::string apparent;        // "Percepita {apparent_temperature}°C"
    std::string cloud;           // "Nuvolosità {cloud_cover}%"
    std::string strong_wind;     // "VENTO FORTE" from 35 km/h, else empty
    std::string humidity;        // "{relative_humidity_2m} %"
    std::string pressure;        // "{pressure_msl} hPa"
    std::string wind;            // "{wind_speed_10m} km/h"
    std::string gust;            // "{wind_gusts_10m} km/h"
    std::string precipitation;   // "{precipitation} mm"
    std::string snow;            // "{snowfall} cm"
    std::string visibility;      // kilometres with one decimal, "{km} km"
    std::string wind_direction;  // "{arrow}  {name} ({degrees}°)"
    std::string sun;             // the sun line with the reading's own time
    std::string data_time;       // "Orario del dato: {data_time} (ora locale)"
    std::string sunrise_time;    // HH:MM of the first day's sunrise, or "N/D"
    std::string sunset_time;     // HH:MM of the first day's sunset, or "N/D"
};

// Every text of the panel for the `current` block of a reading, its data-time text, its
// `daily` block (an empty object when the response has none) and the monitored place.
// A value that is null, missing or not a number shows the label's initial form.
CurrentWeatherTexts current_weather_texts(const nlohmann::json& current, const std::string& data_time,
                                          const nlohmann::json& daily, const Location& location);

// The panel's texts as shown and, made from the same values, in the words screen readers get:
// "1013.2 hPa" and "1013,2 ettopascal"; a place's name as it is written; an unknown value as
// "non disponibile".
struct CurrentWeatherShown {
    CurrentWeatherTexts texts;
    CurrentWeatherTexts words;
};
CurrentWeatherShown current_weather_shown(const nlohmann::json& current, const std::string& data_time,
                                          const nlohmann::json& daily, const Location& location);


// The first day's sunrise and sunset of a reading's `daily` block, each as "HH:MM", or "N/D"
// when it is missing or not a date-time.
struct SunTimes {
    std::string sunrise;
    std::string sunset;
};
SunTimes first_sun_times(const nlohmann::json& daily);

// The sun line as the clock tick rewrites it every second:
// "Il sole sorge alle ore {sunrise} e tramonta alle ore {sunset} (Ora di {place}: {clock})".
std::string sun_clock_text(const std::string& sunrise_time, const std::string& sunset_time,
                           const std::string& place_name, const std::string& clock);
// The same line in words, its times as Italian speech reads them well.
std::string sun_clock_words(const std::string& sunrise_time, const std::string& sunset_time,
                            const std::string& place_name, const std::string& clock);

