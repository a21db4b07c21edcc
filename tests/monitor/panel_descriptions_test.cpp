#include "monitor/panel_descriptions.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(PanelDescriptions, ShownValuesInWords)
{
    const struct { const char* shown; const char* words; } cases[] = {
        {"12.3°C", "12.3 gradi"},
        {"Percepita -0.5°C", "Percepita -0.5 gradi"},
        {"65 %", "65 per cento"},
        {"Nuvolosità 85%", "Nuvolosità 85 per cento"},
        {"sud-sud-ovest (202°)", "sud-sud-ovest, 202 gradi"},
        {"1013.2 hPa", "1013.2 hPa"},
        {"--.-°C", "non disponibile"},
        {"N/D", "non disponibile"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_in_words(c.shown), c.words) << c.shown;
    EXPECT_EQ(lines_as_sentences("Località: Roma  •  Provincia/Regione: Lazio\nAltitudine: 20 metri.\n"),
              "Località: Roma, Provincia/Regione: Lazio. Altitudine: 20 metri.");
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
    EXPECT_EQ(current_weather_description(current_weather_texts(current, "09/03/2025 alle 14:45", daily, rome)),
              "Roma. Provincia/Regione: Lazio, Paese: Italia. Temperatura 12.4 gradi, pioggia debole. "
              "Percepita 10 gradi. Nuvolosità 40 per cento. Vento forte. Umidità 65 per cento. "
              "Pressione 1013.2 hPa. Vento 35 km/h. Raffiche 52.3 km/h. Precipitazioni 0.2 mm. Neve 0.0 cm. "
              "Visibilità 24.1 km. Direzione vento nord-est, 45 gradi. "
              "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12. "
              "Orario del dato: 09/03/2025 alle 14:45, ora locale.");
    // Before any value is known, nothing reads as a symbol.
    const std::string blank =
        current_weather_description(current_weather_texts(json::object(), "--/--/---- alle --:--", {}, rome));
    EXPECT_EQ(blank.find("--"), std::string::npos) << blank;
    EXPECT_EQ(blank.find("°"), std::string::npos) << blank;
}

TEST(PanelDescriptions, VariationsSayOnlyWhatChangedAndWhichWay)
{
    const json units = json::parse(R"({"temperature_2m": "°C", "relative_humidity_2m": "%",
                                       "wind_direction_10m": "°"})");
    const ChangeList changes = {
        {"relative_humidity_2m", 65, 60},
        {"weather_code", 3, 61},  // no row of its own
        {"temperature_2m", 12.3, 12.8},
        {"wind_direction_10m", 180, 200},
    };
    EXPECT_EQ(variations_description(changes, units, "09/03/2025 alle 15:00"),
              "Variazioni dal dato precedente a quello del 09/03/2025 alle 15:00. "
              "Temperatura: da 12.3 gradi a 12.8 gradi, in aumento. "
              "Umidità: da 65 per cento a 60 per cento, in diminuzione. "
              "Direzione del vento: da sud, 180 gradi a sud-sud-ovest, 200 gradi.");
    EXPECT_EQ(variations_description({}, units, "09/03/2025 alle 15:00"),
              "Nessuna variazione rispetto al dato precedente.");
}

TEST(PanelDescriptions, TheStatusWithoutItsCountdownAndTheForecastAsSentences)
{
    EXPECT_EQ(status_description("Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00\n"
                                 "Prossimo aggiornamento tra: 12 secondi"),
              "Ultimo controllo: 10:00:05. Ultimo dato: 09/03/2025 alle 10:00.");
    EXPECT_EQ(status_description("Errore di rete/API: timeout"), "Errore di rete/API: timeout.");
    EXPECT_EQ(forecast_description({"lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento",
                                    "", "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento"}),
              "lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento. "
              "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento.");
}

}  // namespace
