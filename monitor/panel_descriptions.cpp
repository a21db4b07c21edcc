#include "monitor/panel_descriptions.h"

#include "monitor/variation_text.h"
#include "weather/vocabulary.h"

#include <QString>
#include <QStringList>

#include <algorithm>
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

// "↑  sud (180°)": the direction without its arrow; a text that starts with no wind arrow as it is.
std::string without_arrow(const std::string& wind_direction)
{
    for (const std::string_view arrow : WIND_ARROWS)
        if (wind_direction.starts_with(std::string(arrow) + "  "))
            return wind_direction.substr(arrow.size() + 2);
    return wind_direction;
}

// A label's text made of a name and a value, such as "Percepita 10.9°C", with the value in words.
std::string named_value_in_words(const std::string& shown)
{
    const std::size_t space = shown.find(' ');
    return space == std::string::npos ? value_in_words(shown)
                                      : shown.substr(0, space + 1) + value_in_words(shown.substr(space + 1));
}

}  // namespace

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

std::string value_in_words(const std::string& shown)
{
    if (shown.starts_with("--") || shown == "N/D")
        return "non disponibile";
    // The units in words, the longer symbols first: "°C" before "°", "km/h" before "km".
    static const std::vector<std::pair<std::string, std::string>> units = [] {
        std::vector<std::pair<std::string, std::string>> all;
        for (const MeasurementUnit& unit : MEASUREMENT_UNITS)
            if (std::find_if(all.begin(), all.end(), [&](const auto& u) { return u.first == unit.unit; }) == all.end())
                all.emplace_back(unit.unit, unit.words);
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return all;
    }();
    std::string words = shown;
    for (const auto& [unit, unit_words] : units)
        words = replaced(words, unit, " " + unit_words);
    words = replaced(words, "  ", " ");
    words = replaced(words, " (", ", ");
    words = replaced(words, ")", "");
    return decimal_in_words(words);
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
        return 0;
    });
    text = rewritten(text, [](QStringView original, qsizetype at, QString& words) -> qsizetype {
        // A slash between two alternatives: "Provincia/Regione", "rete/API"; not the one of
        // "km/h", which value_in_words says as a unit.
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

std::string label_in_words(const std::string& shown)
{
    std::string words = text_in_words(shown);
    // The wind's arrow repeats the direction named beside it.
    words = without_arrow(words);
    words = replaced(words, "dato precedente → ", "dal dato precedente a quello del ");
    // A change from one value to another: "4.2°C  →  3.1°C" -> "da 4,2 gradi a 3,1 gradi".
    if (const std::size_t arrow = words.find("  →  "); arrow != std::string::npos)
        return "da " + value_in_words(words.substr(0, arrow)) + " a " + value_in_words(words.substr(arrow + 7));
    for (const auto& [symbol, said] : {std::pair<std::string, std::string>{"↑", "in aumento"}, {"↓", "in diminuzione"}})
        if (words == symbol)
            return said;
    words = replaced(words, "  •  ", ", ");
    words = replaced(words, " / ", ", ");
    words = replaced(words, "\n", " ");
    return value_in_words(words);
}

std::string lines_as_sentences(const std::string& text)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(text_in_words(replaced(line.toStdString(), "  •  ", ", ")));
    return joined(lines);
}

std::string current_weather_description(const CurrentWeatherTexts& texts)
{
    const std::string condition = QString::fromStdString(texts.condition).toLower().toStdString();
    const std::string sun = texts.sunrise_time == "N/D" && texts.sunset_time == "N/D"
                                ? ""
                                : "Il sole sorge alle ore " + value_in_words(texts.sunrise_time) +
                                      " e tramonta alle ore " + value_in_words(texts.sunset_time);
    return joined({
        texts.location,
        text_in_words(replaced(texts.region, "  •  ", ", ")),
        "Temperatura " + value_in_words(texts.temperature) + ", " + condition,
        named_value_in_words(texts.apparent),
        named_value_in_words(texts.cloud),
        texts.strong_wind.empty() ? "" : "Vento forte",
        "Umidità " + value_in_words(texts.humidity),
        "Pressione " + value_in_words(texts.pressure),
        "Vento " + value_in_words(texts.wind),
        "Raffiche " + value_in_words(texts.gust),
        "Precipitazioni " + value_in_words(texts.precipitation),
        "Neve " + value_in_words(texts.snow),
        "Visibilità " + value_in_words(texts.visibility),
        "Direzione vento " + value_in_words(without_arrow(texts.wind_direction)),
        sun,
        texts.data_time.find("--") == std::string::npos ? value_in_words(text_in_words(texts.data_time)) : "",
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
    for (const VariationRowName& row : VARIATION_ROWS) {
        const auto change = std::find_if(changes.begin(), changes.end(),
                                         [&row](const Change& c) { return c.key == row.key; });
        if (change == changes.end())
            continue;
        const auto [old_text, new_text] =
            format_display_values(change->key, change->old_value, change->new_value, units);
        const Trend trend = variation_trend(change->key, change->old_value, change->new_value);
        // A steady arrow beside a changed value (the wind direction) adds nothing to say.
        sentences.push_back(std::string(row.name) + ": da " + value_in_words(old_text) + " a " +
                            value_in_words(new_text) + (trend == Trend::steady ? "" : ", " + trend_words(trend)));
    }
    return joined(sentences);
}
