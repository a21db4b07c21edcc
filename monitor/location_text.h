#pragma once

#include "weather/reading.h"

#include <string>

// The three lines of the location footer:
// "Località: {name}  •  Provincia/Regione: {admin1}",
// "Paese: {country}  •  Coordinate: {latitude}, {longitude}",
// "Altitudine: {elevation} metri sul livello del mare."
// Missing names show "N/D"; missing numbers 0. Coordinates have five decimals; the
// elevation is rounded to whole metres with a point as thousands separator.
std::string location_info_text(const Location& location);

// A name field of the place (name, admin1, country) as shown: "N/D" when missing or null,
// a string as is, any other value printed as sent.
std::string location_field_text(const Location& location, const char* key);

// A number rounded to a whole (ties to even) with a point every three digits: 1234.4 gives
// "1.234", 999.5 "1.000", -2.6 "-3".
std::string whole_with_thousands(double value);
