// The day and night modes of the window: the recolouring, and the check once a minute.

#include "app/main_window.h"

#include "app/readings.h"
#include "core/clock.h"
#include "core/palette.h"
#include "panels/current_weather_panel.h"
#include "panels/day_night_palette.h"
#include "toolkit/themed_frame.h"

// The central widget's fill is set directly; the walk meets it again but finds no match for a
// colour already in the new mode.
void Brivola::_apply_night_mode(bool night)
{
    static_cast<ThemedFrame*>(centralWidget())->set_fill(night ? BG_COLOR_NIGHT : BG_COLOR);
    recolor_for_mode(this, night);
}

// Whenever an input is missing or no answer comes back, the current mode stays. Recolouring the
// window and cutting the icon happen only on a change.
void Brivola::_check_day_night_mode()
{
    if (!weather_timezone || weather_timezone->empty() || !sunrise_time || !sunset_time)
        return;
    const std::optional<QDateTime> place_now = time_at_place(*weather_timezone, clock_now().utc_now());
    if (!place_now)
        return;
    const std::optional<bool> night = night_by_clock(*sunrise_time, *sunset_time, *place_now);
    if (!night || *night == night_mode)
        return;
    night_mode = *night;
    _apply_night_mode(night_mode);
    current_panel_->_show_weather_icon(night_mode);
}
