#pragma once

#include "panels/icon_cutter.h"
#include "toolkit/height_squeeze.h"
#include "toolkit/themed_frame.h"
#include "weather/reading.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <nlohmann/json.hpp>

#include <string>

class ForecastRow;
class QGridLayout;
class ThemedLabel;
class TickingLabel;

// The current weather panel: the latest reading of the monitored place, its large icon, the
// sun line and the row of forecast cards.
class CurrentWeatherPanel : public ThemedFrame {
    Q_OBJECT

public:
    explicit CurrentWeatherPanel(QWidget* parent);

    // The large icon, cut on a background thread, so it touches no state.
    static QImage _get_weather_icon(const nlohmann::json& weather_code, QSize size = {120, 120}, bool night = false);

    // Shows the reading's `current` block, with its data-time text, the first day of its
    // `daily` block and the monitored place; the large icon is cut from the night sheet when
    // `night` is set.
    void _update_current_weather(const nlohmann::json& current, const std::string& data_time,
                                 const nlohmann::json& daily, const Location& location, bool night);
    // Fills the forecast cards that the reading's daily forecast reaches.
    void _update_forecast(const WeatherResponse& weather);
    // The sun line as the clock rewrites it.
    void show_sun_line(const QString& text, const QString& words);
    // Gives up `lacking` units of height where the window is lower than the layout was drawn for.
    void squeeze(int lacking);
    // Cuts the large icon of the last reading shown again (no picture before the first), from
    // the night sheet when `night` is set.
    void _show_weather_icon(bool night);
    // Batches of icon cuts not yet shown.
    int icon_cuts_in_flight() const;

private:
    // Lays out the panel's labels as they read before the first reading, and the forecast row.
    void _build_current_weather();
    // A metric row of the panel's grid: its name on the left, its value label, returned, on the right.
    ThemedLabel* _metric(QGridLayout* layout, int row, int column, const QString& name, const QString& value,
                         const char* object_name);

    ThemedLabel* location_label_ = nullptr;
    ThemedLabel* region_label_ = nullptr;
    ThemedLabel* temperature_label_ = nullptr;
    ThemedLabel* condition_label_ = nullptr;
    ThemedLabel* apparent_label_ = nullptr;
    ThemedLabel* cloud_label_ = nullptr;
    ThemedLabel* strong_wind_label_ = nullptr;
    ThemedLabel* weather_icon_label_ = nullptr;
    ThemedLabel* humidity_label_ = nullptr;
    ThemedLabel* pressure_label_ = nullptr;
    ThemedLabel* wind_label_ = nullptr;
    ThemedLabel* gust_label_ = nullptr;
    ThemedLabel* precipitation_label_ = nullptr;
    ThemedLabel* snow_label_ = nullptr;
    ThemedLabel* visibility_label_ = nullptr;
    ThemedLabel* wind_direction_label_ = nullptr;
    TickingLabel* sun_label_ = nullptr;
    ThemedLabel* data_time_label_ = nullptr;
    ForecastRow* forecast_row_ = nullptr;
    HeightSqueeze squeeze_;

    // The weather code of the last reading shown; null before the first.
    nlohmann::json weather_code_;
    IconCutter icons_;
};
