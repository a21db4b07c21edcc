#pragma once

#include "toolkit/theme.h"

#include <QFont>
#include <QLineEdit>
#include <QString>

struct EntryStyle {
    QString fill;
    QString border_color;
    QString text_color;
    QString placeholder_color = THEME_PLACEHOLDER_COLOR;
    int height = 28;
    int corner_radius = 6;
    int border_width = 2;
    QFont font;
};

// A single-line text entry drawn as a rounded box with a border. The placeholder shows
// while the box is empty and has no keyboard focus: on focus the placeholder colour turns
// transparent (placeholderText() keeps returning the text, for callers and screen readers).
class ThemedEntry : public QLineEdit {
    Q_OBJECT

public:
    ThemedEntry(QWidget* parent, const EntryStyle& style, const QString& placeholder);

    QString fill() const;
    QString border_color() const;
    QString text_color() const;
    QString placeholder_color() const;
    void set_colors(const QString& fill, const QString& border_color, const QString& text_color,
                    const QString& placeholder_color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Text, placeholder and a transparent base, so that the painted box shows under the text.
    void update_palette();

    QString fill_;
    QString border_color_;
    QString text_color_;
    QString placeholder_color_;
    int corner_radius_;
    int border_width_;
};
