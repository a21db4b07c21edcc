#pragma once

#include "monitor/current_weather_text.h"
#include "weather/change.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// What screen readers hear of each panel as its description: its whole content in reading
// order, in Italian words where a symbol would be read badly ("°C" as "gradi", "%" as
// "per cento", no arrows), made from the same values as the panel's labels.

// The words of a value not known yet.
inline constexpr char UNKNOWN_IN_WORDS[] = "non disponibile";

// A time of day "HH:MM" or "HH:MM:SS" as Italian speech reads it well: "09:00" -> "9",
// "06:35" -> "6 e 35", "10:00:05" -> "10, 0 minuti e 5 secondi", "06:01:01" -> "6, 1 minuto e
// 1 secondo"; "N/D" and anything unreadable -> "non disponibile".
std::string time_in_words(const std::string& time);

// A reading's time "dd/mm/YYYY alle HH:MM" in words: "primo dicembre 2026 alle 15";
// "N/D" and anything unreadable -> "non disponibile".
std::string data_time_words(const std::string& data_time);

// A measurement's number as shown, with its unit in words: "1013.2" of the sea-level pressure ->
// "1013,2 ettopascal".
std::string amount_in_words(const std::string& number, std::string_view key);

// Decimal points between digits as Italian reads them: "12.3" -> "12,3".
std::string decimal_in_words(const std::string& shown);

// A day and its month (1 to 12) as a date in a sentence says them: (1, 3) -> "primo marzo",
// (15, 12) -> "15 dicembre".
std::string day_and_month_in_words(int day, int month);


// A shown text in words: values not yet known ("--", "--:--:--", "--/--/---- alle --:--",
// "N/D") -> "non disponibile", a slash between two words -> "o" ("Provincia o regione"),
// dates -> "primo marzo 2026", coordinates -> "45,4642".
std::string text_in_words(const std::string& shown);


// Lines of a panel's text as sentences, in words: "a\nb" -> "a. b."; "  •  " separators become
// commas.
std::string lines_as_sentences(const std::string& text);

// The current weather panel for one reading, from its texts in words: the place and region,
// temperature and condition, feels-like, cloud cover, the strong-wind warning, the eight
// measurements with their names, the sun times and the reading's time.
std::string current_weather_description(const CurrentWeatherTexts& words);

// The update status without its countdown, which changes every second and would have a
// screen reader repeat the whole status each time.
std::string status_description(const std::string& status);

// The forecast: the cards' own descriptions, from the left, as sentences.
std::string forecast_description(const std::vector<std::string>& card_descriptions);

// The variations panel: the heading, then each changed measurement that has a row, in the
// rows' order, with its old and new value and the way it went; rows without change are left
// out.
std::string variations_description(const ChangeList& changes, const nlohmann::json& units,
                                   const std::string& data_time);
