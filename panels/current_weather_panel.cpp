// The current weather panel, with its row of forecast cards: construction and update.

#include "app/main_window.h"

#include "core/json_member.h"
#include "core/palette.h"
#include "panels/current_weather_text.h"
#include "panels/forecast_text.h"
#include "panels/main_panel.h"
#include "toolkit/fitting_label.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"
#include "weather/vocabulary.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

constexpr int LARGE_ICON_SIDE = 120;
constexpr int CARD_ICON_SIDE = 45;
constexpr int CARD_HEIGHT = 140;
constexpr int METRIC_GAP = 8;
constexpr int SMALLEST_CONDITION_SIZE = 12;
constexpr int SMALLEST_VALUE_SIZE = 11;
const char* const CARD_DAY_NAMES[] = {"DOMANI", "DOPODOMANI", "+3 GIORNI", "+4 GIORNI"};

ThemedLabel* label(QWidget* parent, const QString& text, const QString& color, int size, bool bold = false)
{
    return new ThemedLabel(parent, text, color, themed_font(size, bold));
}

void set_text(ThemedLabel* target, const std::string& text)
{
    target->setText(QString::fromStdString(text));
}

// An icon label, which has no text of its own, tells screen readers the condition that its
// picture shows.
void describe_icon(ThemedLabel* icon, const nlohmann::json& code)
{
    icon->setAccessibleName(QString::fromStdString(weather_code_description(code)));
}

// One forecast card: a bordered frame of fixed height with its four labels stacked from the top.
Brivola::ForecastCard build_card(QWidget* row, QGridLayout* row_grid, int column)
{
    Brivola::ForecastCard card;
    card.frame = new ThemedFrame(row, PANEL_COLOR, 12, 1, BORDER_COLOR);
    card.frame->setFixedHeight(CARD_HEIGHT);
    // Ignored: the four cards share the row equally whatever their texts.
    card.frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid(row_grid, card.frame, {.row = 0, .column = column, .sticky = "nsew", .padding = {4, 0, 4, 0}});

    auto* stack = bare_layout<QVBoxLayout>(card.frame);
    card.day = label(card.frame, CARD_DAY_NAMES[column], SECONDARY_TEXT, 11, true);
    card.day->setAlignment(Qt::AlignCenter);
    pack(stack, card.day, {0, 3, 0, 0}, 0, Qt::AlignHCenter);
    card.icon = label(card.frame, "", TEXT_COLOR, 11);
    card.icon->setAccessibleName("condizioni non disponibili");
    card.icon->setFixedSize(CARD_ICON_SIDE, CARD_ICON_SIDE);
    pack(stack, card.icon, {}, 0, Qt::AlignHCenter);
    card.temperature = label(card.frame, "--° / --°", TEXT_COLOR, 11, true);
    pack(stack, card.temperature, {}, 0, Qt::AlignHCenter);
    card.rain = label(card.frame, "Pioggia --%", SECONDARY_TEXT, 11);
    pack(stack, card.rain, {0, 0, 0, 2}, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    return card;
}

}  // namespace

