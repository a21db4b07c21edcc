#include "monitor/panel_descriptions.h"

#include "monitor/variation_text.h"
#include "weather/vocabulary.h"

#include <QRegularExpression>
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
    static const QRegularExpression decimal_point(R"((\d)\.(\d))");
    return QString::fromStdString(shown).replace(decimal_point, R"(\1,\2)").toStdString();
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
    static const QRegularExpression blank(R"((?<![\w-])--(?:\.-)?(?: ?(?:°C|°|%|hPa|km/h|mm|cm|km|m)(?!\w))?(?![\w-]))");
    text.replace(blank, "non disponibile");
    text.replace("N/D", "non disponibile");
    // The credits' abbreviations.
    text.replace("vers. ", "versione ");
    text.replace("CC BY 4.0", "licenza Creative Commons Attribuzione 4.0");
    // A date as Italian says it: "01/03/2026" -> "primo marzo 2026".
    static const QRegularExpression date(R"(\b(\d\d)/(\d\d)/(\d{4})\b)");
    for (QRegularExpressionMatch match = date.match(text); match.hasMatch(); match = date.match(text)) {
        const int month = match.captured(2).toInt();
        const QString words =
            month >= 1 && month <= 12
                ? QString::fromStdString(day_and_month_in_words(match.captured(1).toInt(), month)) + " " +
                      match.captured(3)
                : match.captured(0).replace('/', ' ');
        text.replace(match.capturedStart(), match.capturedLength(), words);
    }
    // A day without its year, as the forecast cards show it: "10/03" -> "10 marzo".
    static const QRegularExpression day_month(R"(\b(\d\d)/(\d\d)\b)");
    for (QRegularExpressionMatch match = day_month.match(text); match.hasMatch(); match = day_month.match(text)) {
        const int month = match.captured(2).toInt();
        if (month < 1 || month > 12)
            break;
        text.replace(match.capturedStart(), match.capturedLength(),
                     QString::fromStdString(day_and_month_in_words(match.captured(1).toInt(), month)));
    }
    // A slash between two alternatives: "Provincia/Regione", "rete/API"; not the one of "km/h",
    // which value_in_words says as a unit.
    static const QRegularExpression alternatives(R"((?<=\p{L})(?<!\bkm)/(?=\p{L}))");
    text.replace(alternatives, " o ");
    // Coordinates, with five decimals on screen: Italian decimals without the trailing zeros.
    static const QRegularExpression coordinate(R"((-?\d+)\.(\d{5})\b)");
    for (QRegularExpressionMatch match = coordinate.match(text); match.hasMatch(); match = coordinate.match(text)) {
        QString decimals = match.captured(2);
        while (decimals.endsWith('0'))
            decimals.chop(1);
        text.replace(match.capturedStart(), match.capturedLength(),
                     decimals.isEmpty() ? match.captured(1) : match.captured(1) + "," + decimals);
    }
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
