/*
 * Formats a place's fields into the footer text, putting a fallback in place of each missing value
 * so that the layout keeps its three lines.
 */
#include "monitor/location_text.h"

#include "monitor/readings.h"
#include "weather/measurement_value.h"

namespace {

double number_field(const Location& location, const char* key)
{
    return number_value(member_or_null(location, key)).value_or(0.0);
}

}  // namespace

std::string location_field_text(const Location& location, const char* key)
{
    const nlohmann::json& value = member_or_null(location, key);
    if (value.is_null())
        return "N/D";
    return value.is_string() ? value.get<std::string>() : format_as_sent(value);
}

std::string whole_with_thousands(double value)
{
    std::string digits = format_fixed(value, 0);
    // The sign is set aside so the grouping counts digits alone; otherwise "-123" would become
    // "-.123".
    const bool negative = digits.front() == '-';
    if (negative)
        digits.erase(0, 1);
    // Works from the right, so positions still to come stay valid: "1234567" takes points at 4,
    // then 1, giving "1.234.567". Stopping at 0 keeps "999" without a leading point.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ".");
    // A value such as -0.4 rounds to "-0" and is shown as "0".
    if (negative && digits != "0")
        digits.insert(0, "-");
    return digits;
}

std::string location_info_text(const Location& location)
{
    return "Località: " + location_field_text(location, "name") +
           "  •  Provincia/Regione: " + location_field_text(location, "admin1") +
           "\nPaese: " + location_field_text(location, "country") + "  •  Coordinate: " +
           format_fixed(number_field(location, "latitude"), 5) + ", " +
           format_fixed(number_field(location, "longitude"), 5) +
           "\nAltitudine: " + whole_with_thousands(number_field(location, "elevation")) +
           " metri sul livello del mare.";
}
