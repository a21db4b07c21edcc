#pragma once

#include <QSize>

// The settings dialog's size in logical pixels at a display scaling factor, so that it
// covers about the same screen pixels at every scale (705 by 960 at 1.0, 470 by 640 at
// 1.5), capped to the screen's available area so that its buttons can always be reached.
QSize settings_dialog_size(double scale, QSize available);
