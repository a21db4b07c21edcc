/*
 * Turns one reading into the panel's texts in two forms, shown and spoken, both made from the same
 * values. In current_weather_shown most measurements go through amount, which formats the number
 * and returns a Shown pair, and a small lambda splits that pair between texts and words. Values
 * that are missing or are not numbers become placeholders, not errors. The sun line comes from
 * shared helpers, so the clock's later rewrites keep the wording of the first one. No state is
 * kept between calls.
 */
#include "monitor/current_weather_text.h"

#include "core/json_member.h"
#include "monitor/location_text.h"
#include "monitor/panel_descriptions.h"
#include "weather/measurement_value.h"
#include "weather/measurements.h"
#include "weather/vocabulary.h"

#include <QString>

#include <cctype>
#include <optional>
#include <utility>

using nlohmann::json;

namespace {

// The first entry of a daily array, or null when the array is missing or empty.
json first_entry(const json& daily, const char* key)
{
    const json& values = member_or_null(daily, key);
    return values.is_array() && !values.empty() ? values.front() : json();
}

// The clock part of an ISO date-time, the text after its 'T'.
std::optional<std::string> clock_part(const json& date_time)
{
    if (!date_time.is_string())
        return std::nullopt;
    // A reference to the string inside the JSON value, so only the part after the 'T' is copied.
    const std::string& text = date_time.get_ref<const std::string&>();
    const std::size_t t = text.find('T');
    if (t == std::string::npos)
        return std::nullopt;
    // "2025-03-10T06:42" gives "06:42". A date without a 'T' has already left as nullopt, but a
    // 'T' at the very end gives an empty text.
    return text.substr(t + 1);
}

// One value in both its forms, for the label and for screen readers, so that the two are made and
// handed on together.
struct Shown {
    std::string text;
    std::string words;
};

// A measurement's number as the panel shows it: as sent, or with the row's decimals where it
// is shown in another unit than the service's (visibility); nothing when it is not a number.
std::optional<std::string> shown_number(const json& value, const Measurement& measurement)
{
    const std::optional<double> number = number_value(value);
    if (!number)
        return std::nullopt;
    // A divisor of 1.0 means that the panel uses the service's own unit, so the digits stay as
    // they were sent. With a divisor of 1000 and one decimal, 24140 becomes "24.1".
    return measurement.divisor == 1.0 ? format_as_sent(value)
                                      : format_fixed(*number / measurement.divisor, measurement.row_decimals);
}

// A measurement with its unit after `gap`, and in words; the label's blank form, "--" (or
// `blank_number`) with the unit after `blank_gap`, when the value is not a number.
Shown amount(const json& current, MeasurementKey id, const char* gap, const char* blank_gap,
             const char* blank_number = "--")
{
    const Measurement& shown = measurement(id);
    const std::string unit(shown.unit);
    const std::optional<std::string> number = shown_number(measured_value(current, id), shown);
    // The label keeps its unit even when blank: with "--.-" and empty gaps, a missing temperature
    // reads "--.-°C". The spoken form drops the unit.
    if (!number)
        return {blank_number + std::string(blank_gap) + unit, UNKNOWN_IN_WORDS};
    // The words are made from the formatted number, not from the raw value, so speech carries the
    // same rounding as the label.
    return {*number + gap + unit, amount_in_words(*number, shown.key)};
}

// A name or a place's field, shown as written and said as written, "N/D" as unknown.
std::string field_in_words(const std::string& shown)
{
    return shown == "N/D" ? UNKNOWN_IN_WORDS : shown;
}

std::string upper_case(const std::string& text)
{
    // Goes through QString because a byte-wise conversion would leave accented letters, which take
    // several bytes in UTF-8, in lower case.
    return QString::fromStdString(text).toUpper().toStdString();
}

Shown wind_direction(const json& current)
{
    const Measurement& direction = measurement(MeasurementKey::wind_direction_10m);
    const json& degrees = measured_value(current, direction.id);
    const std::optional<double> value = number_value(degrees);
    if (!value)
        return {"--", UNKNOWN_IN_WORDS};
    // Rounded once and used in both forms. The arrow is chosen from the unrounded number, so it
    // does not depend on the decimals shown.
    const std::string number = format_fixed(*value, direction.row_decimals);
    const std::string name = wind_direction_name(degrees);
    return {wind_arrow(*value) + "  " + name + " (" + number + std::string(direction.unit) + ")",
            name + ", " + amount_in_words(number, direction.key)};
}

bool strong_wind(const json& speed)
{
    const std::optional<double> value = number_value(speed);
    // Exactly 35.0 already counts as strong. A speed that is missing or not a number gives false,
    // so the panel then shows no warning.
    return value && *value >= 35.0;
}

// The tail is the part that varies: the reading's own time in current_weather_shown, a place's
// name and clock in sun_clock_text.
std::string sun_text(const std::string& sunrise_time, const std::string& sunset_time, const std::string& tail)
{
    return "Il sole sorge alle ore " + sunrise_time + " e tramonta alle ore " + sunset_time + " (" + tail + ")";
}

std::string sun_words(const std::string& sunrise_time, const std::string& sunset_time, const std::string& tail)
{
    // Only the two sun times are converted here; the tail is passed through, so callers must put
    // any time in it into words first.
    return sun_text(time_in_words(sunrise_time), time_in_words(sunset_time), tail);
}

}  // namespace

