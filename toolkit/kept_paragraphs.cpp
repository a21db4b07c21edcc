/*
 * Splits a text at its line breaks, breaks the pieces into lines for the rectangle, then draws
 * those lines with the alignment asked for. Layouts are kept by position and for one font: a new
 * font clears them, and a line inserted at the top shifts the rest, so pieces that no longer match
 * are shaped again. Line breaking and placing are done in each drawing, as they depend on the
 * rectangle. One object serves one text best, since two drawn in turn replace each other's
 * layouts.
 */
#include "toolkit/kept_paragraphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// A line width that never wraps, as drawText takes for a text without word wrap.
constexpr qreal UNWRAPPED_WIDTH = 0x01000000;

}  // namespace

// Defined here, where QTextLayout is a complete type, as destroying the unique_ptr members
// requires.
KeptParagraphs::KeptParagraphs() = default;
KeptParagraphs::~KeptParagraphs() = default;

void KeptParagraphs::draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    const QFont font = painter.font();
    if (text.isEmpty())
        return;
    if (font != font_) {
        paragraphs_.clear();
        font_ = font;
    }
    QString plain = text;
    plain.replace(u'\r', u' ').replace(u'\t', u' ');
    const QStringList pieces = plain.split(u'\n');
    // Added entries have no layout yet and get one below; surplus ones are dropped.
    paragraphs_.resize(pieces.size());

    // Lines are placed as drawText places them: one below the other, each on a whole pixel,
    // until one reaches the rectangle's bottom.
    const qreal line_width = (flags & Qt::TextWordWrap) ? std::max<qreal>(0, rect.width()) : UNWRAPPED_WIDTH;
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    int laid_out = 0;
    bool full = false;
    for (; laid_out < pieces.size() && !full; ++laid_out) {
        Paragraph& paragraph = paragraphs_[laid_out];
        if (!paragraph.layout || paragraph.text != pieces[laid_out]) {
            paragraph.text = pieces[laid_out];
            paragraph.layout = std::make_unique<QTextLayout>(paragraph.text, font);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            option.setAlignment(Qt::AlignLeft);  // each line is aligned when it is drawn
            paragraph.layout->setTextOption(option);
            paragraph.layout->setCacheEnabled(true);  // the shaping stays for the next drawing
        }
        QTextLayout& layout = *paragraph.layout;
        // Beginning again discards the lines of the last drawing. An empty paragraph still yields
        // one line, so blank lines keep their height.
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(line_width);
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
            // The line that reaches the bottom is kept and may be cut by the clip. Later
            // paragraphs are not laid out and may hold no layout, so drawing must stop at
            // laid_out.
            if (height >= rect.height()) {
                full = true;
                break;
            }
        }
        layout.endLayout();
    }

    qreal y_offset = 0;
    // A text taller than the rectangle gives a negative offset: 50 in 40, centred, starts 5 above
    // and loses both ends.
    if (flags & Qt::AlignBottom)
        y_offset = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        y_offset = (rect.height() - height) / 2;
    qreal x_offset = 0;
    if (flags & Qt::AlignRight)
        x_offset = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        x_offset = (rect.width() - width) / 2;
    // Clipping costs a save and restore, so it is set just when the text's block overflows; it
    // narrows the caller's clip and does not replace it.
    const bool clipped = !QRectF(rect).contains(QRectF(rect.x() + x_offset, rect.y() + y_offset, width, height));
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int index = 0; index < laid_out; ++index) {
        const QTextLayout& layout = *paragraphs_[index].layout;
        for (int number = 0; number < layout.lineCount(); ++number) {
            const QTextLine line = layout.lineAt(number);
            // Each line is aligned by its own advance; the widest line's offset above serves the
            // overflow test alone.
            const qreal advance = line.horizontalAdvance();
            qreal line_offset = 0;
            if (flags & Qt::AlignRight)
                line_offset = rect.width() - advance;
            else if (flags & Qt::AlignHCenter)
                line_offset = (rect.width() - advance) / 2;
            // draw adds the position set during layout, so the line's own height is not passed
            // again.
            line.draw(&painter, QPointF(rect.x() + line_offset, rect.y() + y_offset));
        }
    }
    if (clipped)
        painter.restore();
}
