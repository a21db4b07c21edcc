/*
 * Runs the lookups and polls for one place and keeps its last reading. A worker thread fetches the
 * data and posts the result back through the alive token; _process_weather then compares it with
 * the stored reading, emits the signals and restarts the countdown. The flag loading_ is shared by
 * lookups and polls: it is set before a thread is started and cleared by _process_weather or
 * _show_error, so the two never overlap. Clock and countdown share one timer, and a poll starts
 * when the count reaches zero.
 */
#include "monitor/weather_monitor.h"

#include "core/background_work.h"
#include "core/clock.h"
#include "core/json_member.h"
#include "core/precise_timer.h"
#include "monitor/current_weather_text.h"
#include "monitor/location_text.h"
#include "monitor/readings.h"
#include "monitor/status_text.h"
#include "speech/announcement.h"
#include "speech/speak.h"
#include "weather/service_client.h"

#include <QTimer>

#include <iostream>
#include <system_error>

WeatherMonitor::WeatherMonitor(Settings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      status_text_(INITIAL_STATUS_TEXT),
      announce_([](std::string text) { speak_in_background(std::move(text)); })
{
    // The timer fires once per start, so the clock goes on only because _update_clock starts it
    // again on each tick.
    clock_timer_ = precise_one_shot_timer(this, [this] { _tick(); });
}

WeatherMonitor::~WeatherMonitor() = default;

void WeatherMonitor::set_announcer(std::function<void(std::string)> announce)
{
    announce_ = std::move(announce);
}

void WeatherMonitor::_set_status(const QString& text)
{
    // Stored before the signal, so that a slot asking for status_text() gets the new text.
    // _update_countdown also builds its next text from this field.
    status_text_ = text;
    emit status_changed(text);
}

void WeatherMonitor::_close()
{
    // Nothing sets this back to true. The clock does not look at it and goes on ticking, and a
    // request already under way still delivers its result.
    running_ = false;
}

// The lookup.

void WeatherMonitor::_start_search(const QString& city_text)
{
    const std::string city = city_text.trimmed().toStdString();
    if (city.empty() || loading_)
        return;
    // Set before the thread starts. The countdown is not stopped by a lookup, and if it reaches
    // zero meanwhile, _poll_weather turns back at this flag.
    loading_ = true;
    emit searching_changed(true);
    _set_status("Ricerca località in corso...");
    try {
        // The worker is static and gets copies, so it reads no member from its own thread; state
        // changes only in the functions it posts.
        start_background([alive = alive_.ref(), city] { _search_worker(alive, city); });
    } catch (const std::system_error& error) {
        // No worker will report back in this case. Without the reset in _show_error, loading_
        // would stay true and block later lookups and polls.
        _show_thread_refused(error);
    }
}

void WeatherMonitor::_search_worker(Alive alive, std::string city)
{
    QString message;
    try {
        Location found = find_location(city);
        WeatherResponse weather =
            read_weather(location_coordinate(found, "latitude"), location_coordinate(found, "longitude"));
        // A place whose weather cannot be shown is not taken: the place monitored so far stays.
        if (const auto reason = unprocessable_reason(weather)) {
            alive.post([message = QString::fromStdString(*reason)](WeatherMonitor& monitor) {
                monitor._show_error(message);
            });
            return;
        }
        alive.post([found = std::move(found), weather = std::move(weather)](WeatherMonitor& monitor) {
            monitor._accept_new_location(found, weather);
        });
        return;
    } catch (const std::exception& error) {
        message = failure_status_line(error);
    }
    alive.post([message](WeatherMonitor& monitor) { monitor._show_error(message); });
}

void WeatherMonitor::_accept_new_location(const Location& found, const WeatherResponse& weather)
{
    // Set before _process_weather, which ends in _schedule_next_poll, and that does nothing
    // without a place.
    location_ = found;
    emit location_accepted();
    // Without a previous reading the change list stays empty. Otherwise the values of two
    // different places would be compared and the differences spoken.
    previous_current_.reset();
    // Processing clears `loading` itself; clearing it again here would also clear it for a
    // poll that an interval of 0 has started meanwhile.
    _process_weather(weather, true);
    emit searching_changed(false);
}

void WeatherMonitor::_show_thread_refused(const std::system_error& error, bool retry)
{
    // The system's own text, in English, is for diagnosis, not for the window.
    std::cout << "thread: " << error.what() << std::endl;
    _show_error(THREAD_REFUSED_LINE, retry);
}

void WeatherMonitor::_show_error(const QString& message, bool retry)
{
    // The fields are settled before the signals go out, so a slot that reads the monitor finds no
    // request running and no countdown pending.
    loading_ = false;
    night_mode_ = false;
    _cancel_countdown();
    next_update_seconds_ = 0;
    emit searching_changed(false);
    _set_status(message);
    emit failure_shown(message);
    if (retry)
        _schedule_next_poll();
    else
        emit search_failed();
}

// The poll cycle.

void WeatherMonitor::_schedule_next_poll()
{
    if (!running_ || !location_)
        return;
    next_update_seconds_ = settings_.update_interval;
    // The clock ticks now too, as it would before the countdown's tick: its timer is the
    // countdown's from here on.
    _update_clock();
    _update_countdown();
}

void WeatherMonitor::_update_countdown()
{
    // Called by the clock's tick or directly: either way one tick at most is pending afterwards.
    _cancel_countdown();
    if (!running_ || !location_)
        return;
    // A one-line text (a lookup in progress, an error) is left alone: the count goes on unseen.
    _set_status(with_countdown_line(status_text_, next_update_seconds_));
    // With an interval of 60 the first call shows 60 and leaves 59 for the next tick; the 60th
    // tick shows 0 and polls. An interval of 0 polls within the first call.
    if (next_update_seconds_ > 0) {
        --next_update_seconds_;
        countdown_pending_ = true;
    } else {
        // No tick is pending from here on. The result of the poll, good or bad, starts the count
        // again.
        _poll_weather();
    }
}

bool WeatherMonitor::countdown_pending() const
{
    return countdown_pending_;
}

void WeatherMonitor::_cancel_countdown()
{
    countdown_pending_ = false;
}

void WeatherMonitor::_poll_weather()
{
    if (!running_ || !location_ || loading_)
        return;
    loading_ = true;
    try {
        // The place is copied, so the worker does not depend on location_ while it runs.
        start_background([alive = alive_.ref(), place = *location_] { _poll_worker(alive, place); });
    } catch (const std::system_error& error) {
        // Retries, unlike a refused lookup: the place is still monitored and its next poll must be
        // scheduled.
        _show_thread_refused(error, true);
    }
}

void WeatherMonitor::_poll_worker(Alive alive, Location place)
{
    QString message;
    try {
        WeatherResponse weather =
            read_weather(location_coordinate(place, "latitude"), location_coordinate(place, "longitude"));
        alive.post([weather = std::move(weather)](WeatherMonitor& monitor) { monitor._process_weather(weather); });
        return;
    } catch (const std::exception& error) {
        message = failure_status_line(error);
    }
    alive.post([message](WeatherMonitor& monitor) { monitor._show_error(message, true); });
}

// Readings.

void WeatherMonitor::_process_weather(const WeatherResponse& weather, bool force_new)
{
    // A response that cannot be read leaves both readings and every panel as they are; the
    // countdown restarts so the next poll tries again.
    if (const auto reason = unprocessable_reason(weather)) {
        const QString message = QString::fromStdString(*reason);
        _set_status(message);
        emit failure_shown(message);
        loading_ = false;
        _schedule_next_poll();
        return;
    }
    // Relies on the check above, because operator[] on a const json requires the key to exist.
    const nlohmann::json& current_block = weather["current"];

    const nlohmann::json& zone = member_or_null(weather, "timezone");
    // A response without a zone clears the earlier one. The sun line and the minute check then
    // pause until a later response names a zone.
    weather_timezone_ = zone.is_string() ? std::optional(zone.get<std::string>()) : std::nullopt;
    const nlohmann::json& daily_block = member_or_null(weather, "daily");
    const nlohmann::json daily = daily_block.is_object() ? daily_block : nlohmann::json::object();
    // When day or night cannot be told, the mode in force stays.
    if (const auto night = night_at_place(daily, weather_timezone_.value_or(""), clock_now().utc_now()))
        night_mode_ = *night;

    const std::string data_time = *data_time_text(current_block);
    // Holds the time of this check as well as that of the data, so the status moves on even when
    // the reading is a repeated one.
    const QString status = status_lines(QString::fromStdString(check_time_text(clock_now().local_now())),
                                        QString::fromStdString(data_time));

    if (is_new_reading(current_ ? &*current_ : nullptr, previous_current_ ? &*previous_current_ : nullptr, force_new,
                       current_block)) {
        // previous_current_ still holds the last shown reading here, so the list has to be made
        // before the assignment further down.
        const ChangeList changes =
            previous_current_ ? _calculate_changes(*previous_current_, current_block) : ChangeList{};
        current_ = current_block;
        const SunTimes sun = first_sun_times(daily);
        sunrise_time_ = sun.sunrise;
        sunset_time_ = sun.sunset;
        emit reading_shown(weather, daily, data_time, changes, night_mode_);
        _set_status(status);
        // From here both fields hold the same block, the one the next response is compared with.
        previous_current_ = current_block;
        // The first reading of a place has nothing to compare with and is not announced.
        if (!changes.empty())
            announce_(changes_to_speech(changes));
    } else {
        _set_status(status);
    }
    // Cleared before the countdown starts: an interval of 0 polls inside the next call, and
    // _poll_weather would turn back at a set flag.
    loading_ = false;
    _schedule_next_poll();
}

ChangeList WeatherMonitor::_calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block) const
{
    return calculate_changes(old_block, new_block);
}

