#pragma once

#include "core/background_work.h"
#include "settings/settings_store.h"
#include "weather/change.h"
#include "weather/reading.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

class QTimer;

// What one tick of the clock shows: the computer's time, and once a reading has been shown
// the sun line with the place's own time, as shown and in words.
struct ClockTick {
    QString local_time;
    std::optional<QString> sun_line;
    QString sun_line_words;
};

// The monitored weather: the settings in force, the place, the last and previous readings,
// the lookup and the poll cycle with its countdown, the clock, and day and night at the
// place. It owns this state alone and tells the window what to show through its signals,
// always on the UI thread: for a new reading the panels first, then the status, then speech.
class WeatherMonitor : public QObject {
    Q_OBJECT

public:
    explicit WeatherMonitor(Settings settings, QObject* parent = nullptr);
    ~WeatherMonitor() override;

    // Looks up the place named by `city_text` (trimmed) and its weather on a background
    // thread; nothing happens for an empty text or while a lookup or poll runs.
    void _start_search(const QString& city_text);
    // Takes a found place and its first reading: the previous reading is forgotten.
    void _accept_new_location(const Location& location, const WeatherResponse& weather);
    // Shows a failed lookup or poll in the status and stops the countdown; `retry` starts it
    // again for the next poll. Day is assumed again, but nothing is recoloured.
    void _show_error(const QString& message, bool retry = false);
    // The system would start no thread for a lookup or a poll.
    void _show_thread_refused(const std::system_error& error, bool retry = false);
    // Starts the countdown of the update interval, while a place is monitored.
    void _schedule_next_poll();
    // One tick of the countdown: shows the seconds left and polls at zero. Its next tick comes
    // with the clock's, which the countdown's start puts 1000 ms after its first.
    void _update_countdown();
    // Fetches the place's weather again on a background thread, unless a request runs.
    void _poll_weather();
    // Takes a forecast answer: a new reading is shown, its changes spoken; a repeated one only
    // refreshes the status. The countdown starts again either way.
    void _process_weather(const WeatherResponse& weather, bool force_new = false);
    ChangeList _calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block) const;
    // One tick of the clock, every second; re-armed before anything else.
    void _update_clock();
    // The timer's tick: the clock's, then the countdown's when one is pending. One timer for
    // both, so that the window changes, and is drawn, once a second rather than twice.
    void _tick();
    // Once a minute: turns day or night when the place's clock has passed sunrise or sunset.
    void _check_day_night_mode();
    // Puts `chosen` in force (a new interval restarts the countdown at once) and stores it.
    // False when storing failed, which is reported on standard output.
    bool _apply_settings(const Settings& chosen);
    // Ends the poll cycle: no countdown or poll starts after this.
    void _close();

    const Settings& settings() const { return settings_; }
    const std::optional<Location>& location() const { return location_; }
    const std::optional<nlohmann::json>& current() const { return current_; }
    const std::optional<nlohmann::json>& previous_current() const { return previous_current_; }
    bool loading() const { return loading_; }
    bool running() const { return running_; }
    int next_update_seconds() const { return next_update_seconds_; }
    // Whether a tick of the countdown is pending.
    bool countdown_pending() const;
    const std::optional<std::string>& weather_timezone() const { return weather_timezone_; }
    const std::optional<std::string>& sunrise_time() const { return sunrise_time_; }
    const std::optional<std::string>& sunset_time() const { return sunset_time_; }
    bool night_mode() const { return night_mode_; }
    const QString& status_text() const { return status_text_; }

    // Where announcements go: speech output on its own thread unless a test records them.
    void set_announcer(std::function<void(std::string)> announce);

signals:
    // A lookup started (true) or ended (false).
    void searching_changed(bool searching);
    // A looked-up place was accepted; its reading follows.
    void location_accepted();
    // A new reading to show with its daily block (an empty object when it has none) and the
    // text of its time, its changes since the previous one, and whether it is night.
    void reading_shown(const WeatherResponse& weather, const nlohmann::json& daily, const std::string& data_time,
                       const ChangeList& changes, bool night);
    void status_changed(const QString& text);
    // A failed search or poll, shown as the status: told once, for assistive technology.
    void failure_shown(const QString& message);
    // A search failed: the user will type the place again.
    void search_failed();
    // The minute check turned day into night or back.
    void night_mode_changed(bool night);
    void clock_ticked(const ClockTick& tick);
    // A newly applied default city, to search for.
    void default_city_changed(const QString& city);

private:
    using Alive = AliveToken<WeatherMonitor>::Ref;
    static void _search_worker(Alive alive, std::string city);
    static void _poll_worker(Alive alive, Location place);
    void _cancel_countdown();
    void _set_status(const QString& text);

    Settings settings_;
    std::optional<Location> location_;
    std::optional<nlohmann::json> current_;
    std::optional<nlohmann::json> previous_current_;
    bool running_ = true;
    bool loading_ = false;
    int next_update_seconds_ = 0;
    std::optional<std::string> weather_timezone_;
    std::optional<std::string> sunrise_time_;
    std::optional<std::string> sunset_time_;
    bool night_mode_ = false;
    QString status_text_;
    std::function<void(std::string)> announce_;
    // What the workers hold: a late result finds no monitor once it is gone.
    AliveToken<WeatherMonitor> alive_{this};
    // The timer of the clock and the countdown, started again for every tick.
    QTimer* clock_timer_ = nullptr;
    bool countdown_pending_ = false;
};