void Brivola::_build_current_weather(ThemedFrame* parent)
{
    auto* panel = add_main_panel(parent, 0, {0, 0, 7, 0});
    auto* layout = static_cast<QGridLayout*>(panel->layout());
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(11, 1);

    grid(layout, label(panel, "METEO ATTUALE", TEXT_COLOR, 17, true),
         {.row = 0, .column = 0, .sticky = "w", .padding = {22, 8, 22, 1}});
    weather_icon_label = label(panel, "", TEXT_COLOR, 11);
    weather_icon_label->setAccessibleName("condizioni non disponibili");
    weather_icon_label->setFixedSize(LARGE_ICON_SIDE, LARGE_ICON_SIDE);
    pin_top_right(weather_icon_label, 18, 1);
    location_label = label(panel, "Località non selezionata", TEXT_COLOR, 20, true);
    grid(layout, location_label, {.row = 1, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    region_label = label(panel, "Provincia/Regione: --  •  Paese: --", SECONDARY_TEXT, 14);
    grid(layout, region_label, {.row = 2, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    temperature_label = label(panel, "--.-°C", TEXT_COLOR, 42, true);
    // Two label heights: room under the condition for the strong-wind badge.
    temperature_label->setMinimumHeight(2 * LABEL_MIN_HEIGHT);
    grid(layout, temperature_label, {.row = 3, .column = 0, .sticky = "w", .padding = {22, 4, 22, 0}});
    // A long description is drawn smaller, then cut short, rather than cut at the panel's edge.
    condition_label = new FittingLabel(panel, "Condizioni non disponibili", TEXT_COLOR, themed_font(18, true),
                                       SMALLEST_CONDITION_SIZE);
    condition_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its width is the column's, whatever the description: a long one never squeezes the temperature.
    condition_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid(layout, condition_label, {.row = 3, .column = 1, .sticky = "ew", .padding = {22, 4, 22, 0}});
    strong_wind_label = label(panel, "", "#D14A4A", 11, true);
    // Sized for its one text, so that it keeps its corner whether it shows it or not.
    strong_wind_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    strong_wind_label->setText("VENTO FORTE");
    strong_wind_label->setFixedSize(strong_wind_label->sizeHint().expandedTo(strong_wind_label->minimumSize()));
    strong_wind_label->clear();
    pin_top_right(strong_wind_label, 24, 140);
    apparent_label = label(panel, "Percepita --.-°C", SECONDARY_TEXT, 13);
    grid(layout, apparent_label, {.row = 4, .column = 0, .sticky = "w", .padding = {22, 0, 22, 2}});
    cloud_label = label(panel, "Nuvolosità -- %", SECONDARY_TEXT, 13);
    grid(layout, cloud_label, {.row = 4, .column = 1, .sticky = "e", .padding = {22, 0, 22, 2}});
    auto* separator = new ThemedFrame(panel, BORDER_COLOR);
    separator->setFixedHeight(1);
    grid(layout, separator, {.row = 5, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 1, 22, 1}});

    humidity_label = _metric(panel, 6, 0, "Umidità", "-- %");
    pressure_label = _metric(panel, 6, 1, "Pressione", "-- hPa");
    wind_label = _metric(panel, 7, 0, "Vento", "-- km/h");
    gust_label = _metric(panel, 7, 1, "Raffiche", "-- km/h");
    precipitation_label = _metric(panel, 8, 0, "Precipitazioni", "-- mm");
    snow_label = _metric(panel, 8, 1, "Neve", "-- cm");
    visibility_label = _metric(panel, 9, 0, "Visibilità", "-- km");
    wind_direction_label = _metric(panel, 9, 1, "Direzione vento", "--");

    auto* card_row = new ThemedFrame(panel);
    grid(layout, card_row, {.row = 10, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 8, 22, 10}});
    auto* card_grid = bare_layout<QGridLayout>(card_row);
    for (int column = 0; column < static_cast<int>(forecast_cards.size()); ++column) {
        card_grid->setColumnStretch(column, 1);
        forecast_cards[static_cast<std::size_t>(column)] = build_card(card_row, card_grid, column);
    }

    sun_label = label(panel, "Il sole sorge alle ore --:--:-- e tramonta alle ore --:--:--", TEXT_COLOR, 12);
    // A long place name takes a second line in the spare height around it.
    sun_label->setWordWrap(true);
    grid(layout, sun_label, {.row = 11, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 0, 22, 0}});
    data_time_label = label(panel, "Orario del dato: --/--/---- alle --:--", SECONDARY_TEXT, 11);
    grid(layout, data_time_label,
         {.row = 12, .column = 0, .column_span = 2, .sticky = "sw", .padding = {22, 1, 22, 3}});
}

ThemedLabel* Brivola::_metric(ThemedFrame* parent, int row, int column, const QString& name, const QString& value)
{
    auto* frame = new ThemedFrame(parent);
    grid(static_cast<QGridLayout*>(parent->layout()), frame,
         {.row = row, .column = column, .sticky = "ew", .padding = {22, 1, 22, 1}});
    auto* layout = bare_layout<QGridLayout>(frame);
    layout->setColumnStretch(1, 1);
    grid(layout, label(frame, name, SECONDARY_TEXT, 13), {.row = 0, .column = 0, .sticky = "w"});
    // Where the row is too narrow for a long value (the wind direction in a wide font), it is
    // drawn smaller, then cut short, rather than run past the panel's edge.
    auto* value_label = new FittingLabel(frame, value, TEXT_COLOR, themed_font(13, true), SMALLEST_VALUE_SIZE);
    // A small gap keeps a long value apart from its name.
    grid(layout, value_label, {.row = 0, .column = 1, .sticky = "e", .padding = {METRIC_GAP, 0, 0, 0}});
    return value_label;
}

void Brivola::_update_current_weather(const nlohmann::json& current_block, const nlohmann::json&,
                                      const std::string& data_time, const nlohmann::json& daily)
{
    const CurrentWeatherTexts texts =
        current_weather_texts(current_block, data_time, daily, monitor_->location().value_or(Location::object()));
    const std::pair<ThemedLabel*, const std::string&> shown[] = {
        {sun_label, texts.sun},
        {location_label, texts.location},
        {region_label, texts.region},
        {temperature_label, texts.temperature},
        {apparent_label, texts.apparent},
        {condition_label, texts.condition},
        {strong_wind_label, texts.strong_wind},
        {cloud_label, texts.cloud},
        {humidity_label, texts.humidity},
        {pressure_label, texts.pressure},
        {wind_label, texts.wind},
        {gust_label, texts.gust},
        {precipitation_label, texts.precipitation},
        {snow_label, texts.snow},
        {visibility_label, texts.visibility},
        {wind_direction_label, texts.wind_direction},
        {data_time_label, texts.data_time},
    };
    for (const auto& [target, text] : shown)
        set_text(target, text);
    const nlohmann::json code = member_or_null(current_block, "weather_code");
    describe_icon(weather_icon_label, code);
    _show_weather_icon(code);
}

void Brivola::_update_forecast(const WeatherResponse& weather)
{
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(member_or_null(weather, "daily"));
    std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> icons;
    for (std::size_t n = 0; n < cards.size() && n < forecast_cards.size(); ++n) {
        const ForecastCard& card = forecast_cards[n];
        set_text(card.day, cards[n].day);
        describe_icon(card.icon, cards[n].weather_code);
        card.frame->setAccessibleDescription(QString::fromStdString(cards[n].description));
        icons.emplace_back(card.icon, [code = cards[n].weather_code] {
            return _get_forecast_icon(code, {CARD_ICON_SIDE, CARD_ICON_SIDE});
        });
        set_text(card.temperature, cards[n].temperature);
        set_text(card.rain, cards[n].rain);
    }
    _show_icons(std::move(icons));
}
