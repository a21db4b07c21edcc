#pragma once

#include <QMargins>

class QGridLayout;
class QWidget;
class ThemedFrame;

// The two main panels, the current weather and the variations, side by side in the main area.

// The frame look of a main panel: rounded, bordered, on the panel colour.
inline constexpr int MAIN_PANEL_CORNER_RADIUS = 18;
inline constexpr int MAIN_PANEL_BORDER_WIDTH = 1;

// Readies a main panel just made: its width comes from the main area's equal columns, never
// from its contents, and it gets an empty grid of its own, which is returned.
QGridLayout* main_panel_grid(ThemedFrame* panel);

// Places a main panel in `column` of the main area's grid with `padding` around it.
void place_main_panel(ThemedFrame* main_area, QWidget* panel, int column, QMargins padding);
