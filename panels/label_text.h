#pragma once

#include <string>

class ThemedLabel;

// Shows a text on a panel's label and gives assistive technology its words as the label's
// name, made from the same values ("1013.2 hPa" is named "1013,2 ettopascal"), which flat
// review reads in place of the symbols drawn. A text without symbols is named as written.
void set_text(ThemedLabel* label, const std::string& text, const std::string& words);
void set_text(ThemedLabel* label, const std::string& text);