// The clock, and day and night at the place.

void WeatherMonitor::_tick()
{
    // The clock comes first, because it starts the timer that the next countdown tick waits for.
    _update_clock();
    if (countdown_pending_)
        _update_countdown();
}

// _schedule_next_poll calls this between ticks too. Starting a running QTimer restarts it, so the
// next tick moves to 1000 ms after that call and no second one is added.
void WeatherMonitor::_update_clock()
{
    // Re-armed first, so that nothing below can stop the clock.
    clock_timer_->start(1000);
    ClockTick tick{clock_now().local_now().toString("HH:mm:ss"), std::nullopt};
    // Once a reading has been shown, the sun line tells the place's own time.
    if (!weather_timezone_ || weather_timezone_->empty() || !sunrise_time_ || !sunset_time_) {
        emit clock_ticked(tick);
        return;
    }
    // A zone that gives no time falls back to the computer's clock, for the sun line only.
    const QDateTime place_now =
        time_at_place(*weather_timezone_, clock_now().utc_now()).value_or(clock_now().local_now());
    const std::string place_name = location_field_text(location_.value_or(Location::object()), "name");
    const std::string clock = place_now.toString("HH:mm:ss").toStdString();
    tick.sun_line = QString::fromStdString(sun_clock_text(*sunrise_time_, *sunset_time_, place_name, clock));
    tick.sun_line_words = QString::fromStdString(sun_clock_words(*sunrise_time_, *sunset_time_, place_name, clock));
    emit clock_ticked(tick);
    if (place_now.time().second() == 0)
        _check_day_night_mode();
}

