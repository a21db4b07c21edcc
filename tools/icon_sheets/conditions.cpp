/*
 * Turns one numeric weather code into painter calls. draw_condition picks the composition, the
 * helpers above it choose counts, colours and places, and the shape functions do the painting.
 * Coordinates are fixed pixels inside a 150-pixel cell, measured from the painter's origin. The
 * order of calls matters: a cloud or bolt erases a margin around itself, so whatever belongs
 * behind it is painted earlier and precipitation is painted later.
 */
#include "conditions.h"

#include "shapes.h"

#include <QPointF>
#include <QRectF>

#include <functional>

namespace {

// Where falling weather goes under a cloud: one row, or two staggered rows (the upper
// one the longer) for counts above `one_row_at_most`.
struct PrecipitationBand {
    double single_row;
    double upper_row;
    double lower_row;
    int one_row_at_most;
};

// A cloud alone over its precipitation.
const QRectF PRECIPITATION_CLOUD(14, 2, 122, 70);
// The cloud's box ends at y 72 and its cleared margin reaches 77, while a 23-pixel drop in the
// upper row starts at 74.5, so a cloud painted after the drops would cut their tops off. In the
// lower row a drop centred on 105 ends at 116.5, just inside the 118 drawn pixels.
constexpr PrecipitationBand UNDER_CLOUD{96, 86, 105, 3};

// A sun or moon peeking from behind a lower cloud, with one row of precipitation.
const QPointF SHOWER_BODY_CENTRE(38, 31);
constexpr double SHOWER_BODY_RADIUS = 17;
const QRectF SHOWER_CLOUD(28, 20, 112, 62);
// The callers below pass at most 4 items with this band, so they stay in a single row at y 101,
// below the shower cloud's box, which ends at 82.
constexpr PrecipitationBand UNDER_SHOWER_CLOUD{101, 101, 101, 5};

constexpr double DOT_RADIUS = 7;
constexpr double DOT_SPACING = 25;
constexpr double DROP_HEIGHT = 23;
constexpr double DROP_SPACING = 30;
constexpr double FLAKE_RADIUS = 12.5;
constexpr double FLAKE_SPACING = 36;
constexpr double CRYSTAL_RADIUS = 9.5;
constexpr double GRAIN_RADIUS = 8.5;
constexpr double HAIL_RADIUS = 9.5;

using DrawItem = std::function<void(QPointF centre, int index)>;

// Calls `draw` for `count` item positions laid out in `band`, centred in the cell.
void lay_out(int count, double spacing, const PrecipitationBand& band, const DrawItem& draw)
{
    const bool one_row = count <= band.one_row_at_most;
    // Two rows give the odd item to the upper one. With 5 drops spaced 30 apart under the lone
    // cloud, 3 go at x 45, 75 and 105 on y 86, then 2 at x 60 and 90 on y 105, in the spaces
    // between. An even count would give equal rows, aligned instead of staggered.
    const int upper = one_row ? count : (count + 1) / 2;
    int index = 0;
    // With one row the second pass has 0 items and draws nothing.
    for (const int in_row : {upper, count - upper}) {
        // The index is still 0 only when the first row starts. It runs on across rows rather than
        // restarting, and the freezing patterns depend on that.
        const double y = one_row ? band.single_row : index == 0 ? band.upper_row : band.lower_row;
        const double first_x = CELL_SIDE / 2.0 - spacing * (in_row - 1) / 2.0;
        for (int i = 0; i < in_row; ++i, ++index)
            draw(QPointF(first_x + i * spacing, y), index);
    }
}

// The sun, or at night a moon a little larger than the sun's disc.
void draw_sky_body(QPainter& painter, QPointF centre, double sun_radius, const IconPalette& palette,
                   bool night)
{
    if (night)
        draw_moon(painter, centre, sun_radius * 1.5, palette.moon);
    else
        draw_sun(painter, centre, sun_radius, palette.sun);
}

void draw_clear(QPainter& painter, const IconPalette& palette, bool night)
{
    if (!night) {
        draw_sun(painter, QPointF(75, 59), 31, palette.sun);
        return;
    }
    // The first star sits in the opening of the crescent, at its upper right, so moving or
    // resizing the moon means placing the stars again.
    draw_moon(painter, QPointF(68, 61), 46, palette.moon);
    draw_star(painter, QPointF(112, 28), 12, palette.star);
    draw_star(painter, QPointF(124, 64), 8, palette.star);
}

// Bars of fog; rime fog has one bar fewer and a row of ice crystals below.
void draw_fog(QPainter& painter, const IconPalette& palette, bool rime)
{
    constexpr double THICKNESS = 12;
    // Each row holds left x, right x and centre y. Rime drops the last bar, at y 96, to make room
    // for the crystals at y 102.
    const double bars[][3] = {{22, 116, 24}, {38, 132, 48}, {16, 110, 72}, {34, 128, 96}};
    const int count = rime ? 3 : 4;
    for (int i = 0; i < count; ++i)
        draw_bar(painter, bars[i][0], bars[i][1], bars[i][2], THICKNESS, palette.fog);
    if (rime) {
        for (const double x : {44.0, 75.0, 106.0})
            draw_crystal(painter, QPointF(x, 102), CRYSTAL_RADIUS + 2, palette.ice);
    }
}

// Drizzle dots; freezing drizzle puts an ice crystal in every other place.
void draw_drizzle(QPainter& painter, const IconPalette& palette, int count, bool freezing)
{
    // Freezing drizzle is spread 4 pixels wider to fit the crystals, which are larger than the
    // dots. Heavy freezing drizzle has 7 places, 4 above and 3 below, and the crystals take
    // indexes 1, 3 and 5: two in the upper row and the middle of the lower.
    lay_out(count, DOT_SPACING + (freezing ? 4 : 0), UNDER_CLOUD, [&](QPointF at, int index) {
        if (freezing && index % 2 == 1)
            draw_crystal(painter, at, CRYSTAL_RADIUS, palette.ice);
        else
            draw_dot(painter, at, DOT_RADIUS, palette.drizzle);
    });
}

// Raindrops; freezing rain puts an ice crystal in every other place.
void draw_rain(QPainter& painter, const IconPalette& palette, int count, bool freezing,
               const PrecipitationBand& band)
{
    lay_out(count, DROP_SPACING, band, [&](QPointF at, int index) {
        if (freezing && index % 2 == 1)
            draw_crystal(painter, at, CRYSTAL_RADIUS, palette.ice);
        else
            draw_drop(painter, at, DROP_HEIGHT, palette.rain);
    });
}

void draw_snow(QPainter& painter, const IconPalette& palette, int count, const PrecipitationBand& band)
{
    lay_out(count, FLAKE_SPACING, band,
            [&](QPointF at, int) { draw_flake(painter, at, FLAKE_RADIUS, palette.snow); });
}

void draw_grains(QPainter& painter, const IconPalette& palette)
{
    lay_out(5, DOT_SPACING + 4, UNDER_CLOUD,
            [&](QPointF at, int) { draw_grain(painter, at, GRAIN_RADIUS, palette.snow); });
}

void draw_shower_sky(QPainter& painter, const IconPalette& palette, bool night, const QColor& shade)
{
    // Sun or moon first: the cloud then covers part of it and clears a margin where they meet.
    draw_sky_body(painter, SHOWER_BODY_CENTRE, SHOWER_BODY_RADIUS, palette, night);
    draw_cloud(painter, SHOWER_CLOUD, shade);
}

// A dark cloud with a bolt, and beside the bolt two drops or `hailstones` hailstones.
void draw_storm(QPainter& painter, const IconPalette& palette, int hailstones)
{
    draw_cloud(painter, PRECIPITATION_CLOUD, palette.cloud_dark);
    // The bolt starts at y 44, inside the cloud, and ends at 116. Painted after the cloud, it cuts
    // its own margin out of it and stays readable against the dark shade.
    draw_bolt(painter, QPointF(78, 44), 72, palette.bolt);
    if (hailstones == 0) {
        draw_drop(painter, QPointF(36, 94), DROP_HEIGHT, palette.rain);
        draw_drop(painter, QPointF(116, 94), DROP_HEIGHT, palette.rain);
        return;
    }
    // Upper pair first, so 2 hailstones stand level on either side of the bolt and 4 add the lower
    // pair. The count must not exceed these four places.
    const QPointF spots[] = {{38, 86}, {114, 86}, {52, 107}, {102, 107}};
    for (int i = 0; i < hailstones; ++i)
        draw_hailstone(painter, spots[i], HAIL_RADIUS, palette.hail, palette.hail_rim);
}

// Light, moderate and heavy weather of one family: the cloud darkens as it grows.
const QColor& shade_for(const IconPalette& palette, int intensity)
{
    // Any intensity other than 0 or 1 gives the dark shade. The result refers into the palette, so
    // it must not outlive it.
    return intensity == 0 ? palette.cloud_light : intensity == 1 ? palette.cloud_mid : palette.cloud_dark;
}

}  // namespace

