#pragma once

#include <QColor>

// The colours of one sheet. The night set keeps every hue of the day set but cooler and
// a little dimmer, so the icons sit quietly on the darker night panels.
struct IconPalette {
    QColor sun;
    QColor moon;
    QColor star;
    QColor cloud_light;  // fair-weather clouds and the front of layered ones
    QColor cloud_mid;    // overcast, moderate precipitation, the back of layered clouds
    QColor cloud_dark;   // heavy precipitation and storms
    QColor drizzle;
    QColor rain;
    QColor ice;          // crystals of freezing drizzle, freezing rain and rime
    QColor snow;
    QColor hail;
    QColor hail_rim;
    QColor bolt;
    QColor fog;
};

IconPalette day_palette();
IconPalette night_palette();
