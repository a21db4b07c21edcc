#include "monitor/panel_descriptions.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(PanelDescriptions, ShownValuesInWords)
{
    const struct { const char* shown; const char* words; } cases[] = {
        {"12.3°C", "12,3 gradi"},
        {"Percepita -0.5°C", "Percepita -0,5 gradi"},
        {"65 %", "65 per cento"},
        {"Nuvolosità 85%", "Nuvolosità 85 per cento"},
        {"sud-sud-ovest (202°)", "sud-sud-ovest, 202 gradi"},
        {"1013.2 hPa", "1013,2 ettopascal"},
        {"35 km/h", "35 chilometri orari"},
        {"0.2 mm", "0,2 millimetri"},
        {"0.0 cm", "0,0 centimetri"},
        {"24.1 km", "24,1 chilometri"},
        {"--.-°C", "non disponibile"},
        {"-- km/h", "non disponibile"},
        {"N/D", "non disponibile"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_in_words(c.shown), c.words) << c.shown;
}

// What flat review reads of each label, as drawn and in words.
TEST(PanelDescriptions, LabelsInWords)
{
    const struct { const char* shown; const char* words; } cases[] = {
        {"Vento 35 km/h", "Vento 35 chilometri orari"},
        {"↗  sud-ovest (214°)", "sud-ovest, 214 gradi"},
        {"4.2°C  →  3.1°C", "da 4,2 gradi a 3,1 gradi"},
        {"↓", "in diminuzione"},
        {"Variazione: dato precedente → 01/12/2026 alle 15:00",
         "Variazione: dal dato precedente a quello del primo dicembre 2026 alle 15:00"},
        {"--.-°C", "non disponibile"},
        {"Percepita --.-°C", "Percepita non disponibile"},
        {"Nuvolosità -- %", "Nuvolosità non disponibile"},
        {"--° / --°", "non disponibile, non disponibile"},
        {"10/03\nLunedì", "10 marzo Lunedì"},
        {"12.0° / 6.3°", "12,0 gradi, 6,3 gradi"},
        {"Provincia/Regione: N/D  •  Paese: Italia", "Provincia o Regione: non disponibile, Paese: Italia"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(label_in_words(c.shown), c.words) << c.shown;
}

// What the footer's panels say, before a search, after one, with unknown values, on the 1st,
// and the credits without abbreviations.
TEST(PanelDescriptions, FooterTextsInWords)
{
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
        {"Ultimo controllo: 10:00:05\nUltimo dato: 01/03/2026 alle 09:00", "Ultimo controllo: 10:00:05. "
                                                                           "Ultimo dato: primo marzo 2026 alle 09:00."},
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
    EXPECT_EQ(current_weather_description(current_weather_texts(current, "09/03/2025 alle 14:45", daily, rome)),
              "Roma. Provincia o Regione: Lazio, Paese: Italia. Temperatura 12,4 gradi, pioggia debole. "
              "Percepita 10 gradi. Nuvolosità 40 per cento. Vento forte. Umidità 65 per cento. "
              "Pressione 1013,2 ettopascal. Vento 35 chilometri orari. Raffiche 52,3 chilometri orari. "
              "Precipitazioni 0,2 millimetri. Neve 0,0 centimetri. Visibilità 24,1 chilometri. "
              "Direzione vento nord-est, 45 gradi. Il sole sorge alle ore 06:35 e tramonta alle ore 18:12. "
              "Orario del dato: 9 marzo 2025 alle 14:45, ora locale.");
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
              "Variazioni dal dato precedente a quello del 9 marzo 2025 alle 15:00. "
              "Temperatura: da 12,3 gradi a 12,8 gradi, in aumento. "
              "Umidità: da 65 per cento a 60 per cento, in diminuzione. "
              "Direzione del vento: da sud, 180 gradi a sud-sud-ovest, 200 gradi.");
    EXPECT_EQ(variations_description({}, units, "09/03/2025 alle 15:00"),
              "Nessuna variazione rispetto al dato precedente.");
}

TEST(PanelDescriptions, TheStatusWithoutItsCountdownAndTheForecastAsSentences)
{
    EXPECT_EQ(status_description("Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00\n"
                                 "Prossimo aggiornamento tra: 12 secondi"),
              "Ultimo controllo: 10:00:05. Ultimo dato: 9 marzo 2025 alle 10:00.");
    EXPECT_EQ(forecast_description({"lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento",
                                    "", "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento"}),
              "lunedì 10 marzo: coperto, massima 12.0 gradi, minima 6.3, pioggia 80 per cento. "
              "martedì 11 marzo: sereno, temperature non disponibili, pioggia 0 per cento.");
}

}  // namespace
