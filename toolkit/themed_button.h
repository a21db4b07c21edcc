#pragma once

#include "toolkit/theme.h"

#include <QFont>
#include <QPushButton>
#include <QString>

struct ButtonStyle {
    QString fill;
    QString hover_color;
    QString text_color = THEME_TEXT_COLOR;
    int width = 140;
    int height = 28;
    int corner_radius = 6;
    QFont font;
};

// A push button of fixed size drawn as a rounded box: its fill, the hover colour while the
// mouse is over it, and the text centred on it. Disabled, it dims its text and ignores hover.
class ThemedButton : public QPushButton {
    Q_OBJECT

public:
    ThemedButton(QWidget* parent, const QString& text, const ButtonStyle& style);

    QString fill() const;
    QString hover_color() const;
    QString text_color() const;
    void set_colors(const QString& fill, const QString& hover_color, const QString& text_color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString fill_;
    QString hover_color_;
    QString text_color_;
    int corner_radius_;
    // Set by the enter and leave events themselves rather than read from underMouse(), which
    // follows the window system's pointer and so misses synthetic events.
    bool hovered_ = false;
};
