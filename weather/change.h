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
