#pragma once

#include "weather/measurements.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fixed Italian words for what the weather service sends: weather codes, wind
// directions, measurement names and fallback units (from the measurements table), months and weekdays. All texts are UTF-8 with
// precomposed accented letters.

// A text attached to a measurement key.
struct KeyedText {
    std::string_view key;
    std::string_view text;
};

// The text of a key in a table of keyed texts, or nothing.
template <std::size_t N>
constexpr std::optional<std::string_view> find_keyed_text(const std::array<KeyedText, N>& table,
                                                          std::string_view key)
{
    const auto entry = std::find_if(table.begin(), table.end(), [key](const KeyedText& e) { return e.key == key; });
    if (entry == table.end())
        return std::nullopt;
    return entry->text;
}

// The 16 compass names clockwise from north, indexed by wind_sector_index.
inline constexpr std::array<std::string_view, 16> WIND_DIRECTIONS = {
    "nord", "nord-nord-est", "nord-est", "est-nord-est",
    "est", "est-sud-est", "sud-est", "sud-sud-est",
    "sud", "sud-sud-ovest", "sud-ovest", "ovest-sud-ovest",
    "ovest", "ovest-nord-ovest", "nord-ovest", "nord-nord-ovest",
};

// The arrow of each compass sector, pointing the way the wind blows. A table of its own:
// neighbouring sectors share arrows, and the last three all point south-east.
inline constexpr std::array<std::string_view, 16> WIND_ARROWS = {
    "↓", "↙", "↙", "←",
    "←", "↖", "↖", "↑",
    "↑", "↗", "↗", "→",
    "→", "↘", "↘", "↘",
};

namespace measurement_views {

// The keyed texts of one column of the measurements table, leaving out the empty ones.
template <std::string_view Measurement::*column>
constexpr std::size_t count_texts()
{
    return static_cast<std::size_t>(std::count_if(MEASUREMENTS.begin(), MEASUREMENTS.end(),
                                                  [](const Measurement& m) { return !(m.*column).empty(); }));
}

template <std::string_view Measurement::*column>
constexpr std::array<KeyedText, count_texts<column>()> keyed_texts()
{
    std::array<KeyedText, count_texts<column>()> texts{};
    std::size_t next = 0;
    for (const Measurement& m : MEASUREMENTS)
        if (!(m.*column).empty())
            texts[next++] = {m.key, m.*column};
    return texts;
}

}  // namespace measurement_views

// Each measurement key's Italian name with its article, the subject of a spoken sentence.
// weather_code has none.
inline constexpr auto VARIATION_NAMES = measurement_views::keyed_texts<&Measurement::subject>();

// The unit of a measurement for when the response names none. weather_code and
// visibility have none.
inline constexpr auto UNITS = measurement_views::keyed_texts<&Measurement::fallback_unit>();

// The months, January at position 0, as a date in a sentence names them.
inline constexpr std::array<std::string_view, 12> MONTH_NAMES = {
    "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
    "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre",
};

// The days of the week, Monday at position 0.
inline constexpr std::array<std::string_view, 7> weekday_names = {
    "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica",
};

// The entry of a key in VARIATION_NAMES, or nothing.
std::optional<std::string_view> variation_name(std::string_view key);

// The entry of a key in UNITS, or nothing.
std::optional<std::string_view> fallback_unit(std::string_view key);

// The description of a weather code, looked up by numeric value (3.0 finds 3). A code
// not in the table gives "codice meteo {code}" with the code printed as sent. A null or
// any other non-number, which the service never sends, gives "condizioni non disponibili".
std::string weather_code_description(const nlohmann::json& code);

// The compass sector (0 to 15) of a direction in degrees: floor((degrees + 11.25) / 22.5)
// modulo 16, so a direction on a boundary belongs to the sector clockwise of it and
// negative or out-of-range directions wrap around. A direction that is not finite counts
// as north.
int wind_sector_index(double degrees);

// The compass name of a direction in degrees; "variabile" for null or for anything that is
// not a finite number.
std::string wind_direction_name(const nlohmann::json& degrees);

// The arrow of a direction in degrees.
std::string wind_arrow(double degrees);
