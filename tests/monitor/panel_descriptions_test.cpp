/*
 * Checks the Italian sentences made for speech from the readings, place data and status strings
 * that the panels show. current_weather_shown turns the JSON blocks into texts whose words member
 * holds the spoken form, and current_weather_description joins those words in reading order.
 * Footer, status, forecast and variation texts go through functions of their own, which take
 * display strings or a list of changes. The tests guard that symbols, abbreviations and
 * placeholders give way to words while place names stay as written.
 */
#include "monitor/panel_descriptions.h"
#include "monitor/variation_text.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using nlohmann::json;

namespace {

// The words of the current panel's texts, made from the values beside them.
TEST(PanelDescriptions, CurrentTextsInWords)
{
    // Numbers keep the precision they were sent with, so 65 is said as 65 and 0.0 as 0,0.
    // Visibility goes from metres to kilometres with one decimal: 24140 becomes 24,1.
    const json current = json::parse(R"({"temperature_2m": 12.3, "apparent_temperature": -0.5,
        "relative_humidity_2m": 65, "cloud_cover": 85, "pressure_msl": 1013.2, "wind_speed_10m": 35,
        "wind_gusts_10m": 40.5, "precipitation": 0.2, "snowfall": 0.0, "visibility": 24140.0,
        "wind_direction_10m": 202, "time": "2025-03-09T14:45"})");
    const json daily = json::parse(R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T18:00"]})");
    const CurrentWeatherTexts words =
        current_weather_shown(current, "09/03/2025 alle 15:00", daily, json::parse(R"({"name": "Roma"})")).words;
    const std::pair<std::string, std::string> cases[] = {
        {words.temperature, "12,3 gradi"},
        {words.apparent, "Percepita -0,5 gradi"},
        {words.humidity, "65 per cento"},
        {words.cloud, "Nuvolosità 85 per cento"},
        {words.pressure, "1013,2 ettopascal"},
        {words.wind, "35 chilometri orari"},
        {words.gust, "40,5 chilometri orari"},
        {words.precipitation, "0,2 millimetri"},
        {words.snow, "0,0 centimetri"},
        {words.visibility, "24,1 chilometri"},
        {words.wind_direction, "sud-sud-ovest, 202 gradi"},
        {words.region, "Provincia o Regione: non disponibile, Paese: non disponibile"},
        {words.sun, "Il sole sorge alle ore 6 e 35 e tramonta alle ore 18 (14 e 45)"},
        {words.data_time, "Orario del dato: 9 marzo 2025 alle 15, ora locale"},
    };
    for (const auto& [said, expected] : cases)
        EXPECT_EQ(said, expected);
    const CurrentWeatherTexts blank = current_weather_shown(json::object(), "N/D", json::object(), json::object()).words;
    for (const std::string& said : {blank.temperature, blank.humidity, blank.visibility, blank.wind_direction})
        EXPECT_EQ(said, "non disponibile");
    // This text carries its label within the words, so the label stays and just the value is
    // replaced.
    EXPECT_EQ(blank.apparent, "Percepita non disponibile");
}

// Times and a variation row's values as Italian speech reads them well.
TEST(PanelDescriptions, TimesAndChangesInWords)
{
    // Zero minutes are left out when no seconds follow, but are said before seconds, as in
    // 10:00:05. The value one takes the singular. Parts that are not two digits long, as in 7:5,
    // make the time unknown.
    const std::pair<const char*, const char*> times[] = {
        {"09:00", "9"}, {"06:35", "6 e 35"}, {"10:00:05", "10, 0 minuti e 5 secondi"},
        {"06:01:01", "6, 1 minuto e 1 secondo"},
        {"N/D", "non disponibile"}, {"--:--", "non disponibile"}, {"7:5", "non disponibile"},
    };
    for (const auto& [time, words] : times)
        EXPECT_EQ(time_in_words(time), words) << time;
    const json units = json::parse(R"({"pressure_msl": "hPa", "cloud_cover": "%"})");
    // The unit table covers pressure and cloud cover alone; the other rows get their words without
    // an entry. Cloud cover sent as the integer 85 is said as 85,0 here, while the current panel
    // says 85. Compass names cover 22.5 degrees each, so 214 lies just past the limit of 213.75
    // and is sud-ovest, not sud-sud-ovest.
    const std::tuple<const char*, json, json, const char*, const char*> changes[] = {
        {"temperature_2m", 4.2, 3.1, "4,2 gradi", "3,1 gradi"},
        {"pressure_msl", 1013.2, 1012, "1013,2 ettopascal", "1012,0 ettopascal"},
        {"cloud_cover", 85, 100, "85,0 per cento", "100,0 per cento"},
        {"wind_direction_10m", 180, 214, "sud, 180 gradi", "sud-ovest, 214 gradi"},
        {"visibility", 24140.0, 18200.0, "24,1 chilometri", "18,2 chilometri"},
    };
    for (const auto& [key, old_value, new_value, old_words, new_words] : changes) {
        const auto [said_old, said_new] = display_values_in_words(key, old_value, new_value, units);
        EXPECT_EQ(said_old, old_words) << key;
        EXPECT_EQ(said_new, new_words) << key;
    }
    EXPECT_EQ(variation_heading_words({{"temperature_2m", 1, 2}}, "01/12/2026 alle 15:00"),
              "Variazione: dal dato precedente a quello del primo dicembre 2026 alle 15");
}

