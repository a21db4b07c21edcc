#pragma once

#include <QString>

// A text as assistive technology should read it: without the decorative symbol drawn in front
// of its words ("⚙  IMPOSTAZIONI" -> "IMPOSTAZIONI", "📍  Città predefinita" -> "Città
// predefinita"), which a screen reader would otherwise name ("ingranaggio").
QString without_decorative_symbol(const QString& text);

class QLabel;

// Keeps a label that only draws a decorative symbol (the settings dialog's gear) out of what
// assistive technology reads: it reaches it as invisible and without a name. Call before the
// label is given its text.
void hide_from_assistive_technology(QLabel* label);
