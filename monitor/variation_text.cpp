/*
 * Turns the old and new value of one change into a row's text and its spoken words. Both public
 * value functions go through display_values, which picks one number form from the key, the old
 * value and the units and applies it to both sides, so that the two share their decimals and unit.
 * A value that is no number is printed as sent instead. The headings, the trend and the joined
 * value texts stand apart from that path; nothing here keeps state, so the calls can come in any
 * order.
 */
#include "monitor/variation_text.h"

#include "core/json_member.h"
#include "monitor/panel_descriptions.h"
#include "weather/measurement_value.h"
#include "weather/measurements.h"
#include "weather/vocabulary.h"

#include <functional>
#include <optional>

using nlohmann::json;

namespace {

// A value as a row shows it and in words.
struct RowValue {
    std::string text;
    std::string words;
};
using NumberForm = std::function<RowValue(double)>;

std::string unit_text(const std::string& key, const json& units)
{
    // An entry of another type than string is treated like a missing one, and a key without a
    // fallback unit ends up with an empty string.
    const json& unit = member_or_null(units, key.c_str());
    if (unit.is_string())
        return unit.get<std::string>();
    return std::string(fallback_unit(key).value_or(""));
}

// How a row prints its numbers; nothing when the values are printed as sent.
std::optional<NumberForm> number_form(const std::string& key, const json& old_value, const json& units)
{
    // A key that has no measurement is printed undivided, with one decimal.
    const Measurement* measurement = find_measurement(key);
    const int decimals = measurement ? measurement->row_decimals : 1;
    const double divisor = measurement ? measurement->divisor : 1.0;
    // Captures by value, because the forms returned below keep a copy of this and run after the
    // call has ended. With a divisor of 1000, 12340 is formatted from 12.34.
    const auto number = [decimals, divisor](double value) { return format_fixed(value / divisor, decimals); };
    // This form and the compass one are chosen before the old value is looked at, so a new number
    // still gets its unit when the old value is null. Both keep the measurement pointer, which
    // therefore has to outlive the form.
    if (measurement && measurement->row_form == RowForm::fixed_unit)
        return [measurement, number](double value) {
            const std::string shown = number(value);
            return RowValue{number_with_unit(shown, measurement->unit), amount_in_words(shown, measurement->key)};
        };
    if (measurement && measurement->row_form == RowForm::compass)
        return [measurement, number](double degrees) {
            const std::string shown = number(degrees);
            // The name comes from the degrees as sent, not from the rounded number printed beside
            // it.
            const std::string name = wind_direction_name(degrees);
            return RowValue{name + " (" + shown + std::string(measurement->unit) + ")",
                            name + ", " + amount_in_words(shown, measurement->key)};
        };
    // Any other value with one decimal and the reading's own unit, said in words where it is
    // the usual one; as sent when the old value is no number.
    if (!number_value(old_value))
        return std::nullopt;
    const std::string unit = unit_text(key, units);
    // The measurement's own words fit only its own unit. When the reading came in another one, the
    // unit's text is spoken instead, so that the words never name a unit the row does not show.
    const std::string said = measurement && unit == measurement->unit ? std::string(measurement->unit_words) : unit;
    return [number, unit, said](double value) {
        const std::string shown = number(value);
        return RowValue{shown + " " + unit, decimal_in_words(shown) + (said.empty() ? "" : " " + said)};
    };
}

RowValue display_value(const json& value, const std::optional<NumberForm>& form)
{
    const std::optional<double> number = number_value(value);
    // Tested for each side: with an old value of 5 and a new one of null, the old is printed in
    // the form and the new as sent.
    if (form && number)
        return (*form)(*number);
    const std::string shown = format_as_sent(value);
    return {shown, decimal_in_words(shown)};
}

std::pair<RowValue, RowValue> display_values(const std::string& key, const json& old_value, const json& new_value,
                                             const json& units)
{
    // The old value alone decides here. Outside the fixed-unit and compass forms, an old value
    // that is no number leaves the new one without decimals and unit too.
    const std::optional<NumberForm> form = number_form(key, old_value, units);
    return {display_value(old_value, form), display_value(new_value, form)};
}

}  // namespace

std::string variation_heading(const ChangeList& changes, const std::string& data_time)
{
    if (changes.empty())
        return "Nessuna variazione rispetto al dato precedente";
    return "Variazione: dato precedente → " + data_time;
}

std::string variation_heading_words(const ChangeList& changes, const std::string& data_time)
{
    // The sentence for no changes holds no arrow and no date, so the shown text serves as the
    // words.
    if (changes.empty())
        return variation_heading(changes, data_time);
    return "Variazione: dal dato precedente a quello del " + data_time_words(data_time);
}

std::pair<std::string, std::string> format_display_values(const std::string& key, const json& old_value,
                                                          const json& new_value, const json& units)
{
    auto [old_shown, new_shown] = display_values(key, old_value, new_value, units);
    return {std::move(old_shown.text), std::move(new_shown.text)};
}

std::pair<std::string, std::string> display_values_in_words(const std::string& key, const json& old_value,
                                                            const json& new_value, const json& units)
{
    auto [old_shown, new_shown] = display_values(key, old_value, new_value, units);
    return {std::move(old_shown.words), std::move(new_shown.words)};
}

std::string variation_value_words(const std::string& old_words, const std::string& new_words)
{
    return "da " + old_words + " a " + new_words;
}

Trend variation_trend(const std::string& key, const json& old_value, const json& new_value)
{
    const Measurement* measurement = find_measurement(key);
    // Degrees wrap around: from 350 to 10 the wind turns by 20, yet the plain numbers would count
    // as falling.
    if (measurement && measurement->row_form == RowForm::compass)
        return Trend::steady;
    return trend_between(old_value, new_value);
}

std::string trend_arrow(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return "↑";
    case Trend::falling:
        return "↓";
    case Trend::steady:
        // Leaves for the return after the switch, which also answers for a value that matches no
        // case.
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
