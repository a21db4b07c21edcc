/*
 * set_text writes a label's visible text and its accessible name together, so the two stay in
 * step, while describe_icon sets only the name.
 */
#include "panels/label_text.h"

#include "toolkit/theme.h"
#include "toolkit/themed_label.h"
#include "weather/vocabulary.h"

void set_text(ThemedLabel* label, const std::string& text, const std::string& words)
{
    label->setText(QString::fromStdString(text));
    label->setAccessibleName(QString::fromStdString(words));
}

void set_text(ThemedLabel* label, const std::string& text)
{
    set_text(label, text, text);
}

ThemedLabel* panel_label(QWidget* parent, const QString& text, const QString& color, int size, bool bold)
{
    auto* shown = new ThemedLabel(parent, QString(), color, themed_font(size, bold));
    // Going through set_text, rather than passing the text to the constructor, gives the label its
    // accessible name as well.
    set_text(shown, text.toStdString());
    return shown;
}

void describe_icon(ThemedLabel* icon, const nlohmann::json& code)
{
    icon->setAccessibleName(QString::fromStdString(weather_code_description(code)));
}
