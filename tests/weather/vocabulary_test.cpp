/*
 * Checks the Italian wording for weather codes, wind directions and measurements, along with the
 * units used as a fallback. Wind is tested in two steps: first the split of the circle into 16
 * sectors, then the name and arrow drawn from it. Input that is missing, unknown or of the wrong
 * type must give a fallback text or an empty optional, not an error.
 */
#include "weather/vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>

using nlohmann::json;

TEST(Vocabulary, DescribesEveryWeatherCode)
{
    const struct { int code; const char* description; } cases[] = {
        {0, "cielo sereno"}, {1, "prevalentemente sereno"}, {2, "parzialmente nuvoloso"},
        {3, "coperto"}, {45, "nebbia"}, {48, "nebbia con brina"},
        {51, "pioviggine debole"}, {53, "pioviggine moderata"}, {55, "pioviggine intensa"},
        {56, "pioviggine gelata debole"}, {57, "pioviggine gelata intensa"},
        {61, "pioggia debole"}, {63, "pioggia moderata"}, {65, "pioggia intensa"},
        {66, "pioggia gelata debole"}, {67, "pioggia gelata intensa"},
        {71, "neve debole"}, {73, "neve moderata"}, {75, "neve intensa"}, {77, "granuli di neve"},
        {80, "rovesci deboli"}, {81, "rovesci moderati"}, {82, "rovesci intensi"},
        {85, "rovesci di neve deboli"}, {86, "rovesci di neve intensi"},
        {95, "temporale"}, {96, "temporale con grandine debole"}, {99, "temporale con grandine intensa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weather_code_description(json(c.code)), c.description) << c.code;
}

TEST(Vocabulary, WeatherCodeLookupIsNumericWithFallbacks)
{
    // The lookup compares by value, so 3.0 finds code 3, while 3.5 is not cut down to it. An
    // unknown number is repeated as it was sent, so 4.0 keeps its decimal. Null and the string "3"
    // are not numbers and get the text for missing conditions.
    const struct { const char* json_text; const char* description; } cases[] = {
        {"3.0", "coperto"},           {"99.0", "temporale con grandine intensa"},
        {"4", "codice meteo 4"},      {"42", "codice meteo 42"},
        {"3.5", "codice meteo 3.5"},  {"-1", "codice meteo -1"},
        {"4.0", "codice meteo 4.0"},  {"null", "condizioni non disponibili"},
        {"\"3\"", "condizioni non disponibili"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weather_code_description(json::parse(c.json_text)), c.description) << c.json_text;
}

TEST(Vocabulary, EveryWholeDegreeFallsInItsSector)
{
    // Highest whole degree of sectors 0 to 15; 349 to 360 is sector 0 again.
    const int last_degree[16] = {11, 33, 56, 78, 101, 123, 146, 168, 191, 213, 236, 258, 281, 303, 326, 348};
    int sector = 0;
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const int expected = degrees > 348 ? 0 : sector;
        EXPECT_EQ(wind_sector_index(degrees), expected) << degrees;
        // Moves on after the last degree of a sector has been checked. The bound of 15 keeps the
        // index inside the array: at 348 the sector stays 15, and larger degrees expect 0.
        if (degrees == last_degree[sector] && sector < 15)
            ++sector;
    }
}

TEST(Vocabulary, NamesAndArrowsOfDirections)
{
    // The name says where the wind comes from and the arrow where it blows to, so nord points
    // down. Sixteen names share eight arrows unevenly: ↓ serves nord alone, while ↘ serves the
    // three sectors from ovest-nord-ovest to nord-nord-ovest. For the wrap-around, -11.25 becomes
    // 348.75, the start of nord, and -11.3 becomes 348.7, still the sector before it.
    const struct { double degrees; const char* name; const char* arrow; } cases[] = {
        // The middle of each sector.
        {0, "nord", "↓"}, {22.5, "nord-nord-est", "↙"}, {45, "nord-est", "↙"},
        {67.5, "est-nord-est", "←"}, {90, "est", "←"}, {112.5, "est-sud-est", "↖"},
        {135, "sud-est", "↖"}, {157.5, "sud-sud-est", "↑"}, {180, "sud", "↑"},
        {202.5, "sud-sud-ovest", "↗"}, {225, "sud-ovest", "↗"}, {247.5, "ovest-sud-ovest", "→"},
        {270, "ovest", "→"}, {292.5, "ovest-nord-ovest", "↘"}, {315, "nord-ovest", "↘"},
        {337.5, "nord-nord-ovest", "↘"},
        // Boundaries belong to the sector clockwise of them.
        {11, "nord", "↓"}, {11.25, "nord-nord-est", "↙"}, {12, "nord-nord-est", "↙"},
        {348, "nord-nord-ovest", "↘"}, {348.75, "nord", "↓"}, {360, "nord", "↓"},
        // Out of range directions wrap around with a true modulo.
        {-11.25, "nord", "↓"}, {-11.3, "nord-nord-ovest", "↘"}, {-90, "ovest", "→"},
        {720, "nord", "↓"}, {450, "est", "←"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wind_direction_name(json(c.degrees)), c.name) << c.degrees;
        EXPECT_EQ(wind_arrow(c.degrees), c.arrow) << c.degrees;
    }
    EXPECT_EQ(wind_direction_name(json(270)), "ovest");  // sent as a whole number
}

TEST(Vocabulary, MissingDirectionIsVariable)
{
    // A string is refused even when it holds a number. NaN needs its own case because it is a JSON
    // number by type.
    for (const json& degrees : {json(nullptr), json("180"), json(std::nan(""))})
        EXPECT_EQ(wind_direction_name(degrees), "variabile") << degrees.dump();
    // The arrow for NaN is the same as for nord, so the arrow alone does not tell a missing
    // direction from a north wind.
    EXPECT_EQ(wind_arrow(std::nan("")), "↓");
}

TEST(Vocabulary, MeasurementNamesAndUnits)
{
    // A null pointer stands for no entry. Visibility has a name but no fallback unit, and
    // weather_code has neither, just like an unknown key.
    const struct { const char* key; const char* name; const char* unit; } cases[] = {
        {"temperature_2m", "La temperatura", "°"},
        {"relative_humidity_2m", "L'umidità", "%"},
        {"apparent_temperature", "La temperatura percepita", "°"},
        {"precipitation", "Le precipitazioni", "mm"},
        {"rain", "La pioggia", "mm"},
        {"showers", "I rovesci", "mm"},
        {"snowfall", "La neve", "cm"},
        {"cloud_cover", "La nuvolosità", "%"},
        {"pressure_msl", "La pressione atmosferica", "hPa"},
        {"surface_pressure", "La pressione al suolo", "hPa"},
        {"wind_speed_10m", "La velocità del vento", "km/h"},
        {"wind_direction_10m", "La direzione del vento", "°"},
        {"wind_gusts_10m", "Le raffiche", "km/h"},
        {"visibility", "La visibilità", nullptr},
        {"weather_code", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The null pointer is turned into nullopt first, since a string_view must not be built
        // from null.
        EXPECT_EQ(variation_name(c.key), c.name ? std::optional<std::string_view>(c.name) : std::nullopt) << c.key;
        EXPECT_EQ(fallback_unit(c.key), c.unit ? std::optional<std::string_view>(c.unit) : std::nullopt) << c.key;
    }
}

TEST(Vocabulary, TextsUsePrecomposedCharacters)
{
    // The escapes fix one code point per accented letter. A letter followed by a combining accent
    // would look the same but compare unequal. The outer parentheses keep the commas of the array
    // from splitting the macro's arguments.
    EXPECT_EQ(weekday_names, (std::array<std::string_view, 7>{
                                 "Luned\u00ec", "Marted\u00ec", "Mercoled\u00ec", "Gioved\u00ec",
                                 "Venerd\u00ec", "Sabato", "Domenica"}));
    EXPECT_EQ(variation_name("relative_humidity_2m"), "L'umidit\u00e0");
    EXPECT_EQ(fallback_unit("temperature_2m"), "\u00b0");
    EXPECT_EQ(wind_arrow(0), "\u2193");
}
