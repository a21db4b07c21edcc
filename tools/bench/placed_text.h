#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextStream>

#include <vector>

// A text as the main window draws it in its first frame: where (window coordinates, the top of
// the rectangle at the baseline less the font's ascent), in which font and colour.
struct PlacedText {
    QRectF rect;
    QFont font;
    QColor color;
    QString text;
};

// The texts of a window's first frame and the window's size.
struct FirstFrameTexts {
    QSize window_size;
    std::vector<PlacedText> texts;
};

// One line "window <width> <height>", then one line a text, its fields separated by tabs:
// x, y, width, height, colour (#AARRGGBB), QFont::toString(), the font's families joined by
// commas, the text (which holds no tab or line break: each is one line of a label).
void write_first_frame_texts(QTextStream& out, const FirstFrameTexts& frame);
// Reads what write_first_frame_texts wrote; empty texts and window size where it cannot.
FirstFrameTexts read_first_frame_texts(QTextStream& in);
