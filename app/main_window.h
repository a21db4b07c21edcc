#pragma once

#include "monitor/weather_monitor.h"
#include "weather/change.h"
#include "weather/service_client.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SettingsDialog;
class ThemedButton;
class ThemedEntry;
class ThemedFrame;
class ThemedLabel;

inline constexpr const char* APP_TITLE = "Brivola";
inline constexpr const char* APP_VERSION = "vers. 0.4.4 beta";

// The window's height in logical pixels at a display scaling factor: 745 at 1.0, 700 at 1.5.
int window_height_for_scale(double scale);

// The main window: it owns every widget and all run-time state. Everything here runs on the
// UI thread except the two worker bodies, which only post their outcome back.
class Brivola : public QMainWindow {
    Q_OBJECT

public:
    Brivola();
    ~Brivola() override;

    // The icons are cut on background threads (see _show_icons), so these touch no state.
    static QImage _get_forecast_icon(const nlohmann::json& weather_code, QSize size = {55, 55});
    static QImage _get_weather_icon(const nlohmann::json& weather_code, QSize size = {120, 120}, bool night = false);
    void _apply_night_mode(bool night);
    void _build_header();
    void _build_main_area();
    void _build_current_weather(ThemedFrame* parent);
    ThemedLabel* _metric(ThemedFrame* parent, int row, int column, const QString& name, const QString& value);
    void _build_last_variation(ThemedFrame* parent);
    void _build_footer();
    void _update_forecast(const WeatherResponse& weather);
    void _update_current_weather(const nlohmann::json& current, const nlohmann::json& units,
                                 const std::string& data_time, const nlohmann::json& daily);
    void _update_location_info();
    void _update_variations(const ChangeList& changes, const nlohmann::json& units, const std::string& data_time);
    std::pair<std::string, std::string> _format_display_values(const std::string& key, const nlohmann::json& old_value,
                                                               const nlohmann::json& new_value,
                                                               const nlohmann::json& units) const;
    void _open_settings();
    // Puts the values applied in the settings dialog into effect and stores them; the dialog
    // closes once they are stored.
    void _apply_settings(const Settings& chosen);
    void _close();

    // The monitored weather and its state, which the window shows.
    WeatherMonitor& monitor() { return *monitor_; }

    // Batches of icon cuts not yet shown.
    int icon_cuts_in_flight = 0;

    // Widgets that other parts of the window reach by name.
    ThemedLabel* clock_label = nullptr;
    ThemedEntry* city_entry = nullptr;
    ThemedButton* search_button = nullptr;
    ThemedLabel* location_info_label = nullptr;
    ThemedLabel* status_label = nullptr;
    ThemedFrame* main = nullptr;

    // The current weather panel.
    ThemedLabel* location_label = nullptr;
    ThemedLabel* region_label = nullptr;
    ThemedLabel* temperature_label = nullptr;
    ThemedLabel* condition_label = nullptr;
    ThemedLabel* apparent_label = nullptr;
    ThemedLabel* cloud_label = nullptr;
    ThemedLabel* strong_wind_label = nullptr;
    ThemedLabel* weather_icon_label = nullptr;
    ThemedLabel* humidity_label = nullptr;
    ThemedLabel* pressure_label = nullptr;
    ThemedLabel* wind_label = nullptr;
    ThemedLabel* gust_label = nullptr;
    ThemedLabel* precipitation_label = nullptr;
    ThemedLabel* snow_label = nullptr;
    ThemedLabel* visibility_label = nullptr;
    ThemedLabel* wind_direction_label = nullptr;
    ThemedLabel* sun_label = nullptr;
    ThemedLabel* data_time_label = nullptr;

    // The forecast cards, left to right.
    struct ForecastCard {
        ThemedFrame* frame = nullptr;
        ThemedLabel* day = nullptr;
        ThemedLabel* icon = nullptr;
        ThemedLabel* temperature = nullptr;
        ThemedLabel* rain = nullptr;
    };
    std::array<ForecastCard, 4> forecast_cards;

    // The variations panel: each measurement's row, by key.
    struct VariationRow {
        ThemedLabel* value = nullptr;
        ThemedLabel* arrow = nullptr;
    };
    ThemedLabel* variation_time_label = nullptr;
    ThemedFrame* variation_container = nullptr;
    std::map<std::string, VariationRow> variation_rows;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A token the icon cuts hold: cleared when the window goes, so a late result is dropped.
    struct Alive {
        Brivola* window;
    };

    // Runs `action` on the UI thread if the window still exists by then.
    static void _post(const std::shared_ptr<Alive>& alive, std::function<void(Brivola&)> action);
    // Ties what the monitor tells to the panels that show it.
    void _connect_monitor();
    // A new reading in every panel, recoloured for day or night.
    void _show_reading(const WeatherResponse& weather, const ChangeList& changes, bool night);
    void _show_clock(const ClockTick& tick);
    // Puts `city` in the search box and searches for it a moment later.
    void _search_soon(const QString& city);
    // Cuts each label's icon on a background thread and shows it when done; a label shows
    // the answer to its latest request only, so a slow earlier cut never wins.
    void _show_icons(std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> requests);
    // The large icon of a weather code in the current panel, from the sheet of the present mode.
    void _show_weather_icon(const nlohmann::json& weather_code);
    void _set_searching(bool searching);

    WeatherMonitor* monitor_;
    std::shared_ptr<Alive> alive_;
    // The settings dialog while it is open.
    QPointer<SettingsDialog> settings_window;
    std::map<const ThemedLabel*, quint64> icon_tickets_;
    quint64 next_icon_ticket_ = 0;
};
