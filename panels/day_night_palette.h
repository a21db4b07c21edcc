#pragma once

#include <QString>

#include <functional>
#include <map>

class QWidget;

// The day and night palettes as pairs of colour texts, and the walk that swaps them.

using ColorMap = std::map<QString, QString>;

// Each day colour with its night colour: the ten named colours and the six that widgets use
// as literals. One to one, and no night colour is also a day colour.
ColorMap color_map();

// The same pairs, from night to day.
ColorMap reverse_map();

// Converts the colours of every themed widget below `root`, depth first, each widget before
// its children, secondary windows included: a frame its fill, its border and its focus mark,
// a label its text colour, an entry and a button all their colours together. Other widgets keep theirs,
// but their children are visited. A widget whose conversion fails keeps what it has; the
// walk goes on.
void recolor_widgets(QWidget* root, const std::function<QString(const QString&)>& convert);

// Recolours everything below `root` for night or for day through the maps: a colour in
// neither ("transparent", the theme's own defaults) stays as it is.
void recolor_for_mode(QWidget* root, bool night);
