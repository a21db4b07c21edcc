#include "weather/curl_library.h"

#include "weather/service_client.h"

#include <QtGlobal>

#include <mutex>
#include <optional>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// The platform's own loader: thread-safe, and nothing of it is left for a later thread to tear down.
#ifdef Q_OS_WIN
using Handle = HMODULE;

// From the program's folder or the system folder only: the default search also looks in the
// current folder and on PATH, where any libcurl.dll would be loaded into the program.
Handle open_library(std::string& error)
{
    const Handle handle =
        LoadLibraryExW(L"libcurl.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!handle)
        error = "libcurl.dll (codice " + std::to_string(GetLastError()) + ")";
    return handle;
}

void* find_symbol(Handle handle, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(handle, name));
}
#else
using Handle = void*;

Handle open_library(std::string& error)
{
    const Handle handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        error = dlerror();
    return handle;
}

void* find_symbol(Handle handle, const char* name)
{
    return dlsym(handle, name);
}
#endif

template <typename Function>
void resolve(Handle handle, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(find_symbol(handle, name));
    if (!function)
        throw ServiceError(ServiceFailure::request, std::string("libcurl non utilizzabile: manca ") + name);
}

CurlLibrary load()
{
    std::string error;
    const Handle handle = open_library(error);
    if (!handle)
        throw ServiceError(ServiceFailure::request, "impossibile caricare libcurl: " + error);
    decltype(&curl_global_init) global_init = nullptr;
    resolve(handle, global_init, "curl_global_init");
    CurlLibrary curl{};
    resolve(handle, curl.easy_init, "curl_easy_init");
    resolve(handle, curl.easy_setopt, "curl_easy_setopt");
    resolve(handle, curl.easy_perform, "curl_easy_perform");
    resolve(handle, curl.easy_getinfo, "curl_easy_getinfo");
    resolve(handle, curl.easy_cleanup, "curl_easy_cleanup");
    resolve(handle, curl.easy_strerror, "curl_easy_strerror");
    global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary& curl_library()
{
    // Loaded once and kept for the life of the process; a failed load is tried again by the
    // next request.
    static std::mutex mutex;
    static std::optional<CurlLibrary> loaded;
    std::lock_guard lock(mutex);
    if (!loaded)
        loaded = load();
    return *loaded;
}
