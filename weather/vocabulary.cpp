/*
 * Finds the Italian words and arrows for values the weather service sends. Weather codes are
 * matched in a private table, while names and units come from tables derived from the
 * measurements. Wind names and arrows share wind_sector_index, so both agree on the sector of a
 * finite direction.
 */
#include "weather/vocabulary.h"

#include "weather/measurement_value.h"

#include <algorithm>
#include <cmath>

namespace {

struct WeatherCode {
    int code;
    std::string_view description;
};

// The WMO weather interpretation codes that the service sends.
constexpr std::array<WeatherCode, 28> WEATHER_CODES = {{
    {0, "cielo sereno"},
    {1, "prevalentemente sereno"},
    {2, "parzialmente nuvoloso"},
    {3, "coperto"},
    {45, "nebbia"},
    {48, "nebbia con brina"},
    {51, "pioviggine debole"},
    {53, "pioviggine moderata"},
    {55, "pioviggine intensa"},
    {56, "pioviggine gelata debole"},
    {57, "pioviggine gelata intensa"},
    {61, "pioggia debole"},
    {63, "pioggia moderata"},
    {65, "pioggia intensa"},
    {66, "pioggia gelata debole"},
    {67, "pioggia gelata intensa"},
    {71, "neve debole"},
    {73, "neve moderata"},
    {75, "neve intensa"},
    {77, "granuli di neve"},
    {80, "rovesci deboli"},
    {81, "rovesci moderati"},
    {82, "rovesci intensi"},
    {85, "rovesci di neve deboli"},
    {86, "rovesci di neve intensi"},
    {95, "temporale"},
    {96, "temporale con grandine debole"},
    {99, "temporale con grandine intensa"},
}};

}  // namespace

std::optional<std::string_view> variation_name(std::string_view key)
{
    return find_keyed_text(VARIATION_NAMES, key);
}

std::optional<std::string_view> fallback_unit(std::string_view key)
{
    // An unknown key and a key whose unit is empty in the measurements table both give nothing.
    return find_keyed_text(UNITS, key);
}

std::string weather_code_description(const nlohmann::json& code)
{
    const std::optional<double> value = number_value(code);
    if (!value)
        return "condizioni non disponibili";
    // The comparison is made in double: 3.0 matches 3, while 3.5 matches no entry and becomes
    // "codice meteo 3.5".
    const auto entry = std::find_if(WEATHER_CODES.begin(), WEATHER_CODES.end(),
                                    [&](const WeatherCode& e) { return e.code == *value; });
    if (entry == WEATHER_CODES.end())
        return "codice meteo " + format_as_sent(code);
    return std::string(entry->description);
}

int wind_sector_index(double degrees)
{
    // NaN and infinity have no sector, and converting NaN to int below would be undefined.
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign of its first argument: shift a negative remainder into 0..15.
    const double sector = std::fmod(std::floor((degrees + 11.25) / 22.5), 16.0);
    // For 350 degrees the floor is 16 and the remainder 0, north again. For -20 the floor is -1,
    // shifted to 15, "nord-nord-ovest".
    return static_cast<int>(sector < 0 ? sector + 16.0 : sector);
}

std::string wind_direction_name(const nlohmann::json& degrees)
{
    const std::optional<double> value = number_value(degrees);
    // Checked here because wind_sector_index would turn a non-finite value into 0 and so name it
    // "nord".
    if (!value || !std::isfinite(*value))
        return "variabile";
    return std::string(WIND_DIRECTIONS[static_cast<std::size_t>(wind_sector_index(*value))]);
}

std::string wind_arrow(double degrees)
{
    // A direction that is not finite gets north's arrow, as there is no arrow for "variabile".
    return std::string(WIND_ARROWS[static_cast<std::size_t>(wind_sector_index(degrees))]);
}
