#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Everything the program knows about each measurement of the service's current block, one
// row per key in the order the query asks for them. The query, the change list, the
// variation rows, the panels' texts, the spoken announcement and the words screen readers
// get all read this table; a new measurement is one more row.

// How a measurement's change is spoken.
enum class SpokenForm {
    condition,        // "Le condizioni meteo sono cambiate da {old} a {new}."
    as_sent,          // the values as sent, without a unit
    amount,           // "{subject} è aumentata da {old} a {new} {unit}."
    percent,          // "{subject} è aumentata dal {old} al {new} {unit}."
    compass,          // "{subject} è cambiata da {name}, {old} {unit}, a {name}, {new} {unit}."
    wind_gusts,       // "{subject} di vento sono aumentate da {old} {unit} a {new} {unit}."
};

// How the number of a variation row is shown.
enum class RowForm {
    reading_unit,      // the row's decimals, a space and the reading's own unit
    fixed_unit,        // the row's decimals, then the table's unit (after a space unless a symbol)
    compass,           // "{name} ({degrees}°)"
};

// The measurements the program names in its code, for the labels that show each one.
enum class MeasurementKey {
    weather_code, temperature_2m, relative_humidity_2m, apparent_temperature, precipitation, rain, showers,
    snowfall, cloud_cover, pressure_msl, surface_pressure, wind_speed_10m, wind_direction_10m, wind_gusts_10m,
    visibility,
};

struct Measurement {
    MeasurementKey id;
    std::string_view key;
    int change_position;          // where its change is listed and spoken
    int row_position;             // its variation row from the top; -1 without one
    std::string_view row_name;    // the variation row's name
    std::string_view subject;     // the spoken sentence's subject, with its article
    std::string_view fallback_unit;  // the unit when the response names none; empty for none
    std::string_view unit;        // the unit as the panels show it; empty when shown bare
    std::string_view unit_words;  // the unit as it is said
    double divisor;               // the service's units in one shown unit (metres in a kilometre)
    int row_decimals;             // the decimals a variation row shows
    int spoken_decimals;          // the decimals a spoken sentence and the words give
    RowForm row_form;
    SpokenForm spoken_form;
    bool compared_as_shown;       // changed only when its shown value changes
};

// Each row: id, key, change and row positions, row name, subject, fallback unit, unit as shown
// and in words; then divisor, row and spoken decimals, row form, spoken form, compared as shown.
inline constexpr auto MEASUREMENTS = std::to_array<Measurement>({
    {MeasurementKey::weather_code, "weather_code", 0, -1,
     "", "", "", "", "",
     1.0, 1, 0, RowForm::reading_unit, SpokenForm::condition, false},
    {MeasurementKey::temperature_2m, "temperature_2m", 1, 0,
     "Temperatura", "La temperatura", "°", "°C", "gradi",
     1.0, 1, 1, RowForm::fixed_unit, SpokenForm::amount, false},
    {MeasurementKey::relative_humidity_2m, "relative_humidity_2m", 3, 2,
     "Umidità", "L'umidità", "%", "%", "per cento",
     1.0, 0, 0, RowForm::fixed_unit, SpokenForm::percent, false},
    {MeasurementKey::apparent_temperature, "apparent_temperature", 2, 1,
     "Percepita", "La temperatura percepita", "°", "°C", "gradi",
     1.0, 1, 1, RowForm::fixed_unit, SpokenForm::amount, false},
    {MeasurementKey::precipitation, "precipitation", 4, 9,
     "Precipitazioni", "Le precipitazioni", "mm", "mm", "millimetri",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::amount, false},
    {MeasurementKey::rain, "rain", 5, -1,
     "", "La pioggia", "mm", "mm", "millimetri",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::as_sent, false},
    {MeasurementKey::showers, "showers", 6, -1,
     "", "I rovesci", "mm", "mm", "millimetri",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::as_sent, false},
    {MeasurementKey::snowfall, "snowfall", 7, 10,
     "Neve", "La neve", "cm", "cm", "centimetri",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::amount, false},
    {MeasurementKey::cloud_cover, "cloud_cover", 8, 3,
     "Nuvolosità", "La nuvolosità", "%", "%", "per cento",
     1.0, 1, 0, RowForm::reading_unit, SpokenForm::as_sent, false},
    {MeasurementKey::pressure_msl, "pressure_msl", 9, 4,
     "Pressione", "La pressione atmosferica", "hPa", "hPa", "ettopascal",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::amount, false},
    {MeasurementKey::surface_pressure, "surface_pressure", 10, 5,
     "Pressione al suolo", "La pressione al suolo", "hPa", "hPa", "ettopascal",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::amount, false},
    {MeasurementKey::wind_speed_10m, "wind_speed_10m", 11, 6,
     "Velocità del vento", "La velocità del vento", "km/h", "km/h", "chilometri orari",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::amount, false},
    {MeasurementKey::wind_direction_10m, "wind_direction_10m", 12, 7,
     "Direzione del vento", "La direzione del vento", "°", "°", "gradi",
     1.0, 0, 0, RowForm::compass, SpokenForm::compass, false},
    {MeasurementKey::wind_gusts_10m, "wind_gusts_10m", 13, 8,
     "Raffiche", "Le raffiche", "km/h", "km/h", "chilometri orari",
     1.0, 1, 1, RowForm::reading_unit, SpokenForm::wind_gusts, false},
    {MeasurementKey::visibility, "visibility", 14, 11,
     "Visibilità", "La visibilità", "", "km", "chilometri",
     1000.0, 1, 1, RowForm::fixed_unit, SpokenForm::amount, true},
});

// A number and its unit as the variation rows write them: a symbol of degrees or "%" right
// after the number, any other unit after a space.
inline std::string number_with_unit(const std::string& number, std::string_view unit)
{
    const bool symbol = unit.starts_with("°") || unit == "%";
    return number + (symbol ? "" : " ") + std::string(unit);
}

// The row of a measurement the code names.
constexpr const Measurement& measurement(MeasurementKey id)
{
    return *std::find_if(MEASUREMENTS.begin(), MEASUREMENTS.end(), [id](const Measurement& m) { return m.id == id; });
}

// The row of a key, or nothing.
constexpr const Measurement* find_measurement(std::string_view key)
{
    const auto row = std::find_if(MEASUREMENTS.begin(), MEASUREMENTS.end(),
                                  [key](const Measurement& m) { return m.key == key; });
    return row == MEASUREMENTS.end() ? nullptr : &*row;
}

namespace measurement_views {

// The rows ordered by `position`, leaving out those where it is negative.
template <std::size_t N>
constexpr std::array<const Measurement*, N> ordered_by(int Measurement::*position)
{
    std::array<const Measurement*, N> ordered{};
    for (const Measurement& m : MEASUREMENTS)
        if (m.*position >= 0)
            ordered[static_cast<std::size_t>(m.*position)] = &m;
    return ordered;
}

template <int Measurement::*position>
constexpr std::size_t count_placed()
{
    return static_cast<std::size_t>(std::count_if(MEASUREMENTS.begin(), MEASUREMENTS.end(),
                                                  [](const Measurement& m) { return m.*position >= 0; }));
}

}  // namespace measurement_views

// The measurements in the order in which changes are listed and spoken.
inline constexpr auto CHANGE_ORDER = measurement_views::ordered_by<
    measurement_views::count_placed<&Measurement::change_position>()>(&Measurement::change_position);

// The variation panel's rows from top to bottom.
inline constexpr auto VARIATION_ROWS = measurement_views::ordered_by<
    measurement_views::count_placed<&Measurement::row_position>()>(&Measurement::row_position);
