#include "toolkit/accessible_name.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChar>
#include <QLabel>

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

namespace {

constexpr char DECORATIVE[] = "brivola_decorative";

// A decorative label: invisible to assistive technology, which reads and lists only what is
// visible, and without a name.
class DecorativeLabel : public QAccessibleWidget {
public:
    explicit DecorativeLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }

    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* decorative_label(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(DECORATIVE).toBool())
        return new DecorativeLabel(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void hide_from_assistive_technology(QLabel* label)
{
    static const bool installed = [] {
        QAccessible::installFactory(decorative_label);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(DECORATIVE, true);
}
