#pragma once

#include <nlohmann/json.hpp>

// The value of `key` in a JSON object, or null when the object lacks it or is no object.
const nlohmann::json& member_or_null(const nlohmann::json& object, const char* key);
