#include "app/main_window.h"

#include "app/status_text.h"
#include "core/background_work.h"

#include <QTimer>

#include <system_error>

void Brivola::_schedule_next_poll()
{
    if (!running || !location)
        return;
    next_update_seconds = update_interval_seconds;
    _update_countdown();
}

void Brivola::_update_countdown()
{
    // Called by its own tick or directly: either way one tick at most is pending afterwards.
    _cancel_countdown();
    if (!running || !location)
        return;
    // A one-line text (a lookup in progress, an error) is left alone: the count goes on unseen.
    _set_status(with_countdown_line(status_text_, next_update_seconds));
    if (next_update_seconds > 0) {
        --next_update_seconds;
        countdown_timer_->start(1000);
        countdown_after_id = countdown_timer_;
    } else {
        _poll_weather();
    }
}

void Brivola::_cancel_countdown()
{
    countdown_timer_->stop();
    countdown_after_id = nullptr;
}

void Brivola::_poll_weather()
{
    if (!running || !location || loading)
        return;
    loading = true;
    try {
        start_background([alive = alive_, place = *location] { _poll_worker(alive, place); });
    } catch (const std::system_error& error) {
        _show_error(failure_status_line(error), true);
    }
}

void Brivola::_poll_worker(std::shared_ptr<Alive> alive, Location place)
{
    QString message;
    try {
        WeatherResponse weather =
            read_weather(location_coordinate(place, "latitude"), location_coordinate(place, "longitude"));
        _post(alive, [weather = std::move(weather)](Brivola& window) { window._process_weather(weather); });
        return;
    } catch (const std::exception& error) {
        message = failure_status_line(error);
    }
    _post(alive, [message](Brivola& window) { window._show_error(message, true); });
}
