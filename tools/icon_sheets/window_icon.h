#pragma once

#include <QImage>

// The window icon at `side` pixels: the "partly cloudy" picture on a rounded tile of the
// day panel colour, drawn afresh at each size rather than shrunk from a large one.
QImage window_icon(int side);
