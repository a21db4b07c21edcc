// Draws the weather icon sprite sheets and the window icon into the folder given as the
// one argument: meteo_icons_day.png, meteo_icons_night.png and icona.ico.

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon_sheets <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QList<QImage> window_icons = {window_icon(16), window_icon(32), window_icon(48), window_icon(256)};
    const bool written = sprite_sheet(day_palette(), false).save(out.filePath("meteo_icons_day.png"))
                         && sprite_sheet(night_palette(), true).save(out.filePath("meteo_icons_night.png"))
                         && write_file(out.filePath("icona.ico"), ico_file(window_icons));
    if (!written) {
        std::fprintf(stderr, "make_icon_sheets: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
