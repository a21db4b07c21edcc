/*
 * Fixes the exact Italian wording of spoken weather updates, from single parts up to the whole
 * text. One change becomes a sentence chosen by its key, a time becomes a closing phrase, and
 * changes_to_speech joins an opener, the sentences in list order and that phrase. The time comes
 * from an installed clock rather than an argument, so tests of the whole text install one first
 * and the fixture drops it afterwards.
 */
#include "speech/announcement.h"

#include "core/clock.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using nlohmann::json;

namespace {

// A day without a daylight-saving change in any zone the tests may run in.
const QDate TEST_DAY(2024, 6, 12);

// A clock standing at a time of day on the machine's own clock, whatever its zone.
std::shared_ptr<FixedClock> clock_at_local(QTime time)
{
    // A QDateTime made from a date and time alone is local time, and toUTC turns it into the
    // matching instant. In a zone at UTC+2, 14:15 becomes 12:15 UTC, which is 14:15 again on the
    // local clock.
    return std::make_shared<FixedClock>(QDateTime(TEST_DAY, time).toUTC());
}

// Counts how often the local time is read.
class CountingClock : public Clock {
public:
    QDateTime local_now() const override
    {
        ++reads;
        return QDateTime(TEST_DAY, QTime(9, 0));
    }
    // Goes through local_now, so reading the time in UTC counts as well.
    QDateTime utc_now() const override { return local_now().toUTC(); }

    mutable int reads = 0;
};

}  // namespace

class Announcement : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a clock installed by one test doesn't stay in place
    // for the next.
    void TearDown() override { install_clock(nullptr); }
};

// Exact halves go to the even digit: -7.25 gives -7.2, 64.5 gives 64 and 65.5 gives 66. Visibility
// is divided by 1000 before rounding, and as doubles 0.05 lies just above its half and 0.35 just
// below, hence 0.1 and 0.3. A compass name covers 22.5 degrees, and 11.25, halfway between two,
// takes the higher one.
TEST(VariationToSpeech, SentenceOfEveryKind)
{
    const struct { const char* key; const char* old_json; const char* new_json; const char* sentence; } cases[] = {
        {"temperature_2m", "12.3", "13.1", "La temperatura è aumentata da 12.3 a 13.1 gradi."},
        {"temperature_2m", "12", "11.6", "La temperatura è diminuita da 12.0 a 11.6 gradi."},
        {"temperature_2m", "-3.5", "-0.04", "La temperatura è aumentata da -3.5 a -0.0 gradi."},
        {"apparent_temperature", "-2", "-7.25", "La temperatura percepita è diminuita da -2.0 a -7.2 gradi."},
        {"relative_humidity_2m", "65", "70", "L'umidità è aumentata dal 65 al 70 per cento."},
        {"relative_humidity_2m", "64.5", "65.5", "L'umidità è aumentata dal 64 al 66 per cento."},
        {"wind_speed_10m", "10", "8.25", "La velocità del vento è diminuita da 10.0 a 8.2 chilometri orari."},
        {"visibility", "24140", "18000", "La visibilità è diminuita da 24.1 a 18.0 chilometri."},
        {"visibility", "50", "350", "La visibilità è aumentata da 0.1 a 0.3 chilometri."},
        {"precipitation", "0", "1.25", "Le precipitazioni è aumentata da 0.0 a 1.2 millimetri."},
        {"snowfall", "0.7", "0", "La neve è diminuita da 0.7 a 0.0 centimetri."},
        {"pressure_msl", "1013.2", "1009", "La pressione atmosferica è diminuita da 1013.2 a 1009.0 ettopascal."},
        {"surface_pressure", "950.45", "951", "La pressione al suolo è aumentata da 950.5 a 951.0 ettopascal."},
        {"wind_direction_10m", "180", "200",
         "La direzione del vento è cambiata da sud, 180 gradi, a sud-sud-ovest, 200 gradi."},
        {"wind_direction_10m", "202.5", "11.25",
         "La direzione del vento è cambiata da sud-sud-ovest, 202 gradi, a nord-nord-est, 11 gradi."},
        {"wind_gusts_10m", "30.2", "41",
         "Le raffiche di vento sono aumentate da 30.2 chilometri orari a 41.0 chilometri orari."},
        {"wind_gusts_10m", "41", "30.2",
         "Le raffiche di vento sono diminuite da 41.0 chilometri orari a 30.2 chilometri orari."},
        {"weather_code", "3", "42", "Le condizioni meteo sono cambiate da coperto a codice meteo 42."},
        {"weather_code", "0", "95.0", "Le condizioni meteo sono cambiate da cielo sereno a temporale."},
        // The fallback prints the values as sent and names no unit.
        {"cloud_cover", "85", "90", "La nuvolosità è aumentata da 85 a 90."},
        {"showers", "0.0", "0.4", "I rovesci è aumentata da 0.0 a 0.4."},
        {"rain", "9007199254740992", "9007199254740993",
         "La pioggia è aumentata da 9007199254740992 a 9007199254740993."},
        {"uv_index", "1.5", "2", "uv_index è aumentata da 1.5 a 2."},
    };
    // The two large rain values differ by 1 but would be equal as doubles, so whole numbers must
    // be compared as integers to find the rise.
    for (const auto& c : cases)
        EXPECT_EQ(variation_to_speech(c.key, json::parse(c.old_json), json::parse(c.new_json)), c.sentence)
            << c.key << " " << c.old_json << " -> " << c.new_json;
}

