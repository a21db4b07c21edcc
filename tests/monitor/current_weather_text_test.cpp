/*
 * Checks the texts that current_weather_texts builds from the current block, a ready-made data
 * time, the daily block and the place. JSON literals go in and fields of the returned struct are
 * compared with exact Italian strings, so spacing and decimals count. Whole lists are compared for
 * a full reading and for mistyped ones, while tables of small cases pin number forms, sun times
 * and place names. The shared constants never change, so the tests need no order.
 */
#include "monitor/current_weather_text.h"

#include <gtest/gtest.h>

#include <vector>

using nlohmann::json;

namespace {

using Texts = CurrentWeatherTexts;

const json ROME = json::parse(R"({"name": "Roma", "admin1": "Lazio", "country": "Italia"})");
// The second day differs from the first in both lists, so a text that took the wrong day would
// show 06:33 or 18:13 and fail.
const json DAILY = json::parse(R"({"sunrise": ["2025-03-09T06:35", "2025-03-10T06:33"],
                                   "sunset": ["2025-03-09T18:12", "2025-03-10T18:13"]})");

// The value-dependent texts of the panel, in a fixed order for whole comparisons.
std::vector<std::string> value_texts(const Texts& t)
{
    // Vectors are compared element by element, so a field added here needs an entry at the same
    // position in BLANK_TEXTS and in the full reading's list.
    return {t.temperature, t.condition, t.apparent, t.cloud, t.strong_wind, t.humidity, t.pressure, t.wind,
            t.gust, t.precipitation, t.snow, t.visibility, t.wind_direction};
}

// The fifth entry is empty because the strong-wind notice has no placeholder: without a usable
// wind speed it shows nothing.
const std::vector<std::string> BLANK_TEXTS = {
    "--.-°C", "CONDIZIONI NON DISPONIBILI", "Percepita --.-°C", "Nuvolosità -- %", "", "-- %", "-- hPa",
    "-- km/h", "-- km/h", "-- mm", "-- cm", "-- km", "--",
};

TEST(CurrentWeatherTexts, FullReading)
{
    // Whole numbers stay whole (10 gives "10°C") and 0.0 keeps its decimal, while visibility goes
    // from metres to kilometres: 24140 / 1000 = 24.14, shown as 24.1.
    const json current = json::parse(R"({
        "time": "2025-03-09T14:45", "temperature_2m": 12.4, "apparent_temperature": 10,
        "weather_code": 61, "cloud_cover": 40, "relative_humidity_2m": 65, "pressure_msl": 1013.2,
        "wind_speed_10m": 35, "wind_gusts_10m": 52.3, "wind_direction_10m": 270,
        "precipitation": 0.2, "snowfall": 0.0, "visibility": 24140})");
    const Texts t = current_weather_texts(current, "09/03/2025 alle 14:45", DAILY, ROME);
    EXPECT_EQ(t.location, "Roma");
    EXPECT_EQ(t.region, "Provincia/Regione: Lazio  •  Paese: Italia");
    EXPECT_EQ(value_texts(t), (std::vector<std::string>{
        "12.4°C", "PIOGGIA DEBOLE", "Percepita 10°C", "Nuvolosità 40%", "VENTO FORTE", "65 %", "1013.2 hPa",
        "35 km/h", "52.3 km/h", "0.2 mm", "0.0 cm", "24.1 km", "→  ovest (270°)",
    }));
    EXPECT_EQ(t.sunrise_time, "06:35");
    EXPECT_EQ(t.sunset_time, "18:12");
    // The 14:45 in brackets comes from the reading's own "time"; the data-time argument appears in
    // the next text instead.
    EXPECT_EQ(t.sun, "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (14:45)");
    EXPECT_EQ(t.data_time, "Orario del dato: 09/03/2025 alle 14:45 (ora locale)");
}