// Place names that hold unit letters are said as they are written, wherever they are shown.
TEST(PanelDescriptions, PlaceNamesAreSaidAsWritten)
{
    // The names contain letter groups such as mm, km and cm, which a replacement of units over the
    // finished sentence would alter.
    for (const char* name : {"Somma Lombardo", "Cammarata", "Hamm", "Jammu and Kashmir", "Cmielów", "Kmetovo"}) {
        const json place = {{"name", name}, {"admin1", name}, {"country", name}};
        const CurrentWeatherShown shown = current_weather_shown(json::object(), "N/D", json::object(), place);
        EXPECT_EQ(shown.words.location, name);
        EXPECT_EQ(shown.words.region, std::string("Provincia o Regione: ") + name + ", Paese: " + name);
        // The name is searched together with the punctuation after it, so a name expanded or cut
        // short within the sentence does not match.
        EXPECT_NE(current_weather_description(shown.words).find(std::string(name) + ". "), std::string::npos) << name;
        EXPECT_NE(sun_clock_words("06:35", "18:12", name, "14:45:07").find("Ora di " + std::string(name) + ": "),
                  std::string::npos);
    }
}

// What the footer's panels say, before a search, after one, with unknown values, on the 1st,
// and the credits without abbreviations.
TEST(PanelDescriptions, FooterTextsInWords)
{
    // Line breaks become sentence ends and bullets become commas. Coordinates lose trailing zeros
    // and take a decimal comma, so 45.46420 is said as 45,4642 and 0.00000 as 0. The points in the
    // elevation 1.234 and the version 0.4.4 are no decimal points and have to stay.
    const struct { const char* shown; const char* words; } cases[] = {
        {"Provincia/Regione: --  •  Paese: --\nCoordinate: --\nAltitudine: -- m",
         "Provincia o Regione: non disponibile, Paese: non disponibile. Coordinate: non disponibile. "
         "Altitudine: non disponibile."},
        {"Ultimo controllo: --:--:--\nUltimo dato: --/--/---- alle --:--\n",
         "Ultimo controllo: non disponibile. Ultimo dato: non disponibile."},
        {"Località: Milano  •  Provincia/Regione: Lombardia\nPaese: Italia  •  Coordinate: 45.46420, 9.18989\n"
         "Altitudine: 1.234 metri sul livello del mare.",
         "Località: Milano, Provincia o Regione: Lombardia. Paese: Italia, Coordinate: 45,4642, 9,18989. "
         "Altitudine: 1.234 metri sul livello del mare."},
        {"Località: Nowhere  •  Provincia/Regione: N/D\nPaese: N/D  •  Coordinate: -12.50000, 0.00000",
         "Località: Nowhere, Provincia o Regione: non disponibile. Paese: non disponibile, Coordinate: -12,5, 0."},
        {"Ultimo controllo: 10:00:05\nUltimo dato: 01/03/2026 alle 09:00", "Ultimo controllo: 10, 0 minuti e 5 secondi. "
                                                                           "Ultimo dato: primo marzo 2026 alle 9."},
        {"Errore di rete/API: timeout", "Errore di rete o API: timeout."},
        {"Brivola vers. 0.4.4 beta\nDati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)",
         "Brivola versione 0.4.4 beta. Dati meteo: Open-Meteo (open-meteo.com, licenza Creative Commons "
         "Attribuzione 4.0)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines_as_sentences(c.shown), c.words) << c.shown;
}

TEST(PanelDescriptions, TheCurrentWeatherInReadingOrderWithoutSymbols)
{
    const json current = json::parse(R"({
        "time": "2025-03-09T14:45", "temperature_2m": 12.4, "apparent_temperature": 10,
        "weather_code": 61, "cloud_cover": 40, "relative_humidity_2m": 65, "pressure_msl": 1013.2,
        "wind_speed_10m": 35, "wind_gusts_10m": 52.3, "wind_direction_10m": 45,
        "precipitation": 0.2, "snowfall": 0.0, "visibility": 24140})");
    const json daily = json::parse(R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T18:12"]})");
    const json rome = json::parse(R"({"name": "Roma", "admin1": "Lazio", "country": "Italia"})");
    // The sentences follow a reading order, place first and data time last, and not the order of
    // the keys, which the JSON library sorts by name.
    EXPECT_EQ(current_weather_description(current_weather_shown(current, "09/03/2025 alle 14:45", daily, rome).words),
              "Roma. Provincia o Regione: Lazio, Paese: Italia. Temperatura 12,4 gradi, pioggia debole. "
              "Percepita 10 gradi. Nuvolosità 40 per cento. Vento forte. Umidità 65 per cento. "
              "Pressione 1013,2 ettopascal. Vento 35 chilometri orari. Raffiche 52,3 chilometri orari. "
              "Precipitazioni 0,2 millimetri. Neve 0,0 centimetri. Visibilità 24,1 chilometri. "
              "Direzione vento nord-est, 45 gradi. Il sole sorge alle ore 6 e 35 e tramonta alle ore 18 e 12. "
              "Orario del dato: 9 marzo 2025 alle 14 e 45, ora locale.");
    // Before any value is known, nothing reads as a symbol.
    const std::string blank =
        current_weather_description(current_weather_shown(json::object(), "--/--/---- alle --:--", {}, rome).words);
    // Searching for the bare marks covers the description as a whole, so a placeholder left in a
    // newly added field is caught without naming the field here.
    EXPECT_EQ(blank.find("--"), std::string::npos) << blank;
    EXPECT_EQ(blank.find("°"), std::string::npos) << blank;
}

TEST(PanelDescriptions, VariationsSayOnlyWhatChangedAndWhichWay)
{
    const json units = json::parse(R"({"temperature_2m": "°C", "relative_humidity_2m": "%",
                                       "wind_direction_10m": "°"})");
    // Humidity is listed before temperature, yet the text says temperature first: the order comes
    // from the rows and not from this list.
    const ChangeList changes = {
        {"relative_humidity_2m", 65, 60},
        {"weather_code", 3, 61},  // no row of its own
        {"temperature_2m", 12.3, 12.8},
        {"wind_direction_10m", 180, 200},
    };
    // A bearing has no rise or fall, so the direction's sentence gives both values and ends
    // without in aumento or in diminuzione.
    EXPECT_EQ(variations_description(changes, units, "09/03/2025 alle 15:00"),
              "Variazioni dal dato precedente a quello del 9 marzo 2025 alle 15. "
              "Temperatura: da 12,3 gradi a 12,8 gradi, in aumento. "
              "Umidità: da 65 per cento a 60 per cento, in diminuzione. "
              "Direzione del vento: da sud, 180 gradi a sud-sud-ovest, 200 gradi.");
    EXPECT_EQ(variations_description({}, units, "09/03/2025 alle 15:00"),
              "Nessuna variazione rispetto al dato precedente.");
}

TEST(PanelDescriptions, TheStatusWithoutItsCountdownAndTheForecastAsSentences)
{
    // The countdown line is dropped, so the description stays the same while the seconds run down.
    EXPECT_EQ(status_description("Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00\n"
                                 "Prossimo aggiornamento tra: 12 secondi"),
              "Ultimo controllo: 10, 0 minuti e 5 secondi. Ultimo dato: 9 marzo 2025 alle 10.");
    // Day descriptions are joined as they come: the empty one adds no sentence, and the point in
    // 12.0 stays, so decimal commas have to be in place before the call.
    EXPECT_EQ(forecast_description({"lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento",
                                    "", "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento"}),
              "lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento. "
              "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento.");
}

}  // namespace
