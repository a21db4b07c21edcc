/*
 * Turns a list of measurement changes into Italian sentences. changes_to_speech walks the list and
 * hands each change to variation_to_speech, which takes the trend from the two values, looks the
 * measurement up by its key and picks a sentence pattern by its spoken form. The closing time
 * phrase is put together from an hour part and a minute part.
 */
#include "speech/announcement.h"

#include "core/clock.h"
#include "weather/measurement_value.h"
#include "weather/measurements.h"
#include "weather/vocabulary.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// These are feminine singular, so they suit only a subject of that gender and number.
std::string action_phrase(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return "è aumentata";
    case Trend::falling:
        return "è diminuita";
    case Trend::steady:
        break;
    }
    return "è rimasta invariata";
}

// The phrases that agree with a feminine plural subject, the gusts'.
std::string plural_action_phrase(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return "sono aumentate";
    case Trend::falling:
        return "sono diminuite";
    case Trend::steady:
        break;
    }
    return "sono rimaste invariate";
}

// Hour words of the hours spoken with "delle", from 2 to 11 (and 14 to 23).
constexpr std::array<std::string_view, 10> HOUR_WORDS = {
    "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "undici",
};

// Needs an hour from 0 to 23, and brings its own preposition because that changes with the hour.
std::string hour_phrase(int hour)
{
    if (hour == 0)
        return "di mezzanotte";
    if (hour == 12)
        return "di mezzogiorno";
    if (hour == 1 || hour == 13)
        return "dell'una";
    // 0, 1, 12 and 13 must have returned by now, since hour % 12 - 2 is negative for them. 14
    // gives index 0, "due"; 23 gives index 9, "undici".
    return "delle " + std::string(HOUR_WORDS[static_cast<std::size_t>(hour % 12 - 2)]);
}

// Minutes are counted forward from the hour: 14:45 is "delle due e 45".
std::string minute_phrase(int minute)
{
    if (minute == 0)
        return "";
    if (minute == 15)
        return " e un quarto";
    if (minute == 30)
        return " e mezza";
    return " e " + std::to_string(minute);
}

}  // namespace

std::string variation_to_speech(const std::string& key, const nlohmann::json& old_value,
                                const nlohmann::json& new_value)
{
    const Trend trend = trend_between(old_value, new_value);
    const Measurement* measurement = find_measurement(key);
    // A key that is not found, or whose subject is empty, is spoken as the key itself.
    const std::string name(measurement && !measurement->subject.empty() ? measurement->subject : key);
    const std::string action = action_phrase(trend);
    const SpokenForm form = measurement ? measurement->spoken_form : SpokenForm::as_sent;
    if (form == SpokenForm::condition)
        return "Le condizioni meteo sono cambiate da " + weather_code_description(old_value) + " a "
               + weather_code_description(new_value) + ".";
    if (form == SpokenForm::as_sent)
        return name + " " + action + " da " + format_as_sent(old_value) + " a " + format_as_sent(new_value) + ".";
    // From here on measurement is not null: a key that was not found got as_sent above and has
    // already returned.
    const std::string words(measurement->unit_words);
    // A number in the shown unit with the spoken decimals (visibility arrives in metres and is
    // said in kilometres); anything else as sent.
    const auto spoken = [measurement](const nlohmann::json& value) {
        const std::optional<double> number = number_value(value);
        if (!number)
            return format_as_sent(value);
        return format_fixed(*number / measurement->divisor, measurement->spoken_decimals);
    };
    switch (form) {
    case SpokenForm::percent:
        // Percentages take the article, as in "dal 60 al 75".
        return name + " " + action + " dal " + spoken(old_value) + " al " + spoken(new_value) + " " + words + ".";
    // The trend is left out, since a bearing that grows from 10 to 350 has not risen in any useful
    // sense.
    case SpokenForm::compass:
        return name + " è cambiata da " + wind_direction_name(old_value) + ", " + spoken(old_value) + " " + words +
               ", a " + wind_direction_name(new_value) + ", " + spoken(new_value) + " " + words + ".";
    case SpokenForm::wind_gusts:
        return name + " di vento " + plural_action_phrase(trend) + " da " + spoken(old_value) + " " + words + " a " +
               spoken(new_value) + " " + words + ".";
    // condition and as_sent have returned above, so this covers the forms with no wording of their
    // own.
    default:
        return name + " " + action + " da " + spoken(old_value) + " a " + spoken(new_value) + " " + words + ".";
    }
}

std::string format_time_literal(const QTime& time)
{
    return "Aggiornamento " + hour_phrase(time.hour()) + minute_phrase(time.minute());
}

std::string changes_to_speech(const ChangeList& changes)
{
    if (changes.empty())
        return "";
    std::string text = "Aggiornamento meteo.";
    for (const Change& change : changes)
        text += " " + variation_to_speech(change.key, change.old_value, change.new_value);
    // The time said is the moment the text is built, not one carried by the changes.
    return text + " " + format_time_literal(clock_now().local_now().time()) + ".";
}
