#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The texts of the forecast cards for one reading, made without a window.

struct ForecastCardTexts {
    std::string day;               // "{dd/mm}\n{weekday}", or "--/--\n--" for an unreadable date
    nlohmann::json weather_code;   // the code whose icon the card shows; null when there is none
    std::string temperature;       // "{max}° / {min}°" with one decimal each, or "--° / --°"
    std::string rain;              // "Pioggia {probability}%", or "Pioggia --%"
    // The same three texts in words: "10 marzo Lunedì", "12,0 gradi, 6,3 gradi", "Pioggia 80 per cento".
    std::string day_words;
    std::string temperature_words;
    std::string rain_words;
    // The whole day in words, for screen readers: "lunedì 17 marzo: coperto, massima 18.2 gradi,
    // minima 9.0, pioggia 40 per cento".
    std::string description;
};

// The cards that a `daily` block reaches, from the left: card n shows entry n + 1 of the
// arrays, at most four cards, fewer when `time` is shorter, none when the block is missing,
// empty or not an object. Each array is guarded by its own length.
std::vector<ForecastCardTexts> forecast_card_texts(const nlohmann::json& daily);
