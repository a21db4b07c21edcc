#include "weather/measurement_value.h"

#include "core/json_member.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Digits and decimal exponent of the shortest round-trip representation of a double.
struct ShortestDigits {
    bool negative = false;
    std::string digits;  // no leading zeros, at least one digit
    int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1), i.e. d1 is at 10^exponent
};

ShortestDigits shortest_digits(double value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, end);  // e.g. "-1.2345e+02"
    ShortestDigits result;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        result.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e');
    for (std::size_t i = pos; i < e; ++i) {
        if (text[i] != '.')
            result.digits += text[i];
    }
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

// The shortest round-trip form of a double with at least one decimal, positional from
// 1e-4 up to below 1e16 and scientific beyond (1e+25, 1e-05).
std::string format_shortest(double value)
{
    // Not a finite number: "nan", "inf" or "-inf" (there are no digits to lay out).
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    const ShortestDigits d = shortest_digits(value);
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= -4 && d.exponent < 16) {
        // Positional notation with at least one decimal.
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else if (n > d.exponent + 1) {
            out += d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1);
            out += '.';
            out += d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
        } else {
            out += d.digits;
            out.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
            out += ".0";
        }
        return out;
    }
    // Very large or very small magnitudes: scientific notation, as 1e+25 or 2.5e-07.
    out += d.digits.substr(0, 1);
    if (n > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    char exponent[8];
    auto [end, ec] = std::to_chars(exponent, exponent + sizeof exponent, std::abs(d.exponent));
    std::string exp_text(exponent, end);
    if (exp_text.size() < 2)
        exp_text.insert(0, "0");
    out += d.exponent < 0 ? "e-" : "e+";
    out += exp_text;
    return out;
}

}  // namespace

std::string format_fixed(double value, int decimals)
{
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, end);
}

std::string format_as_sent(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return format_shortest(value.get<double>());
    case nlohmann::json::value_t::null:
        return "--";
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    default:
        return value.dump();
    }
}

std::optional<double> number_value(const nlohmann::json& value)
{
    if (!value.is_number())
        return std::nullopt;
    return value.get<double>();
}

const nlohmann::json& measured_value(const nlohmann::json& current, MeasurementKey id)
{
    return member_or_null(current, std::string(measurement(id).key).c_str());
}
