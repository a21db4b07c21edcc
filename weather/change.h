#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One entry of the change list between two readings: a measurement key with its old and
// new value exactly as the service sent them (whole or real numbers, never null).
struct Change {
    std::string key;
    nlohmann::json old_value;
    nlohmann::json new_value;

    bool operator==(const Change&) const = default;
};

using ChangeList = std::vector<Change>;

// Which way a measurement went between two readings.
enum class Trend { rising, falling, steady };

// Two numbers compare by value (12 equals 12.0, whole numbers exactly); anything else is steady.
inline Trend trend_between(const nlohmann::json& old_value, const nlohmann::json& new_value)
{
    if (!old_value.is_number() || !new_value.is_number())
        return Trend::steady;
    if (new_value > old_value)
        return Trend::rising;
    return new_value < old_value ? Trend::falling : Trend::steady;
}
