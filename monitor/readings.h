#pragma once

#include "core/json_member.h"
#include "weather/change.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The pure logic of readings: whether a fetched reading is new, what changed since the
// previous one, whether it is night at the place, and the texts of its times.

// A reading is new when forced, when there is no last or previous reading, or when the
// `time` of its current block differs from the last reading's (a missing or empty time is
// null).
bool is_new_reading(const nlohmann::json* last, const nlohmann::json* previous, bool force_new,
                    const nlohmann::json& current);

// The changes from `old_block` to `new_block` in the measurements' change order. A value that
// is missing, null or not a number on either side is no change; visibility is compared as
// shown, in kilometres with one decimal; the rest as numbers (12 equals 12.0).
ChangeList calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block);

// Whether it is night at the place now: before the first sunrise or at or after the first
// sunset of the daily block, against the present local time of `timezone`. Nothing when the
// zone or either time is missing or unreadable.
std::optional<bool> night_at_place(const nlohmann::json& daily, const std::string& timezone,
                                   const QDateTime& utc_now);

// Whether it is night at a place's wall-clock time `place_now`, against today's sunrise and
// sunset given as "HH:MM": before the sunrise, or at or after the sunset. Nothing when either
// cannot be read (it is "N/D" when the reading had none).
std::optional<bool> night_by_clock(const std::string& sunrise_time, const std::string& sunset_time,
                                   const QDateTime& place_now);

// The present wall-clock time in the zone `timezone`; nothing when the time-zone database
// does not know it.
std::optional<QDateTime> time_at_place(const std::string& timezone, const QDateTime& utc_now);

// The status line of a forecast answer that cannot be shown ("Errore: ..."): one without a
// current block or units, or whose time is not a date-time. Nothing when it can be shown.
std::optional<std::string> unprocessable_reason(const nlohmann::json& weather);

// The `time` of a current block as "dd/mm/YYYY alle HH:MM", in the place's own time;
// "N/D" without a time; nothing when the time is not a date-time.
std::optional<std::string> data_time_text(const nlohmann::json& current);

// The computer's clock as "HH:MM:SS".
std::string check_time_text(const QDateTime& local_now);
