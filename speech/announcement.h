#pragma once

#include "weather/change.h"

#include <QTime>

#include <nlohmann/json.hpp>

#include <string>

// The Italian text spoken for a new reading: a fixed opening, one sentence per change and
// the time of day of the update. Numbers are written as digits with a point as decimal
// separator. None of these functions throws; a value that is not a number (never sent by
// the change detection) is printed as sent and compares as unchanged.

// The sentence for one change of a measurement, ending with a full stop; for example
// "La temperatura è aumentata da 12.3 a 13.1 gradi."
std::string variation_to_speech(const std::string& key, const nlohmann::json& old_value,
                                const nlohmann::json& new_value);

// The spoken time phrase of a local time of day, without a final full stop; for example
// "Aggiornamento delle due e un quarto" for 14:15. Only the hour and the minute are used.
std::string format_time_literal(const QTime& time);

// The whole announcement: "Aggiornamento meteo. ", the sentences of the changes in order,
// the time phrase of the computer's local clock (read once) and a final full stop. An
// empty list gives "" and reads no clock.
std::string changes_to_speech(const ChangeList& changes);
