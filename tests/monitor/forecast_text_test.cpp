/*
 * Checks the texts that forecast_card_texts makes from a daily block, a JSON object of parallel
 * arrays with one slot per day. Slot 0 is skipped, so card n takes its date, code, temperatures
 * and rain from slot n + 1. The tests feed well-formed, short and mistyped blocks and compare the
 * resulting strings, since a bad slot has to blank its own part of a card and leave the rest
 * readable.
 */
#include "monitor/forecast_text.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The values are picked for their printing: 18.25 is an exact binary tie and goes to the even
// 18.2, the double nearest to 4.15 lies just above it and gives 4.2, and -0.04 keeps its sign as
// -0.0.
const json FIVE_DAYS = json::parse(R"({
    "time": ["2025-03-16", "2025-03-17", "2025-03-18", "2025-03-19", "2025-03-20"],
    "weather_code": [0, 3, 61.0, 95, 71],
    "temperature_2m_max": [15, 18.25, 12, 10.5, 3],
    "temperature_2m_min": [5, 9, 4.15, 2, -0.04],
    "precipitation_probability_max": [0, 40, 40.0, 85, 100]})");

TEST(ForecastCards, CardNShowsEntryNPlusOne)
{
    const struct { const char* day; json code; const char* temperature; const char* rain; } expected[] = {
        {"17/03\nLunedì", 3, "18.2° / 9.0°", "Pioggia 40%"},
        {"18/03\nMartedì", 61.0, "12.0° / 4.2°", "Pioggia 40.0%"},
        {"19/03\nMercoledì", 95, "10.5° / 2.0°", "Pioggia 85%"},
        {"20/03\nGiovedì", 71, "3.0° / -0.0°", "Pioggia 100%"},
    };
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(FIVE_DAYS);
    ASSERT_EQ(cards.size(), 4u);
    for (std::size_t n = 0; n < cards.size(); ++n) {
        EXPECT_EQ(cards[n].day, expected[n].day) << n;
        EXPECT_EQ(cards[n].weather_code, expected[n].code) << n;
        // JSON equality treats 61 and 61.0 as the same, so the number type needs a check of its
        // own.
        EXPECT_EQ(cards[n].weather_code.is_number_float(), expected[n].code.is_number_float()) << n;
        EXPECT_EQ(cards[n].temperature, expected[n].temperature) << n;
        EXPECT_EQ(cards[n].rain, expected[n].rain) << n;
    }
}

TEST(ForecastCards, CountFollowsTheDates)
{
    // The count is the number of dates less one, held at four: seven entries give 4, one gives 0.
    // A daily value that is no object, or a time that is missing or no array, gives no cards even
    // when other arrays are filled.
    const struct { json daily; std::size_t cards; } cases[] = {
        {json::parse(R"({"time": ["2025-03-16", "2025-03-17", "2025-03-18"]})"), 2},
        {json::parse(R"({"time": ["2025-03-16", "2025-03-17"]})"), 1},
        {json::parse(R"({"time": ["2025-03-16"]})"), 0},
        {json::parse(R"({"time": [1, 2, 3, 4, 5, 6, 7]})"), 4},  // unreadable dates still make cards
        {json::parse(R"({"time": "2025-03-16", "weather_code": [0, 1, 2]})"), 0},
        {json::parse(R"({"weather_code": [0, 1, 2]})"), 0},
        {json::object(), 0},
        {json::array({FIVE_DAYS}), 0},
        {nullptr, 0},
        {"2025-03-16", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forecast_card_texts(c.daily).size(), c.cards) << c.daily.dump();
}

TEST(ForecastCards, ShortOrMistypedArraysBlankOnlyTheirOwnPart)
{
    // Card 1 reads slot 2, where the code array has ended and the minimum is null; card 2 reads
    // slot 3, where the maximum is a text. One unusable temperature blanks the pair. The rain is
    // an object instead of an array, so its key 1 is not taken for slot 1.
    const json daily = json::parse(R"({
        "time": ["2025-03-16", "2025-03-17", "2025-03-18", "2025-03-19"],
        "weather_code": [0, 3],
        "temperature_2m_max": [15, 18, 12, "10"],
        "temperature_2m_min": [5, 9, null, 2],
        "precipitation_probability_max": {"1": 40}})");
    const struct { const char* day; json code; const char* temperature; } expected[] = {
        {"17/03\nLunedì", 3, "18.0° / 9.0°"},
        {"18/03\nMartedì", nullptr, "--° / --°"},
        {"19/03\nMercoledì", nullptr, "--° / --°"},
    };
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(daily);
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t n = 0; n < cards.size(); ++n) {
        EXPECT_EQ(cards[n].day, expected[n].day) << n;
        EXPECT_EQ(cards[n].weather_code, expected[n].code) << n;
        EXPECT_EQ(cards[n].temperature, expected[n].temperature) << n;
        EXPECT_EQ(cards[n].rain, "Pioggia --%") << n;
    }
}

