/*
 * Takes a weather response into the window: it is checked, day or night at the place is worked
 * out, and a new reading is compared with the previous one, shown in the panels and its changes
 * spoken. A reading that is not new only refreshes the status text. On each path `loading` is
 * cleared before the next poll is scheduled.
 */
#include "app/main_window.h"

#include "app/readings.h"
#include "app/status_text.h"
#include "core/clock.h"
#include "panels/current_weather_panel.h"
#include "panels/current_weather_text.h"
#include "panels/variations_panel.h"
#include "speech/announcement.h"

#include <utility>

void Brivola::_process_weather(const WeatherResponse& weather, bool force_new)
{
    // A response that cannot be read leaves both readings and every panel as they are; the
    // countdown restarts so the next poll tries again.
    if (const auto reason = unprocessable_reason(weather)) {
        _set_status(QString::fromStdString(*reason));
        loading = false;
        _schedule_next_poll();
        return;
    }
    const nlohmann::json& current_block = weather["current"];
    const nlohmann::json& units = weather["current_units"];

    const nlohmann::json& zone = member_or_null(weather, "timezone");
    // A missing zone, or one that is not text, clears the zone kept from an earlier response.
    weather_timezone = zone.is_string() ? std::optional(zone.get<std::string>()) : std::nullopt;
    const nlohmann::json& daily_block = member_or_null(weather, "daily");
    const nlohmann::json daily = daily_block.is_object() ? daily_block : nlohmann::json::object();
    // When day or night cannot be told, night_mode keeps its present value.
    if (const auto night = night_at_place(daily, weather_timezone.value_or(""), clock_now().utc_now()))
        night_mode = *night;

    // Dereferenced without a test, so this depends on unprocessable_reason having turned away a
    // block with no readable time.
    const std::string data_time = *data_time_text(current_block);
    const QString status = status_lines(QString::fromStdString(check_time_text(clock_now().local_now())),
                                        QString::fromStdString(data_time));

    if (is_new_reading(current ? &*current : nullptr, previous_current ? &*previous_current : nullptr, force_new,
                       current_block)) {
        // With no previous reading, as at the first one or after a change of place, the list stays
        // empty and nothing is announced.
        const ChangeList changes = previous_current ? _calculate_changes(*previous_current, current_block) : ChangeList{};
        current = current_block;
        // The sun times that the clock's sun line and the minute check of day and night use.
        SunTimes sun = first_sun_times(daily);
        sunrise_time = std::move(sun.sunrise);
        sunset_time = std::move(sun.sunset);
        current_panel_->_update_current_weather(current_block, data_time, daily, location.value_or(Location::object()),
                                                night_mode);
        current_panel_->_update_forecast(weather);
        variations_panel_->_update_variations(changes, units, data_time);
        _apply_night_mode(night_mode);
        _update_location_info();
        _set_status(status);
        // Replaced only after the changes have been worked out, since the old block is what they
        // are measured against.
        previous_current = current_block;
        if (!changes.empty())
            announce(changes_to_speech(changes));
    } else {
        _set_status(status);
    }
    // Must come before scheduling: with an interval of 0, _schedule_next_poll polls at once, and
    // _poll_weather returns without polling while `loading` is set.
    loading = false;
    _schedule_next_poll();
}

ChangeList Brivola::_calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block) const
{
    return calculate_changes(old_block, new_block);
}
