#pragma once

#include "weather/service_client.h"

#include <string>
#include <utility>
#include <vector>

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// Form-encodes query values as UTF-8: unreserved characters kept, space as '+', the rest
// percent-encoded.
std::string form_encode(const QueryParameters& query);

// A blocking HTTPS GET of `url` + '?' + the encoded query, with certificate verification
// and the endpoints' time-out on connecting and on each wait for data. Returns the body
// of an answer with a status below 400; throws a `request` ServiceError otherwise.
std::string http_get(const std::string& url, const QueryParameters& query, const ServiceEndpoints& endpoints);
