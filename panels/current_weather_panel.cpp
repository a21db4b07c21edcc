#include "panels/current_weather_panel.h"

#include "core/background_work.h"
#include "core/json_member.h"
#include "core/palette.h"
#include "core/paths.h"
#include "monitor/current_weather_text.h"
#include "monitor/forecast_text.h"
#include "monitor/panel_descriptions.h"
#include "panels/label_text.h"
#include "panels/main_panel.h"
#include "panels/weather_icons.h"
#include "toolkit/fitting_label.h"
#include "toolkit/height_squeeze.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"
#include "weather/measurement_value.h"
#include "weather/vocabulary.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPixmap>

#include <mutex>
#include <system_error>

namespace {

constexpr int LARGE_ICON_SIDE = 120;
constexpr int CARD_ICON_SIDE = 45;
constexpr int CARD_HEIGHT = 140;
// The least the icons are drawn at where the window lacks height.
constexpr int SMALLEST_LARGE_ICON_SIDE = 72;
constexpr int SMALLEST_CARD_ICON_SIDE = 30;
constexpr int METRIC_GAP = 8;
constexpr int SMALLEST_CONDITION_SIZE = 12;
constexpr int SMALLEST_VALUE_SIZE = 11;
const char* const CARD_DAY_NAMES[] = {"DOMANI", "DOPODOMANI", "+3 GIORNI", "+4 GIORNI"};

ThemedLabel* label(QWidget* parent, const QString& text, const QString& color, int size, bool bold = false)
{
    auto* shown = new ThemedLabel(parent, QString(), color, themed_font(size, bold));
    set_text(shown, text.toStdString());
    return shown;
}

// A label with the object name that tests and readers find it by.
template <class L>
L* with_name(L* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// An icon label, which has no text of its own, tells screen readers the condition that its
// picture shows.
void describe_icon(ThemedLabel* icon, const nlohmann::json& code)
{
    icon->setAccessibleName(QString::fromStdString(weather_code_description(code)));
}

}  // namespace

CurrentWeatherPanel::CurrentWeatherPanel(QWidget* parent)
    : ThemedFrame(parent, PANEL_COLOR, MAIN_PANEL_CORNER_RADIUS, MAIN_PANEL_BORDER_WIDTH, BORDER_COLOR),
      alive_(std::make_shared<Alive>(Alive{this}))
{
    _build_current_weather();
}

void CurrentWeatherPanel::_build_current_weather()
{
    setObjectName("current_weather_panel");
    setAccessibleName("Meteo attuale");
    setAccessibleDescription("Località non selezionata. Condizioni non disponibili.");
    set_tab_stop(ACCENT_COLOR);
    QGridLayout* layout = main_panel_grid(this);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(11, 1);

    auto* title = label(this, "METEO ATTUALE", TEXT_COLOR, 17, true);
    QLayout* title_box = grid(layout, title, {.row = 0, .column = 0, .sticky = "w", .padding = {22, 8, 22, 1}});
    squeeze_.add_top_padding(title_box, 2);
    squeeze_.add_minimum_height(title, text_line_height(title));
    squeeze_.add_bottom_padding(title_box, 0);
    weather_icon_label_ = with_name(label(this, "", TEXT_COLOR, 11), "weather_icon_label");
    weather_icon_label_->setAccessibleName("condizioni non disponibili");
    weather_icon_label_->setFixedSize(LARGE_ICON_SIDE, LARGE_ICON_SIDE);
    weather_icon_label_->setScaledContents(true);
    pin_top_right(weather_icon_label_, 18, 1);
    location_label_ = with_name(label(this, "Località non selezionata", TEXT_COLOR, 20, true), "location_label");
    grid(layout, location_label_, {.row = 1, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(location_label_, text_line_height(location_label_));
    region_label_ = with_name(label(this, "Provincia/Regione: --  •  Paese: --", SECONDARY_TEXT, 14), "region_label");
    grid(layout, region_label_, {.row = 2, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(region_label_, text_line_height(region_label_));
    temperature_label_ = with_name(label(this, "--.-°C", TEXT_COLOR, 42, true), "temperature_label");
    // Two label heights: room under the condition for the strong-wind badge.
    temperature_label_->setMinimumHeight(2 * LABEL_MIN_HEIGHT);
    squeeze_.add_top_padding(
        grid(layout, temperature_label_, {.row = 3, .column = 0, .sticky = "w", .padding = {22, 4, 22, 0}}), 0);
    // The large icon shrinks faster than the rows above the condition, so that it stays clear of it.
    squeeze_.add_square_side(weather_icon_label_, SMALLEST_LARGE_ICON_SIDE);
    // A long description is drawn smaller, then cut short, rather than cut at the panel's edge.
    condition_label_ = with_name(new FittingLabel(this, "Condizioni non disponibili", TEXT_COLOR, themed_font(18, true),
                                              SMALLEST_CONDITION_SIZE),
                             "condition_label");
    condition_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its width is the column's, whatever the description: a long one never squeezes the temperature.
    condition_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid(layout, condition_label_, {.row = 3, .column = 1, .sticky = "ew", .padding = {22, 4, 22, 0}});
    strong_wind_label_ = with_name(label(this, "", "#D14A4A", 11, true), "strong_wind_label");
    // Sized for its one text, so that it keeps its corner whether it shows it or not.
    strong_wind_label_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    strong_wind_label_->setText("VENTO FORTE");
    strong_wind_label_->setFixedSize(strong_wind_label_->sizeHint().expandedTo(strong_wind_label_->minimumSize()));
    strong_wind_label_->clear();
    // Just below the condition, wherever the rows above it put it: 140 from the top in the
    // window's full height. The row below keeps its height for it.
    pin_below(strong_wind_label_, 24, condition_label_, 1);
    apparent_label_ = with_name(label(this, "Percepita --.-°C", SECONDARY_TEXT, 13), "apparent_label");
    squeeze_.add_bottom_padding(
        grid(layout, apparent_label_, {.row = 4, .column = 0, .sticky = "w", .padding = {22, 0, 22, 2}}), 0);
    cloud_label_ = with_name(label(this, "Nuvolosità -- %", SECONDARY_TEXT, 13), "cloud_label");
    squeeze_.add_bottom_padding(
        grid(layout, cloud_label_, {.row = 4, .column = 1, .sticky = "e", .padding = {22, 0, 22, 2}}), 0, false);
    auto* separator = new ThemedFrame(this, BORDER_COLOR);
    separator->setFixedHeight(1);
    QLayout* separator_box =
        grid(layout, separator, {.row = 5, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 1, 22, 1}});
    squeeze_.add_top_padding(separator_box, 0);
    squeeze_.add_bottom_padding(separator_box, 0);

    humidity_label_ = _metric(layout, 6, 0, "Umidità", "-- %", "humidity_label");
    pressure_label_ = _metric(layout, 6, 1, "Pressione", "-- hPa", "pressure_label");
    wind_label_ = _metric(layout, 7, 0, "Vento", "-- km/h", "wind_label");
    gust_label_ = _metric(layout, 7, 1, "Raffiche", "-- km/h", "gust_label");
    precipitation_label_ = _metric(layout, 8, 0, "Precipitazioni", "-- mm", "precipitation_label");
    snow_label_ = _metric(layout, 8, 1, "Neve", "-- cm", "snow_label");
    visibility_label_ = _metric(layout, 9, 0, "Visibilità", "-- km", "visibility_label");
    wind_direction_label_ = _metric(layout, 9, 1, "Direzione vento", "--", "wind_direction_label");

    // Rounded like the cards, so that its focus mark follows them.
    forecast_row_ = new ThemedFrame(this, "transparent", 12);
    forecast_row_->setObjectName("forecast_row");
    forecast_row_->setAccessibleName("Previsioni");
    forecast_row_->setAccessibleDescription("Previsioni non disponibili.");
    forecast_row_->set_tab_stop(ACCENT_COLOR);
    QLayout* forecast_box = grid(
        layout, forecast_row_, {.row = 10, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 8, 22, 10}});
    squeeze_.add_top_padding(forecast_box, 3);
    squeeze_.add_bottom_padding(forecast_box, 4);
    auto* card_grid = bare_layout<QGridLayout>(forecast_row_);
    for (int column = 0; column < static_cast<int>(forecast_cards_.size()); ++column) {
        card_grid->setColumnStretch(column, 1);
        // The first card's measures count for the row's height; the others stand beside it.
        forecast_cards_[static_cast<std::size_t>(column)] = _build_card(forecast_row_, card_grid, column, column == 0);
    }

    sun_label_ = with_name(label(this, "Il sole sorge alle ore --:--:-- e tramonta alle ore --:--:--", TEXT_COLOR, 12),
                       "sun_label");
    // A long place name takes a second line in the spare height around it.
    sun_label_->setWordWrap(true);
    grid(layout, sun_label_, {.row = 11, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(sun_label_, text_line_height(sun_label_));
    data_time_label_ = with_name(label(this, "Orario del dato: --/--/---- alle --:--", SECONDARY_TEXT, 11), "data_time_label");
    QLayout* data_time_box = grid(layout, data_time_label_,
                                  {.row = 12, .column = 0, .column_span = 2, .sticky = "sw", .padding = {22, 1, 22, 3}});
    squeeze_.add_top_padding(data_time_box, 0);
    squeeze_.add_minimum_height(data_time_label_, text_line_height(data_time_label_));
    squeeze_.add_bottom_padding(data_time_box, 1);

    // The initial forms in words: every value unknown.
    const std::pair<ThemedLabel*, std::string> initial_words[] = {
        {region_label_, std::string("Provincia o Regione: ") + UNKNOWN_IN_WORDS + ", Paese: " + UNKNOWN_IN_WORDS},
        {temperature_label_, UNKNOWN_IN_WORDS},
        {apparent_label_, std::string("Percepita ") + UNKNOWN_IN_WORDS},
        {cloud_label_, std::string("Nuvolosità ") + UNKNOWN_IN_WORDS},
        {humidity_label_, UNKNOWN_IN_WORDS},
        {pressure_label_, UNKNOWN_IN_WORDS},
        {wind_label_, UNKNOWN_IN_WORDS},
        {gust_label_, UNKNOWN_IN_WORDS},
        {precipitation_label_, UNKNOWN_IN_WORDS},
        {snow_label_, UNKNOWN_IN_WORDS},
        {visibility_label_, UNKNOWN_IN_WORDS},
        {wind_direction_label_, UNKNOWN_IN_WORDS},
        {sun_label_, std::string("Il sole sorge alle ore ") + UNKNOWN_IN_WORDS + " e tramonta alle ore " + UNKNOWN_IN_WORDS},
        {data_time_label_, std::string("Orario del dato: ") + UNKNOWN_IN_WORDS},
    };
    for (const auto& [target, words] : initial_words)
        target->setAccessibleName(QString::fromStdString(words));
}

void CurrentWeatherPanel::squeeze(int lacking)
{
    squeeze_.squeeze(lacking);
}

CurrentWeatherPanel::~CurrentWeatherPanel()
{
    alive_->panel = nullptr;
}

ThemedLabel* CurrentWeatherPanel::_metric(QGridLayout* layout, int row, int column, const QString& name,
                                          const QString& value, const char* object_name)
{
    auto* frame = new ThemedFrame(this);
    QLayout* box = grid(layout, frame, {.row = row, .column = column, .sticky = "ew", .padding = {22, 1, 22, 1}});
    // The left column's measures count for the row's height; the right one's stand beside them.
    const bool stacked = column == 0;
    auto* cells = bare_layout<QGridLayout>(frame);
    cells->setColumnStretch(1, 1);
    auto* name_label = label(frame, name, SECONDARY_TEXT, 13);
    grid(cells, name_label, {.row = 0, .column = 0, .sticky = "w"});
    // Where the row is too narrow for a long value (the wind direction in a wide font), it is
    // drawn smaller, then cut short, rather than run past the panel's edge.
    auto* value_label =
        with_name(new FittingLabel(frame, value, TEXT_COLOR, themed_font(13, true), SMALLEST_VALUE_SIZE), object_name);
    set_text(value_label, value.toStdString());
    // A small gap keeps a long value apart from its name.
    grid(cells, value_label, {.row = 0, .column = 1, .sticky = "e", .padding = {METRIC_GAP, 0, 0, 0}});
    squeeze_.add_top_padding(box, 0, stacked);
    squeeze_.add_bottom_padding(box, 0, stacked);
    squeeze_.add_minimum_height(name_label, text_line_height(value_label), stacked);
    squeeze_.add_minimum_height(value_label, text_line_height(value_label), false);
    return value_label;
}

// One forecast card: a bordered frame of fixed height with its four labels stacked from the top.
CurrentWeatherPanel::ForecastCard CurrentWeatherPanel::_build_card(QWidget* row, QGridLayout* row_grid, int column,
                                                                   bool stacked)
{
    ForecastCard card;
    card.frame = new ThemedFrame(row, PANEL_COLOR, 12, 1, BORDER_COLOR);
    card.frame->setObjectName(QString("forecast_card_%1").arg(column));
    card.frame->setFixedHeight(CARD_HEIGHT);
    // Ignored: the four cards share the row equally whatever their texts.
    card.frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid(row_grid, card.frame, {.row = 0, .column = column, .sticky = "nsew", .padding = {4, 0, 4, 0}});

    auto* stack = bare_layout<QVBoxLayout>(card.frame);
    card.day = with_name(label(card.frame, CARD_DAY_NAMES[column], SECONDARY_TEXT, 11, true), "day");
    card.day->setAlignment(Qt::AlignCenter);
    QLayout* day_box = pack(stack, card.day, {0, 3, 0, 0}, 0, Qt::AlignHCenter);
    card.icon = with_name(label(card.frame, "", TEXT_COLOR, 11), "icon");
    card.icon->setAccessibleName("condizioni non disponibili");
    card.icon->setFixedSize(CARD_ICON_SIDE, CARD_ICON_SIDE);
    card.icon->setScaledContents(true);
    pack(stack, card.icon, {}, 0, Qt::AlignHCenter);
    card.temperature = with_name(label(card.frame, "--° / --°", TEXT_COLOR, 11, true), "temperature");
    card.temperature->setAccessibleName(QString(UNKNOWN_IN_WORDS) + ", " + UNKNOWN_IN_WORDS);
    pack(stack, card.temperature, {}, 0, Qt::AlignHCenter);
    card.rain = with_name(label(card.frame, "Pioggia --%", SECONDARY_TEXT, 11), "rain");
    card.rain->setAccessibleName(QString("Pioggia ") + UNKNOWN_IN_WORDS);
    QLayout* rain_box = pack(stack, card.rain, {0, 0, 0, 2}, 0, Qt::AlignHCenter);
    stack->addStretch(1);

    // The card's own height is what counts for the row's: it gives up what its contents give
    // up, so that the room below them stays.
    auto contents = std::make_shared<HeightSqueeze>();
    contents->add_top_padding(day_box, 1);
    for (ThemedLabel* text : {card.day, card.temperature, card.rain})
        contents->add_minimum_height(text, text_line_height(text));
    contents->add_square_side(card.icon, SMALLEST_CARD_ICON_SIDE, true);
    contents->add_bottom_padding(rain_box, 0);
    squeeze_.add(CARD_HEIGHT, CARD_HEIGHT - contents->capacity(),
                 [frame = card.frame, contents](int height) {
                     frame->setFixedHeight(height);
                     contents->squeeze(CARD_HEIGHT - height);
                 },
                 stacked);
    return card;
}

void CurrentWeatherPanel::_update_current_weather(const nlohmann::json& current, const std::string& data_time,
                                                  const nlohmann::json& daily, const Location& location, bool night)
{
    const CurrentWeatherShown shown = current_weather_shown(current, data_time, daily, location);
    const CurrentWeatherTexts& texts = shown.texts;
    const CurrentWeatherTexts& words = shown.words;
    const std::tuple<ThemedLabel*, const std::string&, const std::string&> labels[] = {
        {sun_label_, texts.sun, words.sun},
        {location_label_, texts.location, words.location},
        {region_label_, texts.region, words.region},
        {temperature_label_, texts.temperature, words.temperature},
        {apparent_label_, texts.apparent, words.apparent},
        {condition_label_, texts.condition, words.condition},
        {strong_wind_label_, texts.strong_wind, words.strong_wind},
        {cloud_label_, texts.cloud, words.cloud},
        {humidity_label_, texts.humidity, words.humidity},
        {pressure_label_, texts.pressure, words.pressure},
        {wind_label_, texts.wind, words.wind},
        {gust_label_, texts.gust, words.gust},
        {precipitation_label_, texts.precipitation, words.precipitation},
        {snow_label_, texts.snow, words.snow},
        {visibility_label_, texts.visibility, words.visibility},
        {wind_direction_label_, texts.wind_direction, words.wind_direction},
        {data_time_label_, texts.data_time, words.data_time},
    };
    for (const auto& [target, text, said] : labels)
        set_text(target, text, said);
    setAccessibleDescription(QString::fromStdString(current_weather_description(words)));
    weather_code_ = measured_value(current, MeasurementKey::weather_code);
    describe_icon(weather_icon_label_, weather_code_);
    _show_weather_icon(night);
}

void CurrentWeatherPanel::_update_forecast(const WeatherResponse& weather)
{
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(member_or_null(weather, "daily"));
    std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> icons;
    for (std::size_t n = 0; n < cards.size() && n < forecast_cards_.size(); ++n) {
        const ForecastCard& card = forecast_cards_[n];
        set_text(card.day, cards[n].day, cards[n].day_words);
        describe_icon(card.icon, cards[n].weather_code);
        card.frame->setAccessibleDescription(QString::fromStdString(cards[n].description));
        icons.emplace_back(card.icon, [code = cards[n].weather_code] {
            return _get_forecast_icon(code, {CARD_ICON_SIDE, CARD_ICON_SIDE});
        });
        set_text(card.temperature, cards[n].temperature, cards[n].temperature_words);
        set_text(card.rain, cards[n].rain, cards[n].rain_words);
    }
    // The cards a reading does not reach keep what they showed, and so does the row's description.
    std::vector<std::string> card_descriptions;
    for (const ForecastCard& card : forecast_cards_)
        card_descriptions.push_back(card.frame->accessibleDescription().toStdString());
    forecast_row_->setAccessibleDescription(QString::fromStdString(forecast_description(card_descriptions)));
    _show_icons(std::move(icons));
}

void CurrentWeatherPanel::show_sun_line(const QString& text, const QString& words)
{
    sun_label_->setText(text);
    // Its name follows every second; screen readers speak a name's change only on what has
    // the focus, which a label never has, so the ticking is read when asked for, not told.
    sun_label_->setAccessibleName(words);
}

int CurrentWeatherPanel::icon_cuts_in_flight() const
{
    return icon_cuts_in_flight_;
}

QImage CurrentWeatherPanel::_get_forecast_icon(const nlohmann::json& weather_code, QSize size)
{
    return small_icon_image(path_to_qstring(meteo_icons_path()), weather_code, size);
}

QImage CurrentWeatherPanel::_get_weather_icon(const nlohmann::json& weather_code, QSize size, bool night)
{
    const auto& sheet = night ? meteo_icons_night_path() : meteo_icons_path();
    return large_icon_image(path_to_qstring(sheet), weather_code, size);
}

void CurrentWeatherPanel::_show_weather_icon(bool night)
{
    _show_icons({{weather_icon_label_, [weather_code = weather_code_, night] {
                      return _get_weather_icon(weather_code, {LARGE_ICON_SIDE, LARGE_ICON_SIDE}, night);
                  }}});
}

void CurrentWeatherPanel::_show_icons(std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> requests)
{
    if (requests.empty())
        return;
    std::vector<Cut> cuts;
    for (auto& [label, make] : requests) {
        icon_tickets_[label] = ++next_icon_ticket_;
        cuts.push_back({label, next_icon_ticket_, std::move(make), {}});
    }
    // Each cut reads its sheet from disk again; decoding a sheet takes several milliseconds,
    // too long for the UI thread five times over.
    try {
        start_background([alive = alive_, cuts]() mutable {
            // One batch at a time: readings in quick succession do not compete for the
            // processor, and the image reader's shared state is never used by two cuts at once.
            static std::mutex one_batch_at_a_time;
            {
                const std::lock_guard lock(one_batch_at_a_time);
                for (Cut& cut : cuts)
                    cut.image = cut.make();
            }
            // Runs on the UI thread, where the token is cleared: a panel gone by then drops it.
            post_to_ui([alive = std::move(alive), cuts = std::move(cuts)] {
                if (alive->panel)
                    alive->panel->_show_cut_icons(cuts);
            });
        });
    } catch (const std::system_error&) {
        // No thread to cut them: the labels show no picture rather than a stale one.
        for (const Cut& cut : cuts)
            cut.label->set_image({});
        return;
    }
    ++icon_cuts_in_flight_;
}

void CurrentWeatherPanel::_show_cut_icons(const std::vector<Cut>& cuts)
{
    --icon_cuts_in_flight_;
    for (const Cut& cut : cuts) {
        if (icon_tickets_[cut.label] == cut.ticket)
            cut.label->set_image(QPixmap::fromImage(cut.image));
    }
}
