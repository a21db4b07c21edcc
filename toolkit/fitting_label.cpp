#include "toolkit/fitting_label.h"

#include <QFontMetrics>
#include <QPainter>

FittingLabel::FittingLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font,
                           int smallest_pixel_size)
    : ThemedLabel(parent, text, text_color, font), smallest_pixel_size_(smallest_pixel_size)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QFont FittingLabel::fitted_font() const
{
    QFont fitted = font();
    while (fitted.pixelSize() > smallest_pixel_size_ && QFontMetrics(fitted).horizontalAdvance(text()) > width())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fitted_font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}
