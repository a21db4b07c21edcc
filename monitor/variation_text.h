#pragma once

#include "weather/change.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <utility>

// The texts of the variations panel, made without a window.

// Which way a measurement went; the panel shows "↑" in green, "↓" in red, "—" in grey.
enum class Trend { rising, falling, steady };

struct VariationRowName {
    const char* key;
    const char* name;
};

// The panel's rows from top to bottom. weather_code, rain and showers have none.
inline constexpr std::array<VariationRowName, 12> VARIATION_ROWS = {{
    {"temperature_2m", "Temperatura"},
    {"apparent_temperature", "Percepita"},
    {"relative_humidity_2m", "Umidità"},
    {"cloud_cover", "Nuvolosità"},
    {"pressure_msl", "Pressione"},
    {"surface_pressure", "Pressione al suolo"},
    {"wind_speed_10m", "Velocità del vento"},
    {"wind_direction_10m", "Direzione del vento"},
    {"wind_gusts_10m", "Raffiche"},
    {"precipitation", "Precipitazioni"},
    {"snowfall", "Neve"},
    {"visibility", "Visibilità"},
}};

// The heading under the title: "Nessuna variazione rispetto al dato precedente" for an
// empty change list, else "Variazione: dato precedente → {data_time}".
std::string variation_heading(const ChangeList& changes, const std::string& data_time);

// The old and new value of one change in the display form of its row. The unit is the
// key's entry in `units` (the reading's current_units block), else its fallback unit,
// else empty.
std::pair<std::string, std::string> format_display_values(const std::string& key, const nlohmann::json& old_value,
                                                          const nlohmann::json& new_value,
                                                          const nlohmann::json& units);

// Rising or falling by the exact values when both are numbers; steady for the wind
// direction, for equal values and for anything that is not a number.
Trend variation_trend(const std::string& key, const nlohmann::json& old_value, const nlohmann::json& new_value);

// "↑", "↓" or "—".
std::string trend_arrow(Trend trend);

// The arrow in words, as screen readers say it: "in aumento", "in diminuzione" or "senza
// variazioni", which agrees with every row's name.
std::string trend_words(Trend trend);

// A row's value text: "{old}  →  {new}".
std::string variation_value_text(const std::string& old_text, const std::string& new_text);
