/*
 * Looks up a typed city on a background thread and takes the place over only when its weather can
 * be read too. The worker gets copies of what it needs and hands each outcome to the window
 * through _post. `loading` is shared with polling: it is set before the thread starts, then
 * cleared by _process_weather on success and by _show_error on failure.
 */
#include "app/main_window.h"

#include "app/location_text.h"
#include "app/readings.h"
#include "app/status_text.h"
#include "core/background_work.h"
#include "panels/footer_panel.h"
#include "panels/header_panel.h"

#include <QTimer>

#include <system_error>

void Brivola::_start_search()
{
    const std::string city = header_->search_text().trimmed().toStdString();
    // A search asked for while another lookup or a poll is under way is dropped, not queued.
    if (city.empty() || loading)
        return;
    loading = true;
    header_->set_searching(true);
    _set_status("Ricerca località in corso...");
    try {
        start_background([alive = alive_, city] { _search_worker(alive, city); });
    } catch (const std::system_error& error) {
        // No thread started, so no worker will report back; _show_error has to clear `loading` and
        // the searching state here.
        _show_error(failure_status_line(error));
    }
}

void Brivola::_search_worker(std::shared_ptr<Alive> alive, std::string city)
{
    QString message;
    try {
        Location found = find_location(city);
        WeatherResponse weather =
            read_weather(location_coordinate(found, "latitude"), location_coordinate(found, "longitude"));
        // A place whose weather cannot be shown is not taken: the place monitored so far stays.
        if (const auto reason = unprocessable_reason(weather)) {
            _post(alive, [message = QString::fromStdString(*reason)](Brivola& window) { window._show_error(message); });
            return;
        }
        _post(alive, [found = std::move(found), weather = std::move(weather)](Brivola& window) {
            window._accept_new_location(found, weather);
        });
        return;
    } catch (const std::exception& error) {
        message = failure_status_line(error);
    }
    _post(alive, [message](Brivola& window) { window._show_error(message); });
}

void Brivola::_accept_new_location(const Location& found, const WeatherResponse& weather)
{
    // Set before processing, which fills the panels and schedules the next poll from this place.
    location = found;
    header_->clear_search();
    centralWidget()->setFocus();
    // Forgetting the old place's reading keeps the difference between two cities from being
    // announced as a change in the weather.
    previous_current.reset();
    // Processing clears `loading` itself; clearing it again here would also clear it for a
    // poll that an interval of 0 has started meanwhile.
    _process_weather(weather, true);
    _set_search_idle();
}

void Brivola::_show_error(const QString& message, bool retry)
{
    loading = false;
    night_mode = false;
    // Stops a tick already pending, which would otherwise go on counting towards a poll.
    _cancel_countdown();
    next_update_seconds = 0;
    _set_search_idle();
    _set_status(message);
    // Failed polls pass `retry`, and the count starts again from the full interval. Nothing is
    // scheduled when there is no location.
    if (retry)
        _schedule_next_poll();
}

void Brivola::_update_location_info()
{
    footer_->_update_location_info(location.value_or(Location::object()));
}

void Brivola::_set_search_idle()
{
    header_->set_searching(false);
}
