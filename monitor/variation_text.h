#pragma once

#include "weather/change.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <utility>

// The texts of the variations panel, made without a window.

// The heading under the title: "Nessuna variazione rispetto al dato precedente" for an
// empty change list, else "Variazione: dato precedente → {data_time}".
std::string variation_heading(const ChangeList& changes, const std::string& data_time);

// The old and new value of one change in the display form of its row. The unit is the
// key's entry in `units` (the reading's current_units block), else its fallback unit,
// else empty.
std::pair<std::string, std::string> format_display_values(const std::string& key, const nlohmann::json& old_value,
                                                          const nlohmann::json& new_value,
                                                          const nlohmann::json& units);

// The same values in the words screen readers get: ("12.3°C", "12.8°C") as ("12,3 gradi",
// "12,8 gradi").
std::pair<std::string, std::string> display_values_in_words(const std::string& key, const nlohmann::json& old_value,
                                                            const nlohmann::json& new_value,
                                                            const nlohmann::json& units);

// Rising or falling by the exact values when both are numbers; steady for the wind
// direction (a compass point goes no way up or down), for equal values and for anything that
// is not a number. The panel shows "↑" in green, "↓" in red, "—" in grey.
Trend variation_trend(const std::string& key, const nlohmann::json& old_value, const nlohmann::json& new_value);

// "↑", "↓" or "—".
std::string trend_arrow(Trend trend);

// The arrow in words, as screen readers say it: "in aumento", "in diminuzione" or "senza
// variazioni", which agrees with every row's name.
std::string trend_words(Trend trend);

// A row's value text: "{old}  →  {new}", and in words "da {old} a {new}".
std::string variation_value_text(const std::string& old_text, const std::string& new_text);
std::string variation_value_words(const std::string& old_words, const std::string& new_words);

// The heading in words: "Variazione: dal dato precedente a quello del primo marzo 2026 alle 15".
std::string variation_heading_words(const ChangeList& changes, const std::string& data_time);
