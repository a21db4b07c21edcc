#include "toolkit/accessible_name.h"

#include <QChar>

QString without_decorative_symbol(const QString& text)
{
    // Code point by code point: the symbols of emoji take two UTF-16 units.
    qsizetype first = 0;
    while (first < text.size()) {
        const char32_t c = text.at(first).isHighSurrogate() && first + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(first), text.at(first + 1))
                               : text.at(first).unicode();
        if (QChar::isLetterOrNumber(c))
            break;
        first += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return text.mid(first);
}
