#pragma once

#include <curl/curl.h>

// libcurl, loaded at the first request instead of at start-up: the library and its chain of
// dependencies would otherwise be mapped before the window's first frame, which needs none
// of them.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
};

// The loaded and initialised library; the first call loads it. Throws a `request`
// ServiceError when it cannot be loaded.
const CurlLibrary& curl_library();
