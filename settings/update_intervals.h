#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The update intervals that the settings dialog offers, with the label it shows for each.

struct UpdateInterval {
    std::string_view label;
    int seconds;
};

inline constexpr std::array<UpdateInterval, 7> UPDATE_INTERVALS = {{
    {"30 secondi", 30},
    {"1 minuto", 60},
    {"90 secondi", 90},
    {"2 minuti", 120},
    {"5 minuti", 300},
    {"10 minuti", 600},
    {"15 minuti", 900},
}};

// The label of an interval; "30 secondi" for one that is not offered.
std::string_view interval_label(int seconds);

// The seconds of a label; nothing for a text that is none of the labels.
std::optional<int> interval_seconds(std::string_view label);
