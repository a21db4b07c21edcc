/*
 * Builds the current weather panel once, as a grid of labels that start out as unknown, and
 * refills them from each reading. While building, the code registers with squeeze_ how far
 * paddings, text heights and the large icon may give way, and squeeze later hands the lacking
 * height to it. _update_current_weather sets each label's shown text together with its spoken
 * words and then the icon; the forecast row and the sun line have entry points of their own. The
 * constructor does the building, so the label pointers are set before an update can reach them.
 */
#include "panels/current_weather_panel.h"

#include "core/palette.h"
#include "core/paths.h"
#include "monitor/current_weather_text.h"
#include "monitor/panel_descriptions.h"
#include "panels/forecast_row.h"
#include "panels/label_text.h"
#include "panels/main_panel.h"
#include "panels/weather_icons.h"
#include "toolkit/fitting_label.h"
#include "toolkit/height_squeeze.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"
#include "toolkit/ticking_label.h"
#include "weather/measurement_value.h"
#include "weather/vocabulary.h"

#include <QGridLayout>


namespace {

// Both the full side of the label and the size at which the picture is cut; the two have to agree
// for the icon to be drawn unscaled at full height.
constexpr int LARGE_ICON_SIDE = 120;
// The least the icons are drawn at where the window lacks height.
constexpr int SMALLEST_LARGE_ICON_SIDE = 72;
constexpr int METRIC_GAP = 8;
// The condition starts at size 18 and may go down to 12, a measure's value starts at 13 and may go
// down to 11.
constexpr int SMALLEST_CONDITION_SIZE = 12;
constexpr int SMALLEST_VALUE_SIZE = 11;
// Left and right of the sun line.
constexpr int SUN_LINE_PADDING = 22;

}  // namespace

