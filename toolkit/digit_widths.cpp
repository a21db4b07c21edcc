/*
 * Measures a font's digits on first request and answers later requests for an equal font from a
 * static table; the text helpers share one digit test.
 */
#include "toolkit/digit_widths.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

namespace {

bool is_digit(QChar character)
{
    // QChar::isDigit would also accept other scripts' digits, which are never measured here.
    return character >= QChar('0') && character <= QChar('9');
}

}  // namespace

const DigitWidths& digit_widths(const QFont& font)
{
    static QHash<QFont, DigitWidths> known;
    if (const auto found = known.constFind(font); found != known.constEnd())
        return *found;
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QChar('0'));
    DigitWidths widths{true, QChar('0')};
    qreal widest = zero;
    for (char digit = '1'; digit <= '9'; ++digit) {
        const qreal advance = metrics.horizontalAdvance(QChar(digit));
        widths.one_width = widths.one_width && advance == zero;
        // Strictly greater, so a tie keeps the lower digit: advances 6, 7, 7 for 0, 1, 2 leave
        // '1'.
        if (advance > widest) {
            widest = advance;
            widths.widest = QChar(digit);
        }
    }
    return *known.insert(font, widths);
}

bool has_digit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), is_digit);
}

QString with_digits_as(const QString& text, QChar digit)
{
    // Length and other characters stay: "12:45" with '8' gives "88:88".
    QString form = text;
    for (QChar& character : form) {
        if (is_digit(character))
            character = digit;
    }
    return form;
}
