#pragma once

#include <QMargins>

class ThemedFrame;

// One of the two main panels: a rounded, bordered frame filling `column` of the main area,
// with an empty grid of its own. The two share the area's width equally whatever they show.
ThemedFrame* add_main_panel(ThemedFrame* main_area, int column, QMargins padding);
