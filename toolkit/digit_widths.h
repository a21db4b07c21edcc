#pragma once

#include <QChar>
#include <QFont>
#include <QString>

// What a font's digits measure, found once per font for the whole program: every label that
// shows numbers asks, and each question lays out ten digits. For the interface thread only.
struct DigitWidths {
    // Every digit is drawn at one width, as interface fonts draw them.
    bool one_width;
    // The digit drawn widest, the lowest of equals.
    QChar widest;
};

const DigitWidths& digit_widths(const QFont& font);

// Whether `text` holds one of the digits 0 to 9.
bool has_digit(const QString& text);

// `text` with every digit 0 to 9 replaced by `digit`.
QString with_digits_as(const QString& text, QChar digit);
