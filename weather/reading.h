#pragma once

#include <nlohmann/json.hpp>

// What the weather service answers, kept whole as it arrived.

// The first element of the geocoding answer's "results".
using Location = nlohmann::json;
// The parsed forecast answer: "timezone", "current", "current_units", "daily".
using WeatherResponse = nlohmann::json;
