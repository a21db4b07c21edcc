/*
 * Supplies the two colour sets for the drawing code, each built afresh on every call, with no
 * shared state.
 */
#include "icon_palette.h"

IconPalette day_palette()
{
    // Designated initialisers must follow the order in which IconPalette declares its fields, and
    // a field left out would be an invalid QColor.
    return {
        .sun = QColor("#FFC233"),
        .moon = QColor("#F4E8B8"),
        .star = QColor("#F4E8B8"),
        .cloud_light = QColor("#F3F6FA"),
        .cloud_mid = QColor("#C2CCD8"),
        .cloud_dark = QColor("#8A97A8"),
        .drizzle = QColor("#7FD0FF"),
        .rain = QColor("#45A8F5"),
        .ice = QColor("#B8F0FF"),
        .snow = QColor("#FFFFFF"),
        .hail = QColor("#EAF6FF"),
        .hail_rim = QColor("#7FC3EE"),
        .bolt = QColor("#FFCF3A"),
        .fog = QColor("#C9D2DC"),
    };
}

IconPalette night_palette()
{
    // The sun keeps its day colour; drawing with the night flag set puts a moon in its place.
    return {
        .sun = QColor("#FFC233"),
        .moon = QColor("#EFE3B4"),
        .star = QColor("#D9E2F2"),
        .cloud_light = QColor("#D3DCE8"),
        .cloud_mid = QColor("#A2AFC1"),
        .cloud_dark = QColor("#6D7B8F"),
        .drizzle = QColor("#6CB8EE"),
        .rain = QColor("#3A8FDB"),
        .ice = QColor("#A3DDF2"),
        .snow = QColor("#E4ECF7"),
        .hail = QColor("#D6E7F5"),
        .hail_rim = QColor("#6AA9D8"),
        .bolt = QColor("#F2C53A"),
        .fog = QColor("#9EACBE"),
    };
}