CurrentWeatherPanel::CurrentWeatherPanel(QWidget* parent)
    : ThemedFrame(parent, PANEL_COLOR, MAIN_PANEL_CORNER_RADIUS, MAIN_PANEL_BORDER_WIDTH, BORDER_COLOR)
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
    // Equal stretch shares the spare width evenly between the two columns.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // Row 11 holds the sun line. Its stretch makes it take the height that rows without stretch
    // leave over.
    layout->setRowStretch(11, 1);

    auto* title = panel_label(this, "METEO ATTUALE", TEXT_COLOR, 17, true);
    QLayout* title_box = grid(layout, title, {.row = 0, .column = 0, .sticky = "w", .padding = {22, 8, 22, 1}});
    // The numbers given to squeeze_ are the least a measure may shrink to: the padding above the
    // title goes from 8 to 2, the one below from 1 to 0, and the title keeps the height of one
    // text line.
    squeeze_.add_top_padding(title_box, 2);
    squeeze_.add_minimum_height(title, text_line_height(title));
    squeeze_.add_bottom_padding(title_box, 0);
    weather_icon_label_ = with_name(panel_label(this, "", TEXT_COLOR, 11), "weather_icon_label");
    weather_icon_label_->setAccessibleName("condizioni non disponibili");
    weather_icon_label_->setFixedSize(LARGE_ICON_SIDE, LARGE_ICON_SIDE);
    // The picture is cut at 120 and scaled to whatever side the label has, so squeezing the label
    // down to 72 needs no new cut.
    weather_icon_label_->setScaledContents(true);
    // The icon is pinned to the corner and has no grid cell, so the rows beside it do not grow for
    // its height.
    pin_top_right(weather_icon_label_, 18, 1);
    location_label_ = with_name(panel_label(this, "Località non selezionata", TEXT_COLOR, 20, true), "location_label");
    grid(layout, location_label_, {.row = 1, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(location_label_, text_line_height(location_label_));
    region_label_ = with_name(panel_label(this, "Provincia/Regione: --  •  Paese: --", SECONDARY_TEXT, 14), "region_label");
    grid(layout, region_label_, {.row = 2, .column = 0, .column_span = 2, .sticky = "w", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(region_label_, text_line_height(region_label_));
    temperature_label_ = with_name(panel_label(this, "--.-°C", TEXT_COLOR, 42, true), "temperature_label");
    // Two label heights: room under the condition for the strong-wind badge.
    temperature_label_->setMinimumHeight(2 * LABEL_MIN_HEIGHT);
    // Only the padding above gives way, from 4 to 0. The label's minimum height is left out of the
    // squeeze, since the badge needs that room.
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
    // Filling the column gives the label all of its width to fit the text in, while the alignment
    // set above keeps the text at the right edge.
    grid(layout, condition_label_, {.row = 3, .column = 1, .sticky = "ew", .padding = {22, 4, 22, 0}});
    strong_wind_label_ = with_name(panel_label(this, "", "#D14A4A", 11, true), "strong_wind_label");
    // Sized for its one text, so that it keeps its corner whether it shows it or not.
    strong_wind_label_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The size hint measures the text the label holds, so the text must be set before the size is
    // fixed and can be cleared only afterwards.
    strong_wind_label_->setText("VENTO FORTE");
    strong_wind_label_->setFixedSize(strong_wind_label_->sizeHint().expandedTo(strong_wind_label_->minimumSize()));
    strong_wind_label_->clear();
    // Just below the condition, wherever the rows above it put it: 140 from the top in the
    // window's full height. The row below keeps its height for it.
    pin_below(strong_wind_label_, 24, condition_label_, 1);
    apparent_label_ = with_name(panel_label(this, "Percepita --.-°C", SECONDARY_TEXT, 13), "apparent_label");
    squeeze_.add_bottom_padding(
        grid(layout, apparent_label_, {.row = 4, .column = 0, .sticky = "w", .padding = {22, 0, 22, 2}}), 0);
    cloud_label_ = with_name(panel_label(this, "Nuvolosità -- %", SECONDARY_TEXT, 13), "cloud_label");
    // The last argument keeps this padding out of the count. The label shares row 4 with the
    // apparent temperature, and taking 2 from both sides of the row frees 2 of height, not 4.
    squeeze_.add_bottom_padding(
        grid(layout, cloud_label_, {.row = 4, .column = 1, .sticky = "e", .padding = {22, 0, 22, 2}}), 0, false);
    auto* separator = new ThemedFrame(this, BORDER_COLOR);
    separator->setFixedHeight(1);
    QLayout* separator_box =
        grid(layout, separator, {.row = 5, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 1, 22, 1}});
    // The line itself keeps its height of 1; only the space of 1 on either side can go.
    squeeze_.add_top_padding(separator_box, 0);
    squeeze_.add_bottom_padding(separator_box, 0);

    // Rows 6 to 9 hold two measures each. Only the cell in column 0 counts for the squeeze, so a
    // row with nothing but a right cell would free height that is never counted.
    humidity_label_ = _metric(layout, 6, 0, "Umidità", "-- %", "humidity_label");
    pressure_label_ = _metric(layout, 6, 1, "Pressione", "-- hPa", "pressure_label");
    wind_label_ = _metric(layout, 7, 0, "Vento", "-- km/h", "wind_label");
    gust_label_ = _metric(layout, 7, 1, "Raffiche", "-- km/h", "gust_label");
    precipitation_label_ = _metric(layout, 8, 0, "Precipitazioni", "-- mm", "precipitation_label");
    snow_label_ = _metric(layout, 8, 1, "Neve", "-- cm", "snow_label");
    visibility_label_ = _metric(layout, 9, 0, "Visibilità", "-- km", "visibility_label");
    wind_direction_label_ = _metric(layout, 9, 1, "Direzione vento", "--", "wind_direction_label");

    forecast_row_ = new ForecastRow(this, squeeze_);
    QLayout* forecast_box = grid(
        layout, forecast_row_, {.row = 10, .column = 0, .column_span = 2, .sticky = "ew", .padding = {22, 8, 22, 10}});
    // The space above the forecast may go from 8 to 3 and the one below from 10 to 4, so up to 11
    // of height can come from here.
    squeeze_.add_top_padding(forecast_box, 3);
    squeeze_.add_bottom_padding(forecast_box, 4);

    sun_label_ = with_name(new TickingLabel(this, "Il sole sorge alle ore --:--:-- e tramonta alle ore --:--:--",
                                            TEXT_COLOR, themed_font(12)),
                           "sun_label");
    // A long place name takes a second line in the spare height around it.
    sun_label_->setWordWrap(true);
    grid(layout, sun_label_,
         {.row = 11, .column = 0, .column_span = 2, .sticky = "ew", .padding = {SUN_LINE_PADDING, 0, SUN_LINE_PADDING, 0}});
    // The 44 is the padding left and right of the line in its grid cell. Both come from the same
    // constant, so that a change to one cannot leave the other behind.
    sun_label_->span_frame(2 * SUN_LINE_PADDING);
    // One line is the least here: the second line of a long place name is not guaranteed when the
    // window lacks height.
    squeeze_.add_minimum_height(sun_label_, text_line_height(sun_label_));
    data_time_label_ = with_name(panel_label(this, "Orario del dato: --/--/---- alle --:--", SECONDARY_TEXT, 11), "data_time_label");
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
    // Comes after the last label is built, because it uses each pointer. The place and the
    // condition are not in the list, as their first texts are already words, and the badge is
    // empty at the start.
    for (const auto& [target, words] : initial_words)
        target->setAccessibleName(QString::fromStdString(words));
}

void CurrentWeatherPanel::squeeze(int lacking)
{
    // squeeze_ knows only what was registered while building, so a widget added to the panel
    // without such an entry keeps its full size.
    squeeze_.squeeze(lacking);
}

// Builds one cell with the name at the left and the value at the right, and returns the value
// label, which carries the object name. The frame and the name label are not kept: their Qt
// parents own them, and later readings do not change them.
ThemedLabel* CurrentWeatherPanel::_metric(QGridLayout* layout, int row, int column, const QString& name,
                                          const QString& value, const char* object_name)
{
    auto* frame = new ThemedFrame(this);
    QLayout* box = grid(layout, frame, {.row = row, .column = column, .sticky = "ew", .padding = {22, 1, 22, 1}});
    // The left column's measures count for the row's height; the right one's stand beside them.
    const bool stacked = column == 0;
    auto* cells = bare_layout<QGridLayout>(frame);
    // The value's column takes the spare width, so the name keeps its natural width and the value
    // has the rest to fit in.
    cells->setColumnStretch(1, 1);
    auto* name_label = panel_label(frame, name, SECONDARY_TEXT, 13);
    grid(cells, name_label, {.row = 0, .column = 0, .sticky = "w"});
    // Where the row is too narrow for a long value (the wind direction in a wide font), it is
    // drawn smaller, then cut short, rather than run past the panel's edge.
    auto* value_label =
        with_name(new FittingLabel(frame, value, TEXT_COLOR, themed_font(13, true), SMALLEST_VALUE_SIZE), object_name);
    set_text(value_label, value.toStdString());
    // A small gap keeps a long value apart from its name.
    grid(cells, value_label, {.row = 0, .column = 1, .sticky = "e", .padding = {METRIC_GAP, 0, 0, 0}});
    // Each cell can lose 1 above and 1 below. Counted for the left column alone, that makes 2 a
    // row and 8 for the four rows; counting both columns would claim 16.
    squeeze_.add_top_padding(box, 0, stacked);
    squeeze_.add_bottom_padding(box, 0, stacked);
    // Both labels get the line height of the bold value as their least, so the name does not end
    // up lower than the value beside it. The value's own entry is not counted, since it adds no
    // height to the row.
    squeeze_.add_minimum_height(name_label, text_line_height(value_label), stacked);
    squeeze_.add_minimum_height(value_label, text_line_height(value_label), false);
    return value_label;
}

void CurrentWeatherPanel::_update_current_weather(const nlohmann::json& current, const std::string& data_time,
                                                  const nlohmann::json& daily, const Location& location, bool night)
{
    // The two references below and the list of labels point into this object, so it has to live
    // until the description has been set.
    const CurrentWeatherShown shown = current_weather_shown(current, data_time, daily, location);
    const CurrentWeatherTexts& texts = shown.texts;
    const CurrentWeatherTexts& words = shown.words;
    // Set apart from the list below, because this label takes its text through show_text rather
    // than set_text.
    show_sun_line(QString::fromStdString(texts.sun), QString::fromStdString(words.sun));
    const std::tuple<ThemedLabel*, const std::string&, const std::string&> labels[] = {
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
    // Each listed label is set on every reading, whether its value changed or not, so no text of
    // an earlier place stays behind.
    for (const auto& [target, text, said] : labels)
        set_text(target, text, said);
    // Made from the words rather than the shown texts, because it is read aloud.
    setAccessibleDescription(QString::fromStdString(current_weather_description(words)));
    // Stored first, because _show_weather_icon takes the code from this member and not from an
    // argument.
    weather_code_ = measured_value(current, MeasurementKey::weather_code);
    describe_icon(weather_icon_label_, weather_code_);
    _show_weather_icon(night);
}

void CurrentWeatherPanel::_update_forecast(const WeatherResponse& weather)
{
    // Separate from _update_current_weather, which leaves the forecast row as it is; a new reading
    // needs both calls to refresh the whole panel.
    forecast_row_->show_forecast(weather);
}

void CurrentWeatherPanel::show_sun_line(const QString& text, const QString& words)
{
    sun_label_->show_text(text);
    // Its name follows every second; screen readers speak a name's change only on what has
    // the focus, which a label never has, so the ticking is read when asked for, not told.
    sun_label_->setAccessibleName(words);
}

int CurrentWeatherPanel::icon_cuts_in_flight() const
{
    // Zero only when neither the large icon nor the forecast row has a cut under way.
    return icons_.in_flight() + forecast_row_->icon_cuts_in_flight();
}

QImage CurrentWeatherPanel::_get_weather_icon(const nlohmann::json& weather_code, QSize size, bool night)
{
    // Day and night differ only in the sheet; the weather code and the size are passed on
    // unchanged.
    const auto& sheet = night ? meteo_icons_night_path() : meteo_icons_path();
    return large_icon_image(path_to_qstring(sheet), weather_code, size);
}

void CurrentWeatherPanel::_show_weather_icon(bool night)
{
    // The function captures copies of the code and of night, and no pointer to the panel. A
    // reading that replaces weather_code_ meanwhile therefore cannot change what is being cut.
    icons_.show({{weather_icon_label_, [weather_code = weather_code_, night] {
                      return _get_weather_icon(weather_code, {LARGE_ICON_SIDE, LARGE_ICON_SIDE}, night);
                  }}});
}