// A missing side counts as no change, and so does a quoted number, even though it is printed.
// Weather code and wind direction differ: with one side missing they still report a change and
// give that side a phrase of its own.
TEST(VariationToSpeech, EqualOrMissingValuesAreUnchanged)
{
    const struct { const char* key; const char* old_json; const char* new_json; const char* sentence; } cases[] = {
        {"temperature_2m", "12", "12.0", "La temperatura è rimasta invariata da 12.0 a 12.0 gradi."},
        {"wind_gusts_10m", "20", "20",
         "Le raffiche di vento sono rimaste invariate da 20.0 chilometri orari a 20.0 chilometri orari."},
        {"temperature_2m", "null", "12", "La temperatura è rimasta invariata da -- a 12.0 gradi."},
        {"cloud_cover", "\"85\"", "90", "La nuvolosità è rimasta invariata da 85 a 90."},
        {"visibility", "24140", "null", "La visibilità è rimasta invariata da 24.1 a -- chilometri."},
        {"weather_code", "null", "3", "Le condizioni meteo sono cambiate da condizioni non disponibili a coperto."},
        {"wind_direction_10m", "null", "90",
         "La direzione del vento è cambiata da variabile, -- gradi, a est, 90 gradi."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(variation_to_speech(c.key, json::parse(c.old_json), json::parse(c.new_json)), c.sentence)
            << c.key << " " << c.old_json << " -> " << c.new_json;
}

TEST(FormatTimeLiteral, EveryHour)
{
    // The index is the hour. Hours 13 to 23 repeat 1 to 11, while 0 and 12 have words of their
    // own.
    const std::array<const char*, 24> hour_phrases = {
        "di mezzanotte", "dell'una", "delle due", "delle tre", "delle quattro", "delle cinque",
        "delle sei", "delle sette", "delle otto", "delle nove", "delle dieci", "delle undici",
        "di mezzogiorno", "dell'una", "delle due", "delle tre", "delle quattro", "delle cinque",
        "delle sei", "delle sette", "delle otto", "delle nove", "delle dieci", "delle undici",
    };
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(format_time_literal(QTime(hour, 0)), std::string("Aggiornamento ") + hour_phrases[hour]) << hour;
}

// A full hour adds nothing, 15 and 30 have words, and other minutes are plain numbers without a
// leading zero, 45 included.
TEST(FormatTimeLiteral, Minutes)
{
    const struct { int hour, minute; const char* phrase; } cases[] = {
        {12, 0, "Aggiornamento di mezzogiorno"},   {0, 30, "Aggiornamento di mezzanotte e mezza"},
        {13, 5, "Aggiornamento dell'una e 5"},     {21, 59, "Aggiornamento delle nove e 59"},
        {14, 45, "Aggiornamento delle due e 45"},  {14, 15, "Aggiornamento delle due e un quarto"},
        {1, 1, "Aggiornamento dell'una e 1"},      {23, 10, "Aggiornamento delle undici e 10"},
    };
    // The 42 seconds must neither show nor round up: 21:59:42 stays at 59.
    for (const auto& c : cases)
        EXPECT_EQ(format_time_literal(QTime(c.hour, c.minute, 42)), c.phrase) << c.hour << ":" << c.minute;
}

TEST_F(Announcement, WholeTextAtTheComputersTime)
{
    install_clock(clock_at_local(QTime(14, 15, 30)));
    const ChangeList two_changes = {{"temperature_2m", 12.3, 13.1}, {"wind_direction_10m", 180, 200}};
    EXPECT_EQ(changes_to_speech(two_changes),
              "Aggiornamento meteo. La temperatura è aumentata da 12.3 a 13.1 gradi. La direzione del vento è "
              "cambiata da sud, 180 gradi, a sud-sud-ovest, 200 gradi. Aggiornamento delle due e un quarto.");

    const ChangeList three_changes = {
        {"weather_code", 3, 61}, {"relative_humidity_2m", 64.5, 70}, {"wind_gusts_10m", 30.2, 41}};
    const std::string sentences =
        "Aggiornamento meteo. Le condizioni meteo sono cambiate da coperto a pioggia debole. L'umidità è "
        "aumentata dal 64 al 70 per cento. Le raffiche di vento sono aumentate da 30.2 chilometri orari a "
        "41.0 chilometri orari. ";
    const struct { QTime time; const char* phrase; } times[] = {
        {QTime(0, 0), "Aggiornamento di mezzanotte."},
        {QTime(12, 30), "Aggiornamento di mezzogiorno e mezza."},
        {QTime(13, 15), "Aggiornamento dell'una e un quarto."},
    };
    for (const auto& t : times) {
        // Replaces the clock of the round before; the same changes must give the same sentences,
        // with just the closing phrase differing.
        install_clock(clock_at_local(t.time));
        EXPECT_EQ(changes_to_speech(three_changes), sentences + t.phrase) << t.phrase;
    }
}

TEST_F(Announcement, ReadsTheClockOnceAndNotForAnEmptyList)
{
    const auto clock = std::make_shared<CountingClock>();
    install_clock(clock);
    EXPECT_EQ(changes_to_speech({}), "");
    EXPECT_EQ(clock->reads, 0);
    // With two changes, a clock read once per sentence would count 2.
    changes_to_speech({{"rain", 0, 0.2}, {"snowfall", 0, 1}});
    EXPECT_EQ(clock->reads, 1);
}

TEST_F(Announcement, RandomChangeListsGiveOneSentenceEach)
{
    install_clock(clock_at_local(QTime(7, 42)));
    const std::array<const char*, 16> keys = {
        "weather_code", "temperature_2m", "relative_humidity_2m", "apparent_temperature", "precipitation",
        "rain", "showers", "snowfall", "cloud_cover", "pressure_msl", "surface_pressure", "wind_speed_10m",
        "wind_direction_10m", "wind_gusts_10m", "visibility", "uv_index",
    };
    // A fixed seed repeats the same lists on each run; the distributions are left to the standard
    // library, so another one may draw other lists.
    std::mt19937 random(20240612);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The return type is spelled out because the branches return int, double and 64-bit integers.
    auto random_value = [&]() -> json {
        switch (pick(0, 3)) {
        case 0:
            return pick(-1000, 100000);
        case 1:
            return std::uniform_real_distribution<double>(-1000.0, 1000.0)(random);
        case 2:
            return static_cast<std::int64_t>(pick(-1000000, 1000000)) * 1000000000LL;
        default:
            // Far past any 64-bit integer, while the spread of 2e300 still fits a double, as the
            // distribution requires.
            return std::uniform_real_distribution<double>(-1e300, 1e300)(random);
        }
    };
    for (int round = 0; round < 400; ++round) {
        ChangeList changes;
        // The length is drawn once, then i counts down from it. Inside the braces the key, old
        // value and new value are drawn in that order.
        for (int i = pick(1, 15); i > 0; --i)
            changes.push_back({keys[static_cast<std::size_t>(pick(0, 15))], random_value(), random_value()});
        // Declared outside, since ASSERT_NO_THROW puts its statement in a block of its own.
        std::string text;
        ASSERT_NO_THROW(text = changes_to_speech(changes));
        ASSERT_TRUE(text.starts_with("Aggiornamento meteo. ")) << text;
        ASSERT_TRUE(text.ends_with(" Aggiornamento delle sette e 42.")) << text;
        // Every sentence ends with a full stop and a blank; a decimal point is followed by a digit.
        std::size_t stops = 0;
        for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1))
            ++stops;
        // One stop comes from the opener and one from each sentence; the closing phrase ends
        // without a blank and isn't counted. Three changes give 4.
        ASSERT_EQ(stops, changes.size() + 1) << text;
    }
}
