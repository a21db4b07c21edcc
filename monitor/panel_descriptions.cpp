#include "monitor/panel_descriptions.h"

#include "monitor/variation_text.h"

#include <QString>
#include <QStringList>

#include <algorithm>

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

// "↑  sud (180°)": the direction without its arrow.
std::string without_arrow(const std::string& wind_direction)
{
    const std::size_t gap = wind_direction.find("  ");
    return gap == std::string::npos ? wind_direction : wind_direction.substr(gap + 2);
}

// A label's text made of a name and a value, such as "Percepita 10.9°C", with the value in words.
std::string named_value_in_words(const std::string& shown)
{
    const std::size_t space = shown.find(' ');
    return space == std::string::npos ? value_in_words(shown)
                                      : shown.substr(0, space + 1) + value_in_words(shown.substr(space + 1));
}

}  // namespace

std::string value_in_words(const std::string& shown)
{
    if (shown.starts_with("--") || shown == "N/D")
        return "non disponibile";
    std::string words = replaced(shown, "°C", " gradi");
    words = replaced(words, "°", " gradi");
    words = replaced(words, " %", "%");
    words = replaced(words, "%", " per cento");
    words = replaced(words, " (", ", ");
    words = replaced(words, ")", "");
    return words;
}

std::string lines_as_sentences(const std::string& text)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(replaced(line.toStdString(), "  •  ", ", "));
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
        replaced(texts.region, "  •  ", ", "),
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
        texts.data_time.find("--") == std::string::npos ? value_in_words(texts.data_time) : "",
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
    std::vector<std::string> sentences{"Variazioni dal dato precedente a quello del " + data_time};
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
