#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

class QWidget;
class ThemedLabel;

// Shows a text on a panel's label and gives assistive technology its words as the label's
// name, made from the same values ("1013.2 hPa" is named "1013,2 ettopascal"), which flat
// review reads in place of the symbols drawn. A text without symbols is named as written.
void set_text(ThemedLabel* label, const std::string& text, const std::string& words);
void set_text(ThemedLabel* label, const std::string& text);

// A label of a panel in the theme's font of `size`, showing `text`, named as written.
ThemedLabel* panel_label(QWidget* parent, const QString& text, const QString& color, int size, bool bold = false);

// A widget with the object name that tests and readers find it by.
template <class W>
W* with_name(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// An icon label, which has no text of its own, tells screen readers the condition that its
// picture shows.
void describe_icon(ThemedLabel* icon, const nlohmann::json& code);
