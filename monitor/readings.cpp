#include "monitor/readings.h"

#include "weather/measurement_value.h"
#include "weather/measurements.h"

#include <QTimeZone>

namespace {

const nlohmann::json null_value;

// A service time "YYYY-MM-DDTHH:MM" (seconds allowed) as a wall-clock date and time. It is
// held as UTC only so that no zone of the computer's, nor its daylight-saving gaps, shifts it.
std::optional<QDateTime> local_date_time(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QStringList parts = QString::fromStdString(value.get<std::string>()).split('T');
    if (parts.size() != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(parts[0], Qt::ISODate);
    const QTime time = QTime::fromString(parts[1], Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// Both sides must be numbers for a measurement to count as changed.
bool values_differ(const Measurement& measurement, double old_value, double new_value)
{
    if (measurement.compared_as_shown)
        return format_fixed(old_value / measurement.divisor, measurement.row_decimals) !=
               format_fixed(new_value / measurement.divisor, measurement.row_decimals);
    return old_value != new_value;
}

// The `time` of a current block as the new-reading test compares it: an empty text counts
// as null, like a missing one.
const nlohmann::json& reading_time(const nlohmann::json& current)
{
    const nlohmann::json& time = member_or_null(current, "time");
    return time.is_string() && time.get_ref<const std::string&>().empty() ? null_value : time;
}

// The first element of a daily array, or null.
const nlohmann::json& first_of(const nlohmann::json& daily, const char* key)
{
    const nlohmann::json& list = member_or_null(daily, key);
    return list.is_array() && !list.empty() ? list.front() : null_value;
}

}  // namespace

bool is_new_reading(const nlohmann::json* last, const nlohmann::json* previous, bool force_new,
                    const nlohmann::json& current)
{
    if (!last || force_new || !previous)
        return true;
    return reading_time(current) != reading_time(*last);
}

std::optional<std::string> unprocessable_reason(const nlohmann::json& weather)
{
    const nlohmann::json& current = member_or_null(weather, "current");
    if (!current.is_object())
        return "Errore: la risposta del servizio non contiene le condizioni attuali ('current')";
    if (!member_or_null(weather, "current_units").is_object())
        return "Errore: la risposta del servizio non contiene le unità di misura ('current_units')";
    if (!data_time_text(current))
        return "Errore: orario del dato non leggibile: " + member_or_null(current, "time").dump();
    return std::nullopt;
}

ChangeList calculate_changes(const nlohmann::json& old_block, const nlohmann::json& new_block)
{
    ChangeList changes;
    for (const Measurement* measurement : CHANGE_ORDER) {
        const std::string key(measurement->key);
        const nlohmann::json& old_value = member_or_null(old_block, key.c_str());
        const nlohmann::json& new_value = member_or_null(new_block, key.c_str());
        const auto old_number = number_value(old_value);
        const auto new_number = number_value(new_value);
        if (old_number && new_number && values_differ(*measurement, *old_number, *new_number))
            changes.push_back({key, old_value, new_value});
    }
    return changes;
}

std::optional<bool> night_at_place(const nlohmann::json& daily, const std::string& timezone,
                                   const QDateTime& utc_now)
{
    const nlohmann::json& sunrise_value = first_of(daily, "sunrise");
    const nlohmann::json& sunset_value = first_of(daily, "sunset");
    if (timezone.empty() || !sunrise_value.is_string() || !sunset_value.is_string() ||
        sunrise_value.get<std::string>().empty() || sunset_value.get<std::string>().empty())
        return std::nullopt;
    const auto place = time_at_place(timezone, utc_now);
    const auto sunrise = local_date_time(sunrise_value);
    const auto sunset = local_date_time(sunset_value);
    if (!place || !sunrise || !sunset)
        return std::nullopt;
    // The place's wall-clock time, compared without a zone against the service's local times.
    const QDateTime local(place->date(), place->time(), Qt::UTC);
    return local < *sunrise || local >= *sunset;
}

std::optional<bool> night_by_clock(const std::string& sunrise_time, const std::string& sunset_time,
                                   const QDateTime& place_now)
{
    const QTime sunrise = QTime::fromString(QString::fromStdString(sunrise_time), "HH:mm");
    const QTime sunset = QTime::fromString(QString::fromStdString(sunset_time), "HH:mm");
    if (!sunrise.isValid() || !sunset.isValid())
        return std::nullopt;
    // Sunrise and sunset are taken on the place's own date, so the times alone decide.
    const QTime now = place_now.time();
    return now < sunrise || now >= sunset;
}

std::optional<QDateTime> time_at_place(const std::string& timezone, const QDateTime& utc_now)
{
    const QTimeZone zone(QByteArray::fromStdString(timezone));
    if (!zone.isValid())
        return std::nullopt;
    return utc_now.toTimeZone(zone);
}

std::optional<std::string> data_time_text(const nlohmann::json& current)
{
    const nlohmann::json& time = member_or_null(current, "time");
    if (time.is_null() || (time.is_string() && time.get<std::string>().empty()))
        return "N/D";
    const auto parsed = local_date_time(time);
    if (!parsed)
        return std::nullopt;
    return parsed->toString("dd/MM/yyyy 'alle' HH:mm").toStdString();
}

std::string check_time_text(const QDateTime& local_now)
{
    return local_now.toString("HH:mm:ss").toStdString();
}
