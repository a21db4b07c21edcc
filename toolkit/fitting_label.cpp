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

QFont FittingLabel::fitted_font() const
{
    const int room = contentsRect().width();
    QFont fitted = font();
    while (fitted.pixelSize() > smallest_pixel_size_ && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

QString FittingLabel::shown_text() const
{
    return QFontMetrics(fitted_font()).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool FittingLabel::event(QEvent* event)
{
    // A label that has no tooltip of its own shows its whole text while it is cut short.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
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
    QPainter painter(this);
    painter.setFont(fitted_font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shown_text());
}
