#include "monitor/panel_descriptions.h"

#include "monitor/variation_text.h"
#include "weather/measurements.h"
#include "weather/vocabulary.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The character at `at`, or a null character outside the text.
QChar character_at(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() ? text[at] : QChar();
}

// A letter, digit or underscore of ASCII: a character that a number touching it would be part of.
bool word_at(QStringView text, qsizetype at)
{
    const QChar c = character_at(text, at);
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

bool digits_at(QStringView text, qsizetype at, qsizetype count)
{
    for (qsizetype i = at; i < at + count; ++i)
        if (!is_digit(character_at(text, i)))
            return false;
    return true;
}

// The length of the unknown value that starts at `at`: "--" or "--.-", with or without a unit
// after it, standing apart from words and dashes; 0 where none starts.
qsizetype unknown_value_length(QStringView text, qsizetype at)
{
    const auto stands_apart = [text](qsizetype end) { return !word_at(text, end) && character_at(text, end) != u'-'; };
    if (!text.mid(at).startsWith(u"--") || !stands_apart(at - 1))
        return 0;
    // Longer symbols first, so "°C" is not taken for "°" nor "km/h" for "km".
    static constexpr std::u16string_view units[] = {u"km/h", u"hPa", u"°C", u"mm", u"cm", u"km", u"°", u"%", u"m"};
    for (const qsizetype number : {4, 2}) {
        if (number == 4 && !text.mid(at).startsWith(u"--.-"))
            continue;
        for (const qsizetype space : {1, 0}) {
            if (space == 1 && character_at(text, at + number) != u' ')
                continue;
            for (const std::u16string_view unit : units) {
                const qsizetype end = at + number + space + static_cast<qsizetype>(unit.size());
                if (text.mid(at + number + space).startsWith(QStringView(unit)) && stands_apart(end))
                    return end - at;
            }
        }
        if (stands_apart(at + number))
            return number;
    }
    return 0;
}

// The text rewritten from left to right: where `rewrite(text, at, words)` returns a length,
// that many characters from `at` give way to its words; elsewhere each character stays.
template <typename Rewrite>
QString rewritten(const QString& text, Rewrite rewrite)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        QString words;
        if (const qsizetype length = rewrite(QStringView(text), at, words); length > 0) {
            result += words;
            at += length;
        } else {
            result += text[at++];
        }
    }
    return result;
}

// A sentence: the text with a full stop unless it ends in one already.
std::string sentence(const std::string& text)
{
    return text.empty() || text.back() == '.' ? text : text + ".";
}

std::string joined(const std::vector<std::string>& sentences)
{
    std::string all;
    for (const std::string& text : sentences) {
        if (text.empty())
            continue;
        if (!all.empty())
            all += ' ';
        all += sentence(text);
    }
    return all;
}


