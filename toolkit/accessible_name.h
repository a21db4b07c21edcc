#pragma once

#include <QString>

// A text as assistive technology should read it: without the decorative symbol drawn in front
// of its words ("⚙  IMPOSTAZIONI" -> "IMPOSTAZIONI", "📍  Città predefinita" -> "Città
// predefinita"), which a screen reader would otherwise name ("ingranaggio").
QString without_decorative_symbol(const QString& text);
