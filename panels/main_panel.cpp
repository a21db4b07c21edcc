#include "panels/main_panel.h"

#include "core/palette.h"
#include "toolkit/placement.h"
#include "toolkit/themed_frame.h"

#include <QGridLayout>

ThemedFrame* add_main_panel(ThemedFrame* main_area, int column, QMargins padding)
{
    auto* panel = new ThemedFrame(main_area, PANEL_COLOR, 18, 1, BORDER_COLOR);
    // Ignored: the width comes from the area's equal columns, never from the contents.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid(static_cast<QGridLayout*>(main_area->layout()), panel,
         {.row = 0, .column = column, .sticky = "nsew", .padding = padding});
    bare_layout<QGridLayout>(panel);
    return panel;
}