TEST(CurrentWeatherTexts, MissingOrMistypedValuesShowTheBlankForms)
{
    const char* keys[] = {"temperature_2m", "apparent_temperature", "weather_code", "cloud_cover",
                          "relative_humidity_2m", "pressure_msl", "wind_speed_10m", "wind_gusts_10m",
                          "precipitation", "snowfall", "visibility", "wind_direction_10m"};
    // Each value has the wrong JSON type for a measurement: the string "12" must not be read as a
    // number, nor true as 1.
    const json wrong_values[] = {nullptr, "12", json::object(), true, json::array({12})};
    for (const json& wrong : wrong_values) {
        json current = json::object();
        for (const char* key : keys)
            current[key] = wrong;
        EXPECT_EQ(value_texts(current_weather_texts(current, "N/D", DAILY, ROME)), BLANK_TEXTS) << wrong.dump();
    }
    // Blocks that are no objects at all.
    const json shapes[] = {json::object(), nullptr, json::array({1, 2}), "testo", 7};
    for (const json& shape : shapes) {
        // The same shape serves as current block, daily block and place at once, so none of the
        // three may be assumed to be an object.
        const Texts t = current_weather_texts(shape, "N/D", shape, shape);
        EXPECT_EQ(value_texts(t), BLANK_TEXTS) << shape.dump();
        EXPECT_EQ(t.location, "N/D") << shape.dump();
        EXPECT_EQ(t.region, "Provincia/Regione: N/D  •  Paese: N/D") << shape.dump();
        EXPECT_EQ(t.sun, "Il sole sorge alle ore N/D e tramonta alle ore N/D (--:--)") << shape.dump();
    }
}

TEST(CurrentWeatherTexts, ValueForms)
{
    // The value column is JSON source, so 12 and 12.0 stay different number types and print
    // differently, and a quoted 40 is a string that raises no wind notice. The notice starts at 35
    // itself; 34.9 stays silent. A direction of 202.5 shows as 202, not 203, and the arrow points
    // where the wind goes: → for a west wind.
    const struct { const char* key; const char* value; std::string Texts::*text; const char* expected; } cases[] = {
        {"temperature_2m", "12", &Texts::temperature, "12°C"},
        {"temperature_2m", "12.0", &Texts::temperature, "12.0°C"},
        {"temperature_2m", "-0.5", &Texts::temperature, "-0.5°C"},
        {"apparent_temperature", "9.5", &Texts::apparent, "Percepita 9.5°C"},
        {"wind_speed_10m", "35", &Texts::strong_wind, "VENTO FORTE"},
        {"wind_speed_10m", "35.0", &Texts::strong_wind, "VENTO FORTE"},
        {"wind_speed_10m", "34.9", &Texts::strong_wind, ""},
        {"wind_speed_10m", "null", &Texts::strong_wind, ""},
        {"wind_speed_10m", "\"40\"", &Texts::strong_wind, ""},
        {"visibility", "24140", &Texts::visibility, "24.1 km"},
        {"visibility", "24150", &Texts::visibility, "24.1 km"},  // 24.15 lies just below the tie
        {"visibility", "0", &Texts::visibility, "0.0 km"},
        {"wind_direction_10m", "270", &Texts::wind_direction, "→  ovest (270°)"},
        {"wind_direction_10m", "0", &Texts::wind_direction, "↓  nord (0°)"},
        {"wind_direction_10m", "202.5", &Texts::wind_direction, "↗  sud-sud-ovest (202°)"},
        {"wind_direction_10m", "360", &Texts::wind_direction, "↓  nord (360°)"},
        {"weather_code", "4", &Texts::condition, "CODICE METEO 4"},
        {"weather_code", "45.0", &Texts::condition, "NEBBIA"},
        {"cloud_cover", "100", &Texts::cloud, "Nuvolosità 100%"},
        {"relative_humidity_2m", "65.0", &Texts::humidity, "65.0 %"},
        {"snowfall", "1.25", &Texts::snow, "1.25 cm"},
    };
    for (const auto& c : cases) {
        // A brace list of pairs that start with a string becomes a JSON object, here with a single
        // key.
        const json current = {{c.key, json::parse(c.value)}};
        EXPECT_EQ(current_weather_texts(current, "", DAILY, ROME).*c.text, c.expected) << c.key << " " << c.value;
    }
}

