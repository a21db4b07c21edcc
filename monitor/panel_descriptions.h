#pragma once

#include "monitor/current_weather_text.h"
#include "weather/change.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What screen readers hear of each panel as its description: its whole content in reading
// order, in Italian words where a symbol would be read badly ("°C" as "gradi", "%" as
// "per cento", no arrows), made from the same values as the panel's labels.

// Decimal points between digits as Italian reads them: "12.3" -> "12,3".
std::string decimal_in_words(const std::string& shown);

// A day and its month (1 to 12) as a date in a sentence says them: (1, 3) -> "primo marzo",
// (15, 12) -> "15 dicembre".
std::string day_and_month_in_words(int day, int month);

// A shown value in words: "12.3°C" -> "12,3 gradi", "65 %" -> "65 per cento",
// "1013.2 hPa" -> "1013,2 ettopascal", "sud (180°)" -> "sud, 180 gradi"; a value not yet
// known ("--", "N/D") -> "non disponibile". The units' words are those of MEASUREMENT_UNITS,
// which the announcement speaks too.
std::string value_in_words(const std::string& shown);

// A shown text in words: values not yet known ("--", "--:--:--", "--/--/---- alle --:--",
// "N/D") -> "non disponibile", a slash between two words -> "o" ("Provincia o regione"),
// dates -> "primo marzo 2026", coordinates -> "45,4642".
std::string text_in_words(const std::string& shown);

// A label's text as assistive technology reads it, in words: text_in_words, then the units and
// decimals of value_in_words; the wind's arrow left out, since the direction is named beside
// it; a change "4.2°C  →  3.1°C" as "da 4,2 gradi a 3,1 gradi"; a trend arrow as "in aumento"
// or "in diminuzione"; separators ("  •  ", " / ", line breaks) as commas or spaces.
std::string label_in_words(const std::string& shown);

// Lines of a panel's text as sentences, in words: "a\nb" -> "a. b."; "  •  " separators become
// commas.
std::string lines_as_sentences(const std::string& text);

// The current weather panel for one reading: the place and region, temperature and
// condition, feels-like, cloud cover, the strong-wind warning, the eight measurements with
// their names, the sun times and the reading's time.
std::string current_weather_description(const CurrentWeatherTexts& texts);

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