// Two digits at `at`, as a number; nothing where there are none.
std::optional<int> two_digits(const std::string& text, std::size_t at)
{
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// "1 minuto", "0 minuti", "47 minuti".
std::string count_in_words(int count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

std::string time_in_words(const std::string& time)
{
    const std::optional<int> hours = two_digits(time, 0);
    const std::optional<int> minutes = two_digits(time, 3);
    if (!hours || !minutes || time[2] != ':' || (time.size() != 5 && time.size() != 8))
        return UNKNOWN_IN_WORDS;
    if (time.size() == 5)
        return std::to_string(*hours) + (*minutes == 0 ? "" : " e " + std::to_string(*minutes));
    const std::optional<int> seconds = two_digits(time, 6);
    if (!seconds || time[5] != ':')
        return UNKNOWN_IN_WORDS;
    return std::to_string(*hours) + ", " + count_in_words(*minutes, "minuto", "minuti") + " e " +
           count_in_words(*seconds, "secondo", "secondi");
}

std::string data_time_words(const std::string& data_time)
{
    // "dd/mm/YYYY alle HH:MM"
    const std::optional<int> day = two_digits(data_time, 0);
    const std::optional<int> month = two_digits(data_time, 3);
    if (data_time.size() != 21 || !day || !month || *month < 1 || *month > 12 || data_time.compare(10, 6, " alle ") != 0)
        return UNKNOWN_IN_WORDS;
    return day_and_month_in_words(*day, *month) + " " + data_time.substr(6, 4) + " alle " +
           time_in_words(data_time.substr(16));
}

std::string amount_in_words(const std::string& number, std::string_view key)
{
    const Measurement* measurement = find_measurement(key);
    return decimal_in_words(number) + (measurement ? " " + std::string(measurement->unit_words) : "");
}

std::string decimal_in_words(const std::string& shown)
{
    std::string words = shown;
    // A point between two digits; the digit after a replaced point starts no other decimal.
    for (std::size_t at = 1; at + 1 < words.size(); ++at) {
        if (words[at] == '.' && is_digit(words[at - 1]) && is_digit(words[at + 1])) {
            words[at] = ',';
            at += 2;
        }
    }
    return words;
}

std::string day_and_month_in_words(int day, int month)
{
    return (day == 1 ? std::string("primo") : std::to_string(day)) + " " +
           std::string(MONTH_NAMES[static_cast<std::size_t>(month - 1)]);
}


std::string text_in_words(const std::string& shown)
{
    QString text = QString::fromStdString(shown);
    // Values not known yet: a date and time, a time, a number with its unit, a bare "--".
    text.replace("--/--/---- alle --:--", "non disponibile");
    text.replace("--:--:--", "non disponibile");
    text = rewritten(text, [](QStringView original, qsizetype at, QString& words) {
        const qsizetype length = unknown_value_length(original, at);
        if (length > 0)
            words = QStringLiteral("non disponibile");
        return length;
    });
    text.replace("N/D", "non disponibile");
    // The credits' abbreviations.
    text.replace("vers. ", "versione ");
    text.replace("CC BY 4.0", "licenza Creative Commons Attribuzione 4.0");
    text = rewritten(text, [](QStringView original, qsizetype at, QString& words) -> qsizetype {
        // Dates as Italian says them: "01/03/2026" -> "primo marzo 2026", and a day without its
        // year, as the forecast cards show it: "10/03" -> "10 marzo".
        if (!word_at(original, at - 1) && digits_at(original, at, 2) && character_at(original, at + 2) == u'/' &&
            digits_at(original, at + 3, 2)) {
            const int month = original.mid(at + 3, 2).toInt();
            const bool with_year = character_at(original, at + 5) == u'/' && digits_at(original, at + 6, 4) &&
                                   !word_at(original, at + 10);
            if (month >= 1 && month <= 12 && (with_year || !word_at(original, at + 5))) {
                words = QString::fromStdString(day_and_month_in_words(original.mid(at, 2).toInt(), month));
                if (!with_year)
                    return 5;
                words += u' ' + original.mid(at + 6, 4).toString();
                return 10;
            }
        }
        // Times of day as Italian speech reads them well: "10:00:05", "14:45".
        if (!word_at(original, at - 1) && digits_at(original, at, 2) && character_at(original, at + 2) == u':' &&
            digits_at(original, at + 3, 2)) {
            const bool with_seconds = character_at(original, at + 5) == u':' && digits_at(original, at + 6, 2);
            const qsizetype length = with_seconds ? 8 : 5;
            if (!word_at(original, at + length) && character_at(original, at + length) != u':') {
                words = QString::fromStdString(time_in_words(original.mid(at, length).toString().toStdString()));
                return length;
            }
        }
        return 0;
    });
    text = rewritten(text, [](QStringView original, qsizetype at, QString& words) -> qsizetype {
        // A slash between two alternatives: "Provincia/Regione", "rete/API"; not the one of
        // "km/h", a unit.
        if (original[at] == u'/' && character_at(original, at - 1).isLetter() &&
            character_at(original, at + 1).isLetter() &&
            !(at >= 2 && original.mid(at - 2, 2) == u"km" && !word_at(original, at - 3))) {
            words = QStringLiteral(" o ");
            return 1;
        }
        // Coordinates, with five decimals on screen: Italian decimals without the trailing zeros.
        if (original[at] == u'.' && is_digit(character_at(original, at - 1)) && digits_at(original, at + 1, 5) &&
            !word_at(original, at + 6)) {
            QStringView decimals = original.mid(at + 1, 5);
            while (decimals.endsWith(u'0'))
                decimals.chop(1);
            words = decimals.isEmpty() ? QString() : u',' + decimals.toString();
            return 6;
        }
        return 0;
    });
    return text.toStdString();
}


std::string lines_as_sentences(const std::string& text)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(text_in_words(replaced(line.toStdString(), "  •  ", ", ")));
    return joined(lines);
}

std::string current_weather_description(const CurrentWeatherTexts& words)
{
    const std::string condition = QString::fromStdString(words.condition).toLower().toStdString();
    const std::string sun = words.sunrise_time == "N/D" && words.sunset_time == "N/D"
                                ? ""
                                : "Il sole sorge alle ore " + time_in_words(words.sunrise_time) +
                                      " e tramonta alle ore " + time_in_words(words.sunset_time);
    return joined({
        words.location,
        words.region,
        "Temperatura " + words.temperature + ", " + condition,
        words.apparent,
        words.cloud,
        words.strong_wind.empty() ? "" : "Vento forte",
        "Umidità " + words.humidity,
        "Pressione " + words.pressure,
        "Vento " + words.wind,
        "Raffiche " + words.gust,
        "Precipitazioni " + words.precipitation,
        "Neve " + words.snow,
        "Visibilità " + words.visibility,
        "Direzione vento " + words.wind_direction,
        sun,
        words.data_time.find(UNKNOWN_IN_WORDS) == std::string::npos ? words.data_time : "",
    });
}

std::string status_description(const std::string& status)
{
    std::string kept;
    for (const QString& line : QString::fromStdString(status).split('\n'))
        if (!line.startsWith("Prossimo aggiornamento"))
            kept += line.toStdString() + '\n';
    return lines_as_sentences(kept);
}

std::string forecast_description(const std::vector<std::string>& card_descriptions)
{
    return joined(card_descriptions);
}

std::string variations_description(const ChangeList& changes, const nlohmann::json& units,
                                   const std::string& data_time)
{
    if (changes.empty())
        return sentence(variation_heading(changes, data_time));
    std::vector<std::string> sentences{"Variazioni dal dato precedente a quello del " + text_in_words(data_time)};
    for (const Measurement* row : VARIATION_ROWS) {
        const auto change = std::find_if(changes.begin(), changes.end(),
                                         [row](const Change& c) { return c.key == row->key; });
        if (change == changes.end())
            continue;
        const auto [old_words, new_words] =
            display_values_in_words(change->key, change->old_value, change->new_value, units);
        const Trend trend = variation_trend(change->key, change->old_value, change->new_value);
        // A steady arrow beside a changed value (the wind direction) adds nothing to say.
        sentences.push_back(std::string(row->row_name) + ": da " + old_words + " a " + new_words +
                            (trend == Trend::steady ? "" : ", " + trend_words(trend)));
    }
    return joined(sentences);
}
