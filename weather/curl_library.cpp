#include "weather/curl_library.h"

#include "weather/service_client.h"

#include <QLibrary>

#include <mutex>
#include <optional>
#include <string>

namespace {

#ifdef Q_OS_WIN
constexpr const char* library_name = "libcurl";
constexpr int library_version = -1;
#else
constexpr const char* library_name = "curl";
constexpr int library_version = 4;  // libcurl.so.4
#endif

template <typename Function>
void resolve(QLibrary& library, Function& function, const char* symbol)
{
    function = reinterpret_cast<Function>(library.resolve(symbol));
    if (!function)
        throw ServiceError(ServiceFailure::request, std::string("libcurl non utilizzabile: manca ") + symbol);
}

CurlLibrary load()
{
    static QLibrary library(library_name, library_version);
    if (!library.load())
        throw ServiceError(ServiceFailure::request, "impossibile caricare libcurl: " + library.errorString().toStdString());
    decltype(&curl_global_init) global_init = nullptr;
    resolve(library, global_init, "curl_global_init");
    CurlLibrary curl{};
    resolve(library, curl.easy_init, "curl_easy_init");
    resolve(library, curl.easy_setopt, "curl_easy_setopt");
    resolve(library, curl.easy_perform, "curl_easy_perform");
    resolve(library, curl.easy_getinfo, "curl_easy_getinfo");
    resolve(library, curl.easy_cleanup, "curl_easy_cleanup");
    resolve(library, curl.easy_strerror, "curl_easy_strerror");
    global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary& curl_library()
{
    // Loaded once; a failed load is tried again by the next request.
    static std::mutex mutex;
    static std::optional<CurlLibrary> loaded;
    std::lock_guard lock(mutex);
    if (!loaded)
        loaded = load();
    return *loaded;
}
