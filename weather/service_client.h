#pragma once

#include "weather/reading.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>
#include <string>

// How a call to the weather service failed.
enum class ServiceFailure {
    request,    // no connection, time-out, HTTP status 400 or above, a body that is not JSON
    no_result,  // the lookup found no place
    other,      // an answer of another shape, a location without coordinates
};

class ServiceError : public std::runtime_error {
public:
    ServiceError(ServiceFailure kind, const std::string& description)
        : std::runtime_error(description), kind_(kind) {}
    ServiceFailure kind() const { return kind_; }

private:
    ServiceFailure kind_;
};

// Where the two endpoints live and how long to wait. The program uses the build's
// settings and 10 seconds; tests point it at a local service and shorten the wait.
struct ServiceEndpoints {
    std::string geocoding_base;  // scheme, host and optional port; the path is fixed
    std::string forecast_base;
    std::string extra_ca_file;   // a CA file trusted in addition to the system's, or empty
    std::chrono::milliseconds timeout{std::chrono::seconds(10)};
};

ServiceEndpoints build_service_endpoints();
ServiceEndpoints service_endpoints();
void set_service_endpoints(const ServiceEndpoints& endpoints);

// The body of an answer parsed as JSON; throws a `request` ServiceError when it is not JSON.
nlohmann::json parse_body(const std::string& body);

// Asks the geocoding endpoint for `city` (sent unchanged) and returns the first match.
// Throws ServiceError.
Location find_location(const std::string& city);

// Asks the forecast endpoint for the current conditions and five days of daily forecast at
// the given coordinates (JSON numbers, printed as sent). Throws ServiceError.
WeatherResponse read_weather(const nlohmann::json& latitude, const nlohmann::json& longitude);

// A coordinate ("latitude" or "longitude") of a location; throws an `other` ServiceError
// naming the field between single quotes when it is missing.
const nlohmann::json& location_coordinate(const Location& location, const char* field);
