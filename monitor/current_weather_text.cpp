#include "monitor/current_weather_text.h"

#include "core/json_member.h"
#include "monitor/location_text.h"
#include "weather/measurement_value.h"
#include "weather/vocabulary.h"

#include <QString>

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
    const std::string& text = date_time.get_ref<const std::string&>();
    const std::size_t t = text.find('T');
    if (t == std::string::npos)
        return std::nullopt;
    return text.substr(t + 1);
}

// A number as sent followed by its unit, or the label's blank form.
std::string as_sent_or(const json& value, const std::string& unit, const std::string& blank)
{
    return number_value(value) ? format_as_sent(value) + unit : blank;
}

std::string upper_case(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

std::string visibility_text(const json& metres)
{
    const std::optional<double> value = number_value(metres);
    return value ? format_fixed(*value / 1000.0, 1) + " km" : "-- km";
}

std::string wind_direction_text(const json& degrees)
{
    const std::optional<double> value = number_value(degrees);
    if (!value)
        return "--";
    return wind_arrow(*value) + "  " + wind_direction_name(degrees) + " (" + format_fixed(*value, 0) + "°)";
}

bool strong_wind(const json& speed)
{
    const std::optional<double> value = number_value(speed);
    return value && *value >= 35.0;
}

std::string sun_text(const std::string& sunrise_time, const std::string& sunset_time, const std::string& tail)
{
    return "Il sole sorge alle ore " + sunrise_time + " e tramonta alle ore " + sunset_time + " (" + tail + ")";
}

}  // namespace

CurrentWeatherTexts current_weather_texts(const json& current, const std::string& data_time, const json& daily,
                                          const Location& location)
{
    const auto field = [&current](const char* key) -> const json& { return member_or_null(current, key); };
    CurrentWeatherTexts texts;
    texts.location = location_field_text(location, "name");
    texts.region = "Provincia/Regione: " + location_field_text(location, "admin1") +
                   "  •  Paese: " + location_field_text(location, "country");
    texts.temperature = as_sent_or(field("temperature_2m"), "°C", "--.-°C");
    texts.condition = upper_case(weather_code_description(field("weather_code")));
    texts.apparent = "Percepita " + as_sent_or(field("apparent_temperature"), "°C", "--.-°C");
    texts.cloud = "Nuvolosità " + as_sent_or(field("cloud_cover"), "%", "-- %");
    texts.strong_wind = strong_wind(field("wind_speed_10m")) ? "VENTO FORTE" : "";
    texts.humidity = as_sent_or(field("relative_humidity_2m"), " %", "-- %");
    texts.pressure = as_sent_or(field("pressure_msl"), " hPa", "-- hPa");
    texts.wind = as_sent_or(field("wind_speed_10m"), " km/h", "-- km/h");
    texts.gust = as_sent_or(field("wind_gusts_10m"), " km/h", "-- km/h");
    texts.precipitation = as_sent_or(field("precipitation"), " mm", "-- mm");
    texts.snow = as_sent_or(field("snowfall"), " cm", "-- cm");
    texts.visibility = visibility_text(field("visibility"));
    texts.wind_direction = wind_direction_text(field("wind_direction_10m"));
    texts.data_time = "Orario del dato: " + data_time + " (ora locale)";
    SunTimes sun = first_sun_times(daily);
    texts.sunrise_time = std::move(sun.sunrise);
    texts.sunset_time = std::move(sun.sunset);
    texts.sun = sun_text(texts.sunrise_time, texts.sunset_time, clock_part(field("time")).value_or("--:--"));
    return texts;
}

SunTimes first_sun_times(const json& daily)
{
    return {clock_part(first_entry(daily, "sunrise")).value_or("N/D"),
            clock_part(first_entry(daily, "sunset")).value_or("N/D")};
}

std::string sun_clock_text(const std::string& sunrise_time, const std::string& sunset_time,
                           const std::string& place_name, const std::string& clock)
{
    return sun_text(sunrise_time, sunset_time, "Ora di " + place_name + ": " + clock);
}
