#include "panels/main_panel.h"

#include "toolkit/placement.h"
#include "toolkit/themed_frame.h"

#include <QGridLayout>

QGridLayout* main_panel_grid(ThemedFrame* panel)
{
    // Ignored: the two panels share the area's width equally whatever they show.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return bare_layout<QGridLayout>(panel);
}

void place_main_panel(ThemedFrame* main_area, QWidget* panel, int column, QMargins padding)
{
    grid(static_cast<QGridLayout*>(main_area->layout()), panel,
         {.row = 0, .column = column, .sticky = "nsew", .padding = padding});
}
