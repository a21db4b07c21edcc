/*
 * Draws a one-line label that shrinks its font to fit the width and, if that is not enough, cuts
 * the text with an ellipsis. Painting, the tooltip and the two accessors all go through fitting(),
 * which works from the current size, font and text on every call, so nothing can go stale.
 */
#include "toolkit/fitting_label.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

FittingLabel::FittingLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font,
                           int smallest_pixel_size)
    : ThemedLabel(parent, text, text_color, font), smallest_pixel_size_(smallest_pixel_size)
{
}

FittingLabel::Fitting FittingLabel::fitting() const
{
    const int room = contentsRect().width();
    Fitting fitted{font(), text()};
    int width = fontMetrics().horizontalAdvance(fitted.text);
    // Steps down one pixel at a time and stops at the smallest size. A font sized in points
    // reports a pixel size of -1, so with a non-negative minimum it skips shrinking.
    while (width > room && fitted.font.pixelSize() > smallest_pixel_size_) {
        fitted.font.setPixelSize(fitted.font.pixelSize() - 1);
        width = QFontMetrics(fitted.font).horizontalAdvance(fitted.text);
    }
    if (width > room)
        fitted.text = QFontMetrics(fitted.font).elidedText(fitted.text, Qt::ElideRight, room);
    return fitted;
}

QFont FittingLabel::fitted_font() const
{
    return fitting().font;
}

QString FittingLabel::shown_text() const
{
    return fitting().text;
}

bool FittingLabel::event(QEvent* event)
{
    // A label that has no tooltip of its own shows its whole text while it is cut short.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // A text that was only shrunk is still whole and shows no tooltip.
        if (shown_text() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return ThemedLabel::event(event);
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    const Fitting fitted = fitting();
    QPainter painter(this);
    painter.setFont(fitted.font);
    painter.setPen(palette().color(QPalette::WindowText));
    // TextSingleLine keeps line breaks from starting a new line, matching the single width
    // measured in fitting().
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, fitted.text);
}