TEST(CurrentWeatherTexts, SunLineTakesTheClockPartOfEachTime)
{
    // A sun time counts only when its key holds an array whose first element is a string with a T
    // before the clock part; a bare string, an empty list, null, a number or a space for the T
    // give N/D. The reading's time also needs the T but falls back to --:--, so plain "14:45" is
    // refused. One missing part leaves the others intact.
    const struct { const char* daily; const char* time; const char* sun; } cases[] = {
        {R"({"sunset": ["2025-03-09T18:12"]})", "2025-03-09T14:45",
         "Il sole sorge alle ore N/D e tramonta alle ore 18:12 (14:45)"},
        {R"({"sunrise": [], "sunset": "2025-03-09T18:12"})", "2025-03-09T14:45",
         "Il sole sorge alle ore N/D e tramonta alle ore N/D (14:45)"},
        {R"({"sunrise": [null], "sunset": [1800]})", "2025-03-09T14:45",
         "Il sole sorge alle ore N/D e tramonta alle ore N/D (14:45)"},
        {R"({"sunrise": ["2025-03-09 06:35"], "sunset": [""]})", "2025-03-09T14:45",
         "Il sole sorge alle ore N/D e tramonta alle ore N/D (14:45)"},
        {R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T18:12"]})", "14:45",
         "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (--:--)"},
        {R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T18:12"]})", "",
         "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (--:--)"},
    };
    for (const auto& c : cases) {
        const json current = {{"time", c.time}};
        EXPECT_EQ(current_weather_texts(current, "", json::parse(c.daily), ROME).sun, c.sun) << c.daily << c.time;
    }
    const json no_time = {{"time", nullptr}};
    EXPECT_EQ(current_weather_texts(no_time, "", DAILY, ROME).sun,
              "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (--:--)");
}

TEST(FirstSunTimes, TakeTheClockPartOfTheFirstDayOrNotAvailable)
{
    const struct { const char* daily; const char* sunrise; const char* sunset; } cases[] = {
        {R"({"sunrise": ["2025-03-09T06:35", "2025-03-10T06:33"], "sunset": ["2025-03-09T18:12"]})", "06:35",
         "18:12"},
        {R"({"sunset": ["2025-03-09T18:12"]})", "N/D", "18:12"},
        {R"({"sunrise": [], "sunset": "2025-03-09T18:12"})", "N/D", "N/D"},
        {R"({"sunrise": [null], "sunset": [1800]})", "N/D", "N/D"},
        {R"({"sunrise": ["2025-03-09 06:35"], "sunset": [""]})", "N/D", "N/D"},
        {R"({})", "N/D", "N/D"},
        {R"([])", "N/D", "N/D"},
    };
    for (const auto& c : cases) {
        const json daily = json::parse(c.daily);
        const SunTimes sun = first_sun_times(daily);
        EXPECT_EQ(sun.sunrise, c.sunrise) << c.daily;
        EXPECT_EQ(sun.sunset, c.sunset) << c.daily;
        // The panel's texts carry the same two times.
        const Texts t = current_weather_texts(json::object(), "", daily, ROME);
        EXPECT_EQ(t.sunrise_time, c.sunrise) << c.daily;
        EXPECT_EQ(t.sunset_time, c.sunset) << c.daily;
    }
}

TEST(CurrentWeatherTexts, PlaceNames)
{
    // Unlike a measurement, a name of another type is not blanked: the number 12 is written as
    // "12". A missing key and a null both become N/D.
    const struct { const char* location; const char* name; const char* region; } cases[] = {
        {R"({"name": "Roma", "country": "Italia"})", "Roma", "Provincia/Regione: N/D  •  Paese: Italia"},
        {R"({"name": null, "admin1": "Lazio", "country": null})", "N/D", "Provincia/Regione: Lazio  •  Paese: N/D"},
        {R"({"name": 12, "admin1": "Valle d'Aosta", "country": "Italia"})", "12",
         "Provincia/Regione: Valle d'Aosta  •  Paese: Italia"},
    };
    for (const auto& c : cases) {
        const Texts t = current_weather_texts(json::object(), "", DAILY, json::parse(c.location));
        EXPECT_EQ(t.location, c.name) << c.location;
        EXPECT_EQ(t.region, c.region) << c.location;
    }
}

TEST(CurrentWeatherTexts, SunClockLine)
{
    // The times arrive already cut, so N/D passes through as it is; the brackets hold the place's
    // name and a clock with seconds.
    EXPECT_EQ(sun_clock_text("06:35", "N/D", "Roma", "14:45:07"),
              "Il sole sorge alle ore 06:35 e tramonta alle ore N/D (Ora di Roma: 14:45:07)");
}

}  // namespace
