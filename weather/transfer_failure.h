#pragma once

#include <curl/curl.h>

#include <string>

// The Italian sentences for the ways a request to the weather service fails: what happened,
// naming the service's host, and where the user can act, what to check. libcurl's own text,
// in English and with addresses, is for diagnosis only and never among them.

// A transfer that libcurl ended with `result`.
std::string transfer_failure_text(CURLcode result, const std::string& host);

// No data from the host within `seconds` once connected.
std::string stalled_text(const std::string& host, long seconds);

// An answer over the size the program accepts.
std::string too_large_text(const std::string& host);

// An answer with an HTTP status of 400 or above.
std::string http_status_text(const std::string& host, long status);

// The host of a URL: "https://api.open-meteo.com/v1/forecast" -> "api.open-meteo.com";
// "https://localhost:8447/v1/search" -> "localhost".
std::string url_host(const std::string& url);
