/*
 * Saves a frame's texts as tab-separated lines and rebuilds them from such lines; writer and
 * reader share one order of eight fields, so a change to either needs the same in the other.
 */
#include "placed_text.h"

#include <QStringList>

void write_first_frame_texts(QTextStream& out, const FirstFrameTexts& frame)
{
    out << "window " << frame.window_size.width() << ' ' << frame.window_size.height() << '\n';
    for (const PlacedText& placed : frame.texts) {
        out << placed.rect.x() << '\t' << placed.rect.y() << '\t' << placed.rect.width() << '\t'
            << placed.rect.height() << '\t' << placed.color.name(QColor::HexArgb) << '\t' << placed.font.toString()
            << '\t' << placed.font.families().join(',') << '\t' << placed.text << '\n';
    }
}

FirstFrameTexts read_first_frame_texts(QTextStream& in)
{
    FirstFrameTexts frame;
    const QStringList size = in.readLine().split(' ');
    if (size.size() != 3 || size[0] != "window")
        return frame;
    frame.window_size = QSize(size[1].toInt(), size[2].toInt());
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        // One line without exactly eight fields, such as a text holding a tab, discards the texts
        // already read and the window size too.
        if (fields.size() != 8)
            return {};
        PlacedText placed{QRectF(fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()),
                          QFont(), QColor::fromString(fields[4]), fields[7]};
        placed.font.fromString(fields[5]);
        // Comes after fromString, which sets the family itself and would overwrite this list.
        placed.font.setFamilies(fields[6].split(','));
        frame.texts.push_back(std::move(placed));
    }
    return frame;
}