void WeatherMonitor::_check_day_night_mode()
{
    if (!weather_timezone_ || weather_timezone_->empty() || !sunrise_time_ || !sunset_time_)
        return;
    const std::optional<QDateTime> place_now = time_at_place(*weather_timezone_, clock_now().utc_now());
    // No fallback to the computer's clock here: its hour could turn day into night at a place in
    // another zone.
    if (!place_now)
        return;
    const std::optional<bool> night = night_by_clock(*sunrise_time_, *sunset_time_, *place_now);
    // The signal goes out only on a real turn, not at each minute.
    if (!night || *night == night_mode_)
        return;
    night_mode_ = *night;
    emit night_mode_changed(night_mode_);
}

// Settings.

bool WeatherMonitor::_apply_settings(const Settings& chosen)
{
    // Kept because settings_ is overwritten next, and the comparisons below need the former
    // interval and city.
    const Settings previous = settings_;
    settings_ = chosen;
    // Saving with the same interval leaves the running count alone.
    if (settings_.update_interval != previous.update_interval && location_)
        _schedule_next_poll();
    try {
        save_settings(settings_.default_city, settings_.interface_language, settings_.update_interval,
                      settings_.voice_gender);
    } catch (const std::exception& error) {
        std::cout << "Errore: " << error.what() << std::endl;
        // The chosen settings stay in force although they were not stored, but the new default
        // city is not signalled.
        return false;
    }
    if (settings_.default_city != previous.default_city && !settings_.default_city.empty())
        emit default_city_changed(QString::fromStdString(settings_.default_city));
    return true;
}
