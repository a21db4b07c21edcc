#pragma once

#include <string>

class ThemedLabel;

// Shows a text on a panel's label and gives assistive technology the same text in words as the
// label's name, which flat review reads in place of the symbols drawn ("1013.2 hPa" is read
// "1013,2 ettopascal").
void set_text(ThemedLabel* label, const std::string& text);
