#pragma once

#include "weather/change.h"
#include "weather/service_client.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CurrentWeatherPanel;
class FooterPanel;
class HeaderPanel;
class QDialog;
class QTimer;
class ThemedComboBox;
class ThemedEntry;
class VariationsPanel;

inline constexpr const char* APP_TITLE = "Brivola";
inline constexpr const char* APP_VERSION = "vers. 0.4.4 beta";

// The window's height in logical pixels at a display scaling factor: 745 at 1.0, 700 at 1.5.
int window_height_for_scale(double scale);

// The main window: it owns the four panels and all run-time state, and tells the panels what
// to show. Everything here runs on the UI thread except the two worker bodies, which only
// post their outcome back.
class Brivola : public QMainWindow {
    Q_OBJECT

public:
    Brivola();
    ~Brivola() override;

    void _apply_night_mode(bool night);
    void _check_day_night_mode();
    void _update_clock();
    void _build_main_area();
    void _start_search();
    void _accept_new_location(const Location& location, const WeatherResponse& weather);
    void _update_countdown();
    void _schedule_next_poll();
    void _poll_weather();
    void _process_weather(const WeatherResponse& weather, bool force_new = false);
    ChangeList _calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block) const;
    void _update_location_info();
    void _open_settings();
    void _apply_settings();
    void _show_error(const QString& message, bool retry = false);
    void _close();

    // Settings of the running program.
    std::string default_city;
    std::string interface_language;
    int update_interval_seconds = 30;
    std::string voice_gender;

    // Run-time state.
    std::optional<Location> location;
    std::optional<nlohmann::json> current;
    std::optional<nlohmann::json> previous_current;
    bool running = true;
    bool loading = false;
    QTimer* countdown_after_id = nullptr;
    int next_update_seconds = 0;
    std::optional<std::string> weather_timezone;
    std::optional<std::string> sunrise_time;
    std::optional<std::string> sunset_time;
    bool night_mode = false;

    // Hands an announcement to speech output on its own thread; tests put a recorder here.
    std::function<void(std::string)> announce;

    // The settings dialog while it is open, and the values edited in it.
    QPointer<QDialog> settings_window;
    ThemedEntry* settings_city_entry = nullptr;
    std::string settings_language;
    ThemedComboBox* settings_update_combo = nullptr;
    std::string settings_voice;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A token the workers hold: cleared when the window goes, so a late result is dropped.
    struct Alive {
        Brivola* window;
    };

    static void _search_worker(std::shared_ptr<Alive> alive, std::string city);
    static void _poll_worker(std::shared_ptr<Alive> alive, Location place);
    // Runs `action` on the UI thread if the window still exists by then.
    static void _post(const std::shared_ptr<Alive>& alive, std::function<void(Brivola&)> action);
    // A precise single-shot timer of the window's that runs `action` each time it times out;
    // it can be started again, and dies with the window.
    QTimer* _one_shot_timer(std::function<void()> action);
    // Calls `action` once after `milliseconds`, on a timer made for it.
    void _after(int milliseconds, std::function<void()> action);
    // Stops the pending tick of the countdown, if any.
    void _cancel_countdown();
    void _set_status(const QString& text);
    void _set_search_idle();

    std::shared_ptr<Alive> alive_;
    // The clock's and the countdown's timers, started again for every tick.
    QTimer* clock_timer_ = nullptr;
    QTimer* countdown_timer_ = nullptr;
    HeaderPanel* header_ = nullptr;
    CurrentWeatherPanel* current_panel_ = nullptr;
    VariationsPanel* variations_panel_ = nullptr;
    FooterPanel* footer_ = nullptr;
    // The status panel's text, which the countdown rewrites.
    QString status_text_;
};