void draw_condition(QPainter& painter, int code, const IconPalette& palette, bool night)
{
    // A code without a case paints nothing and leaves the cell as it was. The night flag matters
    // only to codes 0 to 2 and the showers, 80 to 82, 85 and 86; the other pictures show no sun or
    // moon.
    switch (code) {
    case 0:
        draw_clear(painter, palette, night);
        break;
    case 1:
        draw_sky_body(painter, QPointF(58, 46), 26, palette, night);
        draw_cloud(painter, QRectF(62, 64, 80, 50), palette.cloud_light);
        break;
    case 2:
        draw_sky_body(painter, QPointF(50, 38), 22, palette, night);
        draw_cloud(painter, QRectF(22, 42, 120, 74), palette.cloud_light);
        break;
    case 3:
        // The darker cloud goes first, so that the front one overlaps it and cuts the dividing
        // margin.
        draw_cloud(painter, QRectF(58, 6, 88, 56), palette.cloud_mid);
        draw_cloud(painter, QRectF(6, 38, 120, 76), palette.cloud_light);
        break;
    case 45:
    case 48:
        draw_fog(painter, palette, code == 48);
        break;
    case 51:
    case 53:
    case 55:
        draw_cloud(painter, PRECIPITATION_CLOUD, palette.cloud_light);
        draw_drizzle(painter, palette, code == 51 ? 3 : code == 53 ? 5 : 7, false);
        break;
    case 56:
    case 57:
        draw_cloud(painter, PRECIPITATION_CLOUD, palette.cloud_light);
        draw_drizzle(painter, palette, code == 56 ? 3 : 7, true);
        break;
    case 61:
    case 63:
    case 65:
        // Codes 61, 63 and 65 become intensities 0, 1 and 2: light, middle and dark cloud.
        draw_cloud(painter, PRECIPITATION_CLOUD, shade_for(palette, (code - 61) / 2));
        draw_rain(painter, palette, code == 61 ? 2 : code == 63 ? 3 : 5, false, UNDER_CLOUD);
        break;
    case 66:
    case 67:
        // Only two strengths here, so the heavier code, 67, gets the middle shade and never the
        // dark one.
        draw_cloud(painter, PRECIPITATION_CLOUD, shade_for(palette, code - 66));
        draw_rain(painter, palette, code == 66 ? 3 : 5, true, UNDER_CLOUD);
        break;
    case 71:
    case 73:
    case 75:
        draw_cloud(painter, PRECIPITATION_CLOUD, shade_for(palette, (code - 71) / 2));
        draw_snow(painter, palette, code == 71 ? 2 : code == 73 ? 3 : 5, UNDER_CLOUD);
        break;
    case 77:
        draw_cloud(painter, PRECIPITATION_CLOUD, palette.cloud_mid);
        draw_grains(painter, palette);
        break;
    case 80:
    case 81:
    case 82:
        draw_shower_sky(painter, palette, night, shade_for(palette, code == 82 ? 1 : 0));
        draw_rain(painter, palette, code == 80 ? 2 : code == 81 ? 3 : 4, false, UNDER_SHOWER_CLOUD);
        break;
    case 85:
    case 86:
        draw_shower_sky(painter, palette, night, shade_for(palette, code == 86 ? 1 : 0));
        draw_snow(painter, palette, code == 85 ? 2 : 4, UNDER_SHOWER_CLOUD);
        break;
    case 95:
        draw_storm(painter, palette, 0);
        break;
    case 96:
    case 99:
        draw_storm(painter, palette, code == 96 ? 2 : 4);
        break;
    }
}
