#include "app/main_window.h"

#include "app/background_work.h"
#include "app/status_text.h"
#include "toolkit/themed_label.h"

#include <QTimer>

#include <system_error>

void Brivola::_schedule_next_poll()
{
    if (!running || !location)
        return;
    if (countdown_after_id) {
        delete countdown_after_id;
        countdown_after_id = nullptr;
    }
    next_update_seconds = update_interval_seconds;
    _update_countdown();
}

void Brivola::_update_countdown()
{
    if (!running || !location) {
        countdown_after_id = nullptr;
        return;
    }
    // A one-line text (a lookup in progress, an error) is left alone: the count goes on unseen.
    _set_status(with_countdown_line(status_label->text(), next_update_seconds));
    if (next_update_seconds > 0) {
        --next_update_seconds;
        countdown_after_id = _after(1000, [this] {
            countdown_after_id = nullptr;
            _update_countdown();
        });
    } else {
        countdown_after_id = nullptr;
        _poll_weather();
    }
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
