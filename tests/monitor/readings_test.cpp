/*
 * Checks the functions behind the monitor's decisions and texts: whether a reading is new, which
 * values changed, whether it is night at the place, and how times, coordinates, elevation and
 * countdown are printed. Inputs are JSON blocks, strings and fixed instants, so the results do not
 * depend on the current time. Unknown input is part of the contract: night decisions then return
 * no value, and a change with an unusable side is left out. One test alters the process's TZ
 * variable and puts it back.
 */
#include "monitor/location_text.h"
#include "monitor/readings.h"
#include "monitor/status_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using nlohmann::json;

namespace {

json block(const char* text) { return json::parse(text); }

TEST(NewReading, DecidedByTheTimeStampAlone)
{
    const json at_1400 = block(R"({"time": "2025-03-09T14:00", "temperature_2m": 12})");
    const json at_1400_warmer = block(R"({"time": "2025-03-09T14:00", "temperature_2m": 15})");
    const json at_1415 = block(R"({"time": "2025-03-09T14:15", "temperature_2m": 12})");
    const json no_time = block(R"({"temperature_2m": 12})");
    const json null_time = block(R"({"time": null})");
    const json empty_time = block(R"({"time": ""})");
    // A null last or previous means that no such reading is held, and a missing previous makes
    // even the same time stamp count as new. Absent, null and empty times compare as equal, so
    // repeated readings without a time are not new.
    const struct { const json* last; const json* previous; bool force; const json& incoming; bool expected; } cases[] = {
        {nullptr, nullptr, false, at_1400, true},           // first reading
        {&at_1400, nullptr, false, at_1400, true},          // previous cleared by a search
        {&at_1400, &at_1400, true, at_1400, true},          // forced
        {&at_1400, &at_1400, false, at_1400_warmer, false}, // same time, other values: repeated
        {&at_1400, &at_1400, false, at_1415, true},
        {&no_time, &no_time, false, null_time, false},      // missing and null times are equal
        {&no_time, &no_time, false, empty_time, false},     // and an empty one is null too
        {&empty_time, &empty_time, false, no_time, false},
        {&empty_time, &empty_time, false, at_1400, true},
        {&at_1400, &at_1400, false, no_time, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_new_reading(c.last, c.previous, c.force, c.incoming), c.expected) << c.incoming.dump();
}

TEST(ChangeDetection, ComparesNumbersAndVisibilityAsPrinted)
{
    // Visibility is compared as kilometres with one decimal. 24150 m is 24.15 km, whose nearest
    // double lies just below the tie and prints 24.1, while 24.25 is exact and goes to the even
    // 24.2. A side that is missing, null or no number yields no change.
    const struct { const char* old_block; const char* new_block; bool changed; } cases[] = {
        {R"({"visibility": 24150})", R"({"visibility": 24100})", false},  // 24.1 km both
        {R"({"visibility": 24160})", R"({"visibility": 24140})", true},   // 24.2 against 24.1
        {R"({"visibility": 24250})", R"({"visibility": 24200})", false},  // the tie goes to 24.2
        {R"({"cloud_cover": 85})", R"({"cloud_cover": null})", false},
        {R"({"cloud_cover": 85})", R"({})", false},
        {R"({"temperature_2m": 12})", R"({"temperature_2m": 12.0})", false},
        {R"({"temperature_2m": 12})", R"({"temperature_2m": 12.1})", true},
        {R"({"rain": 0.0})", R"({"rain": 0.2})", true},
        {R"({"rain": "0.0"})", R"({"rain": 0.2})", false},                // a text is no measurement
        {R"({"rain": {"a": 1}})", R"({"rain": 0.2})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculate_changes(block(c.old_block), block(c.new_block)).size(), c.changed ? 1u : 0u)
            << c.old_block << " -> " << c.new_block;
}

TEST(ChangeDetection, ListsChangesInTheFixedOrderWithValuesAsSent)
{
    const json old_block = block(R"({"visibility": 10000, "relative_humidity_2m": 60, "apparent_temperature": 9.5,
                                     "weather_code": 3, "wind_gusts_10m": 30.2})");
    const json new_block = block(R"({"visibility": 18000, "relative_humidity_2m": 65, "apparent_temperature": 10,
                                     "weather_code": 61, "wind_gusts_10m": 30.2})");
    // This order is not the one in which the JSON library sorts its keys: weather_code comes
    // first. The gusts are equal and get no entry.
    const ChangeList expected = {
        {"weather_code", 3, 61},
        {"apparent_temperature", 9.5, 10},
        {"relative_humidity_2m", 60, 65},
        {"visibility", 10000, 18000},
    };
    const ChangeList changes = calculate_changes(old_block, new_block);
    EXPECT_EQ(changes, expected);
    // 10 and 10.0 are equal as JSON, so the type check is what shows that the value is kept as
    // sent.
    EXPECT_TRUE(changes[1].new_value.is_number_integer());
}

QDateTime utc(const char* text) { return QDateTime::fromString(text, Qt::ISODate).toUTC(); }

TEST(NightAtPlace, SunsetMinuteIsNightAndSunriseMinuteIsDay)
{
    // Rome is UTC+1 in March: 16:02:59 UTC is 17:02:59 at the place.
    const json daily = block(R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T17:03"]})");
    // Day runs from the sunrise minute up to, but not including, the sunset minute. 05:34:59 UTC
    // is 06:34:59 at the place, a second before sunrise, and 23:30 UTC on the 8th is already 00:30
    // on the 9th.
    const struct { const char* now_utc; std::optional<bool> night; } cases[] = {
        {"2025-03-09T16:02:59Z", false},
        {"2025-03-09T16:03:00Z", true},
        {"2025-03-09T05:35:00Z", false},
        {"2025-03-09T05:34:59Z", true},
        {"2025-03-08T23:30:00Z", true},  // the evening before the place's day: before sunrise
    };
    for (const auto& c : cases)
        EXPECT_EQ(night_at_place(daily, "Europe/Rome", utc(c.now_utc)), c.night) << c.now_utc;
}

TEST(NightAtPlace, UnknownOrMissingInputsDecideNothing)
{
    const json daily = block(R"({"sunrise": ["2025-03-09T06:35"], "sunset": ["2025-03-09T17:03"]})");
    const QDateTime now = utc("2025-03-09T12:00:00Z");
    // The sun times are good and it is midday, so the unknown zone alone withholds the answer. No
    // value is a different result from false, which would mean day.
    EXPECT_EQ(night_at_place(daily, "Mars/Olympus_Mons", now), std::nullopt);
    EXPECT_EQ(night_at_place(daily, "", now), std::nullopt);
    EXPECT_EQ(night_at_place(block(R"({"sunrise": [], "sunset": ["2025-03-09T17:03"]})"), "Europe/Rome", now), std::nullopt);
    // A sun time without its date is not accepted here, although night_by_clock takes that form.
    EXPECT_EQ(night_at_place(block(R"({"sunrise": ["06:35"], "sunset": ["2025-03-09T17:03"]})"), "Europe/Rome", now), std::nullopt);
    EXPECT_EQ(night_at_place(json::object(), "Europe/Rome", now), std::nullopt);
}

TEST(NightByClock, TheSunsetMinuteIsNightAndTheSunriseMinuteDay)
{
    const QDate today(2025, 3, 9);
    // The times are compared as wall-clock times, and UTC here just carries them without a shift.
    // 17:29:59.999 is still day, and midnight is night because it lies before sunrise.
    const struct { const char* sunrise; const char* sunset; QTime now; std::optional<bool> night; } cases[] = {
        {"06:45", "17:30", QTime(6, 44, 0), true},
        {"06:45", "17:30", QTime(6, 45, 0), false},
        {"06:45", "17:30", QTime(17, 29, 0), false},
        {"06:45", "17:30", QTime(17, 29, 59, 999), false},
        {"06:45", "17:30", QTime(17, 30, 0), true},
        {"06:45", "17:30", QTime(0, 0, 0), true},
        {"N/D", "17:30", QTime(12, 0, 0), std::nullopt},
        {"06:45", "N/D", QTime(12, 0, 0), std::nullopt},
        {"06:45", "", QTime(12, 0, 0), std::nullopt},
        {"6.45", "17:30", QTime(12, 0, 0), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(night_by_clock(c.sunrise, c.sunset, QDateTime(today, c.now, Qt::UTC)), c.night)
            << c.sunrise << " " << c.sunset << " " << c.now.toString().toStdString();
}

TEST(DataTimeText, PrintsThePlaceTimeWhateverTheComputerZone)
{
#ifndef Q_OS_WIN  // there the computer's zone is a system setting, not TZ
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may overwrite the storage that getenv points to.
    const std::string previous = saved ? saved : "";
    // Rome is among the zones because its clocks skip from 2 to 3 on 30 March 2025, so 02:30 does
    // not exist there that night.
    for (const char* zone : {"UTC", "America/St_Johns", "Europe/Rome", "Pacific/Kiritimati"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(data_time_text(block(R"({"time": "2025-03-09T14:45"})")), "09/03/2025 alle 14:45") << zone;
        // A time that falls in a daylight-saving gap somewhere is still printed as sent.
        EXPECT_EQ(data_time_text(block(R"({"time": "2025-03-30T02:30"})")), "30/03/2025 alle 02:30") << zone;
    }
    // A variable that was unset is removed again, since an empty TZ is not the same state for the
    // tests that follow.
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
#endif
    EXPECT_EQ(data_time_text(block(R"({"time": "2025-03-09T14:45"})")), "09/03/2025 alle 14:45");
    EXPECT_EQ(data_time_text(block(R"({})")), "N/D");
    EXPECT_EQ(data_time_text(block(R"({"time": ""})")), "N/D");
    // A missing or empty time prints N/D, while a text that is no time returns no value, so a
    // caller can tell an unreadable answer apart.
    EXPECT_EQ(data_time_text(block(R"({"time": "ieri"})")), std::nullopt);
}

TEST(LocationText, FooterLinesForFullAndPartialPlaces)
{
    // Coordinates get five decimals, so 9.189982 becomes 9.18998, and the elevation 1234.4 is
    // rounded to a whole number with a point for thousands.
    EXPECT_EQ(location_info_text(block(R"({"name": "Milano", "admin1": "Lombardia", "country": "Italia",
                                           "latitude": 45.4642035, "longitude": 9.189982, "elevation": 1234.4})")),
              "Località: Milano  •  Provincia/Regione: Lombardia\n"
              "Paese: Italia  •  Coordinate: 45.46420, 9.18998\n"
              "Altitudine: 1.234 metri sul livello del mare.");
    // A missing elevation prints as 0 metres and not as N/D, unlike the region and the country.
    EXPECT_EQ(location_info_text(block(R"({"name": "Sant'Agata, sul Mare", "latitude": 41, "longitude": -3.5})")),
              "Località: Sant'Agata, sul Mare  •  Provincia/Regione: N/D\n"
              "Paese: N/D  •  Coordinate: 41.00000, -3.50000\n"
              "Altitudine: 0 metri sul livello del mare.");
}

TEST(LocationText, ElevationRoundsHalfToEvenWithThousandsPoints)
{
    // Halves go to the even neighbour: 2500.5 gives 2.500 and 999.5 gives 1.000, so the separator
    // has to be placed after rounding. -0.4 rounds to zero and prints without a minus sign.
    const struct { double metres; const char* printed; } cases[] = {
        {1234.4, "1.234"}, {15.0, "15"}, {-2.6, "-3"}, {999.5, "1.000"}, {2500.5, "2.500"},
        {-0.4, "0"}, {1234567.0, "1.234.567"}, {-1500.0, "-1.500"}, {0.5, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_with_thousands(c.metres), c.printed) << c.metres;
}

TEST(StatusText, CountdownKeepsTwoLinesAndLeavesOneLineAlone)
{
    const QString two = status_lines("14:15:00", "09/03/2025 alle 14:00");
    EXPECT_EQ(with_countdown_line(two, 30),
              "Ultimo controllo: 14:15:00\nUltimo dato: 09/03/2025 alle 14:00\nProssimo aggiornamento tra: 30 secondi");
    // Lines past the second are replaced, not added to, so the text does not grow with repeated
    // ticks: the old countdown and the extra line both go.
    EXPECT_EQ(with_countdown_line(with_countdown_line(two, 30) + "\nextra", 1),
              "Ultimo controllo: 14:15:00\nUltimo dato: 09/03/2025 alle 14:00\nProssimo aggiornamento tra: 1 secondi");
    // A one-line message stays on display as it is, so a tick during a search cannot overwrite it.
    EXPECT_EQ(with_countdown_line("Ricerca località in corso...", 5), "Ricerca località in corso...");
}

}  // namespace
