/*
 * Turns a reading's daily block, a set of parallel arrays, into the texts of at most four forecast
 * cards for the days after today. forecast_card_texts takes the same index from each array, and
 * helpers write the values for the label and for speech, along with one sentence that describes
 * the whole card. The length of "time" decides how many cards there are; a short or missing array
 * elsewhere only leaves placeholders on them.
 */
#include "monitor/forecast_text.h"

#include "core/json_member.h"
#include "monitor/panel_descriptions.h"
#include "weather/measurement_value.h"
#include "weather/vocabulary.h"

#include <QDate>
#include <QString>

#include <optional>

using nlohmann::json;

namespace {

constexpr std::size_t MAX_CARDS = 4;

// Entry i of a daily array, or null when the array is missing, no array or too short.
json entry(const json& daily, const char* key, std::size_t i)
{
    const json& values = member_or_null(daily, key);
    return values.is_array() && i < values.size() ? values[i] : json();
}

std::size_t array_size(const json& daily, const char* key)
{
    const json& values = member_or_null(daily, key);
    // A missing member or one that is not an array counts as zero days, so no cards are made.
    return values.is_array() ? values.size() : 0;
}

// "{dd}/{mm}\n{weekday}" of an ISO date "YYYY-MM-DD", taking day and month from the text.
std::string day_text(const json& iso_date)
{
    if (iso_date.is_string()) {
        const std::string& text = iso_date.get_ref<const std::string&>();
        const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
        // Only a valid ISO date has day and month at the fixed positions cut out below:
        // "2025-03-10" gives "10/03" above "Lunedì". Qt numbers the weekdays from Monday as 1,
        // hence the minus one for the table's index.
        if (date.isValid())
            return text.substr(8, 2) + "/" + text.substr(5, 2) + "\n" +
                   std::string(weekday_names[static_cast<std::size_t>(date.dayOfWeek() - 1)]);
    }
    return "--/--\n--";
}

// "{weekday} {day} {month}" in lower case, as a sentence names a date: "lunedì primo marzo".
std::string spoken_date(const json& iso_date)
{
    const QDate date = iso_date.is_string()
                           ? QDate::fromString(QString::fromStdString(iso_date.get<std::string>()), Qt::ISODate)
                           : QDate();
    if (!date.isValid())
        return "data non disponibile";
    const std::string weekday(weekday_names[static_cast<std::size_t>(date.dayOfWeek() - 1)]);
    // The names are stored with a capital, as the cards show them; within a sentence they need
    // lower case, and QString handles the accented letters.
    return QString::fromStdString(weekday).toLower().toStdString() + " " +
           day_and_month_in_words(date.day(), date.month());
}

std::string description_text(const json& iso_date, const json& code, const json& max, const json& min,
                             const json& probability)
{
    const std::optional<double> high = number_value(max);
    const std::optional<double> low = number_value(min);
    // Both temperatures are spoken or neither: one without the other counts as unavailable.
    const std::string temperatures = high && low ? "massima " + decimal_in_words(format_fixed(*high, 1)) +
                                                       " gradi, minima " + decimal_in_words(format_fixed(*low, 1))
                                                 : "temperature non disponibili";
    // The check comes first, so that format_as_sent is given only a value known to be a number.
    const std::string rain = number_value(probability) ? "pioggia " + decimal_in_words(format_as_sent(probability)) +
                                                             " per cento"
                                                       : "pioggia non disponibile";
    return spoken_date(iso_date) + ": " + weather_code_description(code) + ", " + temperatures + ", " + rain;
}

// The day as the card shows it in words: "10 marzo Lunedì".
std::string day_words(const json& iso_date)
{
    const QDate date = iso_date.is_string()
                           ? QDate::fromString(QString::fromStdString(iso_date.get<std::string>()), Qt::ISODate)
                           : QDate();
    if (!date.isValid())
        return UNKNOWN_IN_WORDS;
    return day_and_month_in_words(date.day(), date.month()) + " " +
           std::string(weekday_names[static_cast<std::size_t>(date.dayOfWeek() - 1)]);
}

void set_temperatures(ForecastCardTexts& card, const json& max, const json& min)
{
    const std::optional<double> high = number_value(max);
    const std::optional<double> low = number_value(min);
    // The same rule as in description_text: with a maximum of 14.2 and no minimum, the card shows
    // "--° / --°" and drops the known value.
    if (!high || !low) {
        card.temperature = "--° / --°";
        card.temperature_words = std::string(UNKNOWN_IN_WORDS) + ", " + UNKNOWN_IN_WORDS;
        return;
    }
    // Rounded once to one decimal and used for both forms, so 14.26 is shown and spoken from the
    // same "14.3".
    const std::string shown_high = format_fixed(*high, 1);
    const std::string shown_low = format_fixed(*low, 1);
    card.temperature = shown_high + "° / " + shown_low + "°";
    card.temperature_words = decimal_in_words(shown_high) + " gradi, " + decimal_in_words(shown_low) + " gradi";
}

void set_rain(ForecastCardTexts& card, const json& probability)
{
    const bool known = number_value(probability).has_value();
    const std::string shown = known ? format_as_sent(probability) : std::string("--");
    card.rain = "Pioggia " + shown + "%";
    // An unknown value keeps its percent sign on the label, "Pioggia --%", but is spoken without
    // "per cento".
    card.rain_words = "Pioggia " + (known ? decimal_in_words(shown) + " per cento" : std::string(UNKNOWN_IN_WORDS));
}

}  // namespace

std::vector<ForecastCardTexts> forecast_card_texts(const json& daily)
{
    std::vector<ForecastCardTexts> cards;
    // Seven entries give four cards, from entries 1 to 4; three entries give two; one entry, today
    // alone, gives none.
    const std::size_t days = array_size(daily, "time");
    // Entry 0 is today: card n shows entry n + 1.
    for (std::size_t i = 1; i <= MAX_CARDS && i < days; ++i) {
        const json date = entry(daily, "time", i);
        const json code = entry(daily, "weather_code", i);
        const json max = entry(daily, "temperature_2m_max", i);
        const json min = entry(daily, "temperature_2m_min", i);
        const json probability = entry(daily, "precipitation_probability_max", i);
        ForecastCardTexts card;
        card.day = day_text(date);
        card.day_words = day_words(date);
        // Passed on as the service sent it, or null when absent; its wording goes only into the
        // description.
        card.weather_code = code;
        set_temperatures(card, max, min);
        set_rain(card, probability);
        // Made from the raw values, not from the card's finished texts, because the sentence is
        // worded differently: the weekday comes first and in lower case.
        card.description = description_text(date, code, max, min, probability);
        cards.push_back(std::move(card));
    }
    return cards;
}
