/*
 * Turns a city name into a location, and coordinates into a forecast, each through one blocking
 * GET whose body is parsed as JSON. Both requests first take their own copy of the shared
 * endpoints, so the mutex is held for that copy and not during the transfer. Failures leave as
 * ServiceError: transport and syntax problems as `request`, an empty lookup as `no_result`, a
 * lookup answer of the wrong shape or an unusable coordinate as `other`.
 */
#include "weather/service_client.h"

#include "weather/http_get.h"
#include "weather/measurement_value.h"
#include "weather/measurements.h"

#include <mutex>

namespace {

// Every measurement of the table, in its order, separated by commas.
std::string current_keys()
{
    std::string keys;
    for (const Measurement& measurement : MEASUREMENTS)
        keys += (keys.empty() ? "" : ",") + std::string(measurement.key);
    return keys;
}

constexpr const char* daily_keys =
    "weather_code,temperature_2m_max,temperature_2m_min,precipitation_probability_max,"
    "precipitation_sum,snowfall_sum,sunrise,sunset";

std::mutex endpoints_mutex;

// Call with endpoints_mutex held, and don't keep the reference past the lock. The build's settings
// are loaded on first use, whether that is a read or a replacement.
ServiceEndpoints& current_endpoints()
{
    static ServiceEndpoints endpoints = build_service_endpoints();
    return endpoints;
}

std::string coordinate_text(const nlohmann::json& value, const char* field)
{
    if (value.is_number())
        return format_as_sent(value);
    if (value.is_string())
        return value.get<std::string>();
    throw ServiceError(ServiceFailure::other, std::string("coordinata non valida: '") + field + "'");
}

}  // namespace

nlohmann::json parse_body(const std::string& body)
{
    try {
        return nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond a double
        throw ServiceError(ServiceFailure::request, "la risposta del servizio non è JSON valido");
    }
}

ServiceEndpoints build_service_endpoints()
{
    // The time-out is not listed, so it keeps its default of 10 seconds.
    return {BRIVOLA_GEOCODING_BASE, BRIVOLA_FORECAST_BASE, BRIVOLA_EXTRA_CA_FILE};
}

ServiceEndpoints service_endpoints()
{
    std::lock_guard lock(endpoints_mutex);
    // The copy is made before the lock is released.
    return current_endpoints();
}

void set_service_endpoints(const ServiceEndpoints& endpoints)
{
    std::lock_guard lock(endpoints_mutex);
    current_endpoints() = endpoints;
}

Location find_location(const std::string& city)
{
    const ServiceEndpoints endpoints = service_endpoints();
    const nlohmann::json answer = parse_body(http_get(
        endpoints.geocoding_base + "/v1/search",
        {{"name", city}, {"count", "10"}, {"language", "it"}, {"format", "json"}}, endpoints));
    // Tested before the search for "results": find() on a non-object also returns end(), which
    // would report a malformed answer as an unknown place.
    if (!answer.is_object())
        throw ServiceError(ServiceFailure::other, "risposta del servizio di ricerca non valida: non è un oggetto JSON");
    const auto results = answer.find("results");
    if (results == answer.end() || results->is_null() || (results->is_array() && results->empty()))
        throw ServiceError(ServiceFailure::no_result, "Nessuna località trovata per '" + city + "'.");
    // An empty array has already left above, so element 0 exists here.
    if (!results->is_array() || !(*results)[0].is_object())
        throw ServiceError(ServiceFailure::other, "risposta del servizio di ricerca non valida: 'results'");
    return (*results)[0];
}

WeatherResponse read_weather(const nlohmann::json& latitude, const nlohmann::json& longitude)
{
    const ServiceEndpoints endpoints = service_endpoints();
    // The coordinate texts are built before http_get runs, so a null coordinate throws without any
    // request being sent.
    return parse_body(http_get(endpoints.forecast_base + "/v1/forecast",
                               {{"latitude", coordinate_text(latitude, "latitude")},
                                {"longitude", coordinate_text(longitude, "longitude")},
                                {"current", current_keys()},
                                {"wind_speed_unit", "kmh"},
                                {"timezone", "auto"},
                                {"daily", daily_keys},
                                {"forecast_days", "5"}},
                               endpoints));
}

const nlohmann::json& location_coordinate(const Location& location, const char* field)
{
    const auto it = location.find(field);
    if (it == location.end())
        throw ServiceError(ServiceFailure::other, std::string("'") + field + "'");
    // A reference into `location`, which must outlive it. A null value is returned as it is;
    // coordinate_text rejects it later.
    return *it;
}
