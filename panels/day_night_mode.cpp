// The day and night modes of the window: the recolouring.

#include "app/main_window.h"

#include "core/palette.h"
#include "panels/day_night_palette.h"
#include "toolkit/themed_frame.h"

void Brivola::_apply_night_mode(bool night)
{
    static_cast<ThemedFrame*>(centralWidget())->set_fill(night ? BG_COLOR_NIGHT : BG_COLOR);
    recolor_for_mode(this, night);
}
