#pragma once

#include "toolkit/themed_label.h"

// A one-line label that is never cut: when its text is wider than the label, it is drawn in
// a smaller size of its font, down to smallest_pixel_size. The text itself, and what screen
// readers are told, stay as set. Its width comes from the layout, not from its text.
class FittingLabel : public ThemedLabel {
    Q_OBJECT

public:
    FittingLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font,
                 int smallest_pixel_size);

    // The font the text is drawn with at the label's present width.
    QFont fitted_font() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int smallest_pixel_size_;
};
