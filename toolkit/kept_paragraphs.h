#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRect;
class QTextLayout;

// Draws a left-to-right text as QPainter::drawText(rect, flags, text) draws it, pixel for pixel,
// but keeps
// each paragraph (each piece between line breaks) shaped from one drawing to the next: a text
// of which one line changes every second has only that line shaped again. Shaping is most of
// the work of drawing a text. Flags: an alignment, with Qt::TextWordWrap or not. The painter's
// font and pen are used.
class KeptParagraphs {
public:
    KeptParagraphs();
    ~KeptParagraphs();

    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

private:
    struct Paragraph {
        QString text;
        std::unique_ptr<QTextLayout> layout;
    };

    // The shaped layout of each paragraph, for `font_`.
    std::vector<Paragraph> paragraphs_;
    QFont font_;
};
