#pragma once

#include "toolkit/height_squeeze.h"
#include "toolkit/themed_frame.h"
#include "weather/service_client.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class ThemedLabel;

// The current weather panel: the latest reading of the monitored place, its large icon, the
// sun line and a row of four forecast cards. The icons are cut from the sprite sheets on a
// background thread and shown when done.
class CurrentWeatherPanel : public ThemedFrame {
    Q_OBJECT

public:
    explicit CurrentWeatherPanel(QWidget* parent);
    ~CurrentWeatherPanel() override;

    // The icons are cut on background threads (see _show_icons), so these touch no state.
    static QImage _get_forecast_icon(const nlohmann::json& weather_code, QSize size = {55, 55});
    static QImage _get_weather_icon(const nlohmann::json& weather_code, QSize size = {120, 120}, bool night = false);

    // Shows the reading's `current` block, with its data-time text, the first day of its
    // `daily` block and the monitored place; the large icon is cut from the night sheet when
    // `night` is set.
    void _update_current_weather(const nlohmann::json& current, const std::string& data_time,
                                 const nlohmann::json& daily, const Location& location, bool night);
    // Fills the cards that the reading's daily forecast reaches; the others keep what they show.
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
    // Lays out the panel's labels as they read before the first reading, and the four cards.
    void _build_current_weather();
    // One forecast card, left to right.
    struct ForecastCard {
        ThemedFrame* frame = nullptr;
        ThemedLabel* day = nullptr;
        ThemedLabel* icon = nullptr;
        ThemedLabel* temperature = nullptr;
        ThemedLabel* rain = nullptr;
    };

    // A token the icon cutters hold: cleared when the panel goes, so a late result is dropped.
    struct Alive {
        CurrentWeatherPanel* panel;
    };

    // An icon cut on a background thread for a label, and the request it answers.
    struct Cut {
        ThemedLabel* label;
        quint64 ticket;
        std::function<QImage()> make;
        QImage image;
    };

    // A metric row of the panel's grid: its name on the left, its value label, returned, on the right.
    ThemedLabel* _metric(QGridLayout* layout, int row, int column, const QString& name, const QString& value,
                         const char* object_name);
    // The first card's height counts for the row's; the others stand beside it.
    ForecastCard _build_card(QWidget* row, QGridLayout* row_grid, int column, bool stacked);
    // Cuts each label's icon on a background thread and shows it when done; a label shows
    // the answer to its latest request only, so a slow earlier cut never wins.
    void _show_icons(std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> requests);
    void _show_cut_icons(const std::vector<Cut>& cuts);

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
    ThemedLabel* sun_label_ = nullptr;
    ThemedLabel* data_time_label_ = nullptr;
    // The row of cards: one stop of the Tab key for the whole forecast.
    ThemedFrame* forecast_row_ = nullptr;
    HeightSqueeze squeeze_;
    std::array<ForecastCard, 4> forecast_cards_;

    // The weather code of the last reading shown; null before the first.
    nlohmann::json weather_code_;
    std::shared_ptr<Alive> alive_;
    std::map<const ThemedLabel*, quint64> icon_tickets_;
    quint64 next_icon_ticket_ = 0;
    int icon_cuts_in_flight_ = 0;
};