TEST(ForecastCards, DayTexts)
{
    const struct { json date; const char* day; } cases[] = {
        {"2025-03-23", "23/03\nDomenica"},
        {"2024-02-29", "29/02\nGiovedì"},
        {"2025-01-04", "04/01\nSabato"},
        {"2025-02-29", "--/--\n--"},
        {"17/03/2025", "--/--\n--"},
        {"2025-3-17", "--/--\n--"},
        {"", "--/--\n--"},
        {20250317, "--/--\n--"},
        {nullptr, "--/--\n--"},
    };
    for (const auto& c : cases) {
        // The first date just fills the skipped slot, so the case under test lands on the single
        // card.
        const json daily = {{"time", {"2025-03-16", c.date}}};
        const std::vector<ForecastCardTexts> cards = forecast_card_texts(daily);
        ASSERT_EQ(cards.size(), 1u) << c.date.dump();
        EXPECT_EQ(cards[0].day, c.day) << c.date.dump();
    }
}

TEST(ForecastCards, TemperatureAndRainTexts)
{
    // Rain keeps the form it was sent in, 40 or 40.0, while temperatures get one decimal. A text
    // or a boolean is not taken as a number.
    const struct { json max; json min; json rain; const char* temperature; const char* rain_text; } cases[] = {
        {18.25, 9, 40, "18.2° / 9.0°", "Pioggia 40%"},
        {18.35, -0.04, 40.0, "18.4° / -0.0°", "Pioggia 40.0%"},  // 18.35 lies just above the tie
        {18, nullptr, "40", "--° / --°", "Pioggia --%"},
        {"18", 9, true, "--° / --°", "Pioggia --%"},
        {nullptr, nullptr, nullptr, "--° / --°", "Pioggia --%"},
    };
    for (const auto& c : cases) {
        const json daily = {{"time", {"2025-03-16", "2025-03-17"}},
                            {"temperature_2m_max", {0, c.max}},
                            {"temperature_2m_min", {0, c.min}},
                            {"precipitation_probability_max", {0, c.rain}}};
        const std::vector<ForecastCardTexts> cards = forecast_card_texts(daily);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].temperature, c.temperature) << daily.dump();
        EXPECT_EQ(cards[0].rain, c.rain_text) << daily.dump();
    }
}

TEST(ForecastCards, DescribeTheWholeDayInWords)
{
    // The last day has an unreadable date and arrays that end before its slot or hold nothing for
    // it, so its parts fall back to words. Code 4 is said by its number, and the null minimum
    // drops the usable maximum 18.25 as well.
    const json daily = json::parse(R"({
        "time": ["2025-12-15", "2025-12-16", "2025-03-01", "ieri"],
        "weather_code": [0, 61, 4],
        "temperature_2m_max": [1, 7.4, 18.25],
        "temperature_2m_min": [0, 4, null],
        "precipitation_probability_max": [0, 80, 40.0]})");
    const char* expected[] = {
        "martedì 16 dicembre: pioggia debole, massima 7,4 gradi, minima 4,0, pioggia 80 per cento",
        "sabato primo marzo: codice meteo 4, temperature non disponibili, pioggia 40,0 per cento",
        "data non disponibile: condizioni non disponibili, temperature non disponibili, pioggia non disponibile",
    };
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(daily);
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t n = 0; n < cards.size(); ++n)
        EXPECT_EQ(cards[n].description, expected[n]) << n;
}

}  // namespace
