// Draws the weather icon sprite sheets and the window icon into the assets folder given as
// the first argument (meteo_icons_day.png, meteo_icons_night.png and icona.ico), and the
// window icon for the desktop's icon theme into the folder given as the second, one PNG per
// size of the hicolor theme (16x16.png ... 256x256.png).

#include "conditions.h"
#include "ico_file.h"
#include "icon_palette.h"
#include "panels/weather_icons.h"
#include "window_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QImage sprite_sheet(const IconPalette& palette, bool night)
{
    QImage sheet(ICON_SHEET_COLUMNS * CELL_SIDE, ICON_SHEET_ROWS * CELL_SIDE,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < static_cast<int>(WEATHER_ICON_CODES.size()); ++index) {
        const QPoint corner(index % ICON_SHEET_COLUMNS * CELL_SIDE, index / ICON_SHEET_COLUMNS * CELL_SIDE);
        painter.save();
        painter.translate(corner);
        painter.setClipRect(0, 0, CELL_SIDE, CELL_DRAWN_HEIGHT);
        draw_condition(painter, WEATHER_ICON_CODES[index], palette, night);
        painter.restore();
    }
    return sheet;
}

bool write_file(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The sizes at which the installed package puts the icon in the hicolor theme.
constexpr int THEME_ICON_SIDES[] = {16, 24, 32, 48, 64, 128, 256};

bool write_theme_icons(const QDir& out)
{
    for (const int side : THEME_ICON_SIDES) {
        if (!window_icon(side).save(out.filePath(QStringLiteral("%1x%1.png").arg(side))))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon_sheets <assets folder> <theme icons folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QList<QImage> window_icons = {window_icon(16), window_icon(32), window_icon(48), window_icon(256)};
    const bool assets_written = sprite_sheet(day_palette(), false).save(assets.filePath("meteo_icons_day.png"))
                                && sprite_sheet(night_palette(), true).save(assets.filePath("meteo_icons_night.png"))
                                && write_file(assets.filePath("icona.ico"), ico_file(window_icons));
    if (!assets_written) {
        std::fprintf(stderr, "make_icon_sheets: cannot write into %s\n", argv[1]);
        return 1;
    }
    if (!write_theme_icons(QDir(QString::fromLocal8Bit(argv[2])))) {
        std::fprintf(stderr, "make_icon_sheets: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
