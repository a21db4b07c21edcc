#include "monitor/variation_text.h"

#include "core/json_member.h"
#include "weather/measurement_value.h"
#include "weather/vocabulary.h"

#include <functional>
#include <optional>

using nlohmann::json;

namespace {

using NumberForm = std::function<std::string(double)>;

std::string unit_text(const std::string& key, const json& units)
{
    const json& unit = member_or_null(units, key.c_str());
    if (unit.is_string())
        return unit.get<std::string>();
    return std::string(fallback_unit(key).value_or(""));
}

// How a row prints its numbers; nothing when the values are printed as sent.
std::optional<NumberForm> number_form(const std::string& key, const json& old_value, const json& units)
{
    if (key == "visibility")
        return [](double metres) { return format_fixed(metres / 1000.0, 1) + " km"; };
    if (key == "wind_direction_10m")
        return [](double degrees) { return wind_direction_name(degrees) + " (" + format_fixed(degrees, 0) + "°)"; };
    if (key == "temperature_2m" || key == "apparent_temperature")
        return [](double degrees) { return format_fixed(degrees, 1) + "°C"; };
    if (key == "relative_humidity_2m")
        return [](double percent) { return format_fixed(percent, 0) + "%"; };
    if (!number_value(old_value))
        return std::nullopt;
    return [unit = unit_text(key, units)](double value) { return format_fixed(value, 1) + " " + unit; };
}

std::string display_value(const json& value, const std::optional<NumberForm>& form)
{
    const std::optional<double> number = number_value(value);
    return form && number ? (*form)(*number) : format_as_sent(value);
}

}  // namespace

std::string variation_heading(const ChangeList& changes, const std::string& data_time)
{
    if (changes.empty())
        return "Nessuna variazione rispetto al dato precedente";
    return "Variazione: dato precedente → " + data_time;
}

std::pair<std::string, std::string> format_display_values(const std::string& key, const json& old_value,
                                                          const json& new_value, const json& units)
{
    const std::optional<NumberForm> form = number_form(key, old_value, units);
    return {display_value(old_value, form), display_value(new_value, form)};
}

Trend variation_trend(const std::string& key, const json& old_value, const json& new_value)
{
    const std::optional<double> before = number_value(old_value);
    const std::optional<double> after = number_value(new_value);
    if (key == "wind_direction_10m" || !before || !after)
        return Trend::steady;
    if (*after > *before)
        return Trend::rising;
    return *after < *before ? Trend::falling : Trend::steady;
}

std::string trend_arrow(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return "↑";
    case Trend::falling:
        return "↓";
    case Trend::steady:
        break;
    }
    return "—";
}

std::string trend_words(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return "in aumento";
    case Trend::falling:
        return "in diminuzione";
    case Trend::steady:
        break;
    }
    return "senza variazioni";
}

std::string variation_value_text(const std::string& old_text, const std::string& new_text)
{
    return old_text + "  →  " + new_text;
}
