#pragma once

#include "toolkit/themed_label.h"

// A one-line label whose text is never cut at its start: when the text is wider than the
// label, it is drawn in a smaller size of its font, down to smallest_pixel_size; when even
// that is too wide, it ends in an ellipsis ("…") and its tooltip shows the whole text. The
// text itself, and so what screen readers are told, stays whole. It asks layouts for the width
// of its whole text, and draws in whatever width they give it.
class FittingLabel : public ThemedLabel {
    Q_OBJECT

public:
    FittingLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font,
                 int smallest_pixel_size);

    // The font the text is drawn with at the label's present width.
    QFont fitted_font() const;
    // The text as drawn at the label's present width: whole, or cut short with an ellipsis.
    QString shown_text() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fitting {
        QFont font;
        QString text;
    };
    Fitting fitting() const;

    int smallest_pixel_size_;
};