CurrentWeatherShown current_weather_shown(const json& current, const std::string& data_time, const json& daily,
                                          const Location& location)
{
    CurrentWeatherShown shown;
    CurrentWeatherTexts& texts = shown.texts;
    CurrentWeatherTexts& words = shown.words;
    // Fills the same field in both structs from one pair, so that neither form can be set without
    // the other.
    const auto set = [](std::string& text, std::string& word, Shown value) {
        text = std::move(value.text);
        word = std::move(value.words);
    };
    // Puts the same lead before both forms, blank ones included: a missing cloud cover still reads
    // "Nuvolosità -- %".
    const auto prefixed = [](const std::string& prefix, Shown value) {
        return Shown{prefix + value.text, prefix + value.words};
    };
    texts.location = words.location = location_field_text(location, "name");
    const std::string admin1 = location_field_text(location, "admin1");
    const std::string country = location_field_text(location, "country");
    texts.region = "Provincia/Regione: " + admin1 + "  •  Paese: " + country;
    // The slash and the bullet of the label give way to "o" and a comma, which read naturally
    // aloud.
    words.region = "Provincia o Regione: " + field_in_words(admin1) + ", Paese: " + field_in_words(country);
    set(texts.temperature, words.temperature, amount(current, MeasurementKey::temperature_2m, "", "", "--.-"));
    // One text serves both forms, since a description is already made of words.
    texts.condition = words.condition = upper_case(weather_code_description(measured_value(current, MeasurementKey::weather_code)));
    set(texts.apparent, words.apparent, prefixed("Percepita ", amount(current, MeasurementKey::apparent_temperature, "", "", "--.-")));
    set(texts.cloud, words.cloud, prefixed("Nuvolosità ", amount(current, MeasurementKey::cloud_cover, "", " ")));
    texts.strong_wind = words.strong_wind = strong_wind(measured_value(current, MeasurementKey::wind_speed_10m)) ? "VENTO FORTE" : "";
    set(texts.humidity, words.humidity, amount(current, MeasurementKey::relative_humidity_2m, " ", " "));
    set(texts.pressure, words.pressure, amount(current, MeasurementKey::pressure_msl, " ", " "));
    set(texts.wind, words.wind, amount(current, MeasurementKey::wind_speed_10m, " ", " "));
    set(texts.gust, words.gust, amount(current, MeasurementKey::wind_gusts_10m, " ", " "));
    set(texts.precipitation, words.precipitation, amount(current, MeasurementKey::precipitation, " ", " "));
    set(texts.snow, words.snow, amount(current, MeasurementKey::snowfall, " ", " "));
    set(texts.visibility, words.visibility, amount(current, MeasurementKey::visibility, " ", " "));
    set(texts.wind_direction, words.wind_direction, wind_direction(current));
    texts.data_time = "Orario del dato: " + data_time + " (ora locale)";
    words.data_time = "Orario del dato: " + data_time_words(data_time) + ", ora locale";
    SunTimes sun = first_sun_times(daily);
    // The words keep the plain clock form here too, because sun_words below converts the times
    // itself; converting them now would do it twice.
    texts.sunrise_time = words.sunrise_time = std::move(sun.sunrise);
    texts.sunset_time = words.sunset_time = std::move(sun.sunset);
    const std::optional<std::string> reading_clock = clock_part(member_or_null(current, "time"));
    texts.sun = sun_text(texts.sunrise_time, texts.sunset_time, reading_clock.value_or("--:--"));
    // Without a reading time the label shows "--:--", while speech hands time_in_words an empty
    // text instead of the dashes.
    words.sun = sun_words(texts.sunrise_time, texts.sunset_time, time_in_words(reading_clock.value_or("")));
    return shown;
}

CurrentWeatherTexts current_weather_texts(const json& current, const std::string& data_time, const json& daily,
                                          const Location& location)
{
    // Makes the spoken forms as well and discards them, so that both functions follow one path and
    // give the same texts.
    return current_weather_shown(current, data_time, daily, location).texts;
}

SunTimes first_sun_times(const json& daily)
{
    // Each time falls back by itself: a missing sunset gives "N/D" and leaves a valid sunrise in
    // place.
    return {clock_part(first_entry(daily, "sunrise")).value_or("N/D"),
            clock_part(first_entry(daily, "sunset")).value_or("N/D")};
}

std::string sun_clock_text(const std::string& sunrise_time, const std::string& sunset_time,
                           const std::string& place_name, const std::string& clock)
{
    return sun_text(sunrise_time, sunset_time, "Ora di " + place_name + ": " + clock);
}

std::string sun_clock_words(const std::string& sunrise_time, const std::string& sunset_time,
                            const std::string& place_name, const std::string& clock)
{
    return sun_words(sunrise_time, sunset_time, "Ora di " + place_name + ": " + time_in_words(clock));
}


