#pragma once

#include "weather/measurements.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Printing of measurement values. Every displayed or spoken number goes through here, so
// the decimal separator is always a point, whatever the machine's locale.

// A JSON number printed as the service sent it: a whole number without a decimal point,
// a real number in the shortest form that reads back to the same double, with at least
// one decimal (12.0 -> "12.0", 65 -> "65", -0.5 -> "-0.5"; "nan" or "inf" for a real that
// is not finite). Null prints as "--", a text as itself, any other value as its JSON text.
std::string format_as_sent(const nlohmann::json& value);

// A double correctly rounded to a fixed number of decimals from its exact binary value,
// an exact tie going to the even digit (18.25 -> "18.2", -0.04 -> "-0.0").
std::string format_fixed(double value, int decimals);

// The numeric value of a JSON number (whole or real); nothing for null or any other type.
std::optional<double> number_value(const nlohmann::json& value);

// A measurement's value in a reading's current block; null when it is missing.
const nlohmann::json& measured_value(const nlohmann::json& current, MeasurementKey id);
