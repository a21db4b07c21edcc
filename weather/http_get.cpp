#include "weather/http_get.h"

#include "weather/curl_library.h"
#include "weather/transfer_failure.h"

#include <iostream>

namespace {

// A body larger than this is refused: the real answers are a few kilobytes, and a broken
// server must not be able to exhaust memory.
constexpr std::size_t max_body_bytes = 8 * 1024 * 1024;

struct Transfer {
    std::string body;
    bool too_large = false;
    bool stalled = false;
    bool connected = false;  // the connection, TLS included, is set up
    std::chrono::steady_clock::time_point last_activity = std::chrono::steady_clock::now();
    std::chrono::milliseconds timeout{};
    curl_off_t last_downloaded = 0;
    curl_off_t last_uploaded = 0;
};

size_t on_body(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->last_activity = std::chrono::steady_clock::now();
    if (transfer->body.size() + bytes > max_body_bytes) {
        transfer->too_large = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

size_t on_header(char*, size_t size, size_t count, void* user)
{
    static_cast<Transfer*>(user)->last_activity = std::chrono::steady_clock::now();
    return size * count;
}

// Called by libcurl once the connection is set up, before the request is sent: the wait
// for the answer is measured from here, not from the start of the request.
int on_connected(void* user, char*, char*, int, int)
{
    auto* transfer = static_cast<Transfer*>(user);
    transfer->connected = true;
    transfer->last_activity = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

// Called by libcurl about once a second: ends a transfer that has waited for data longer
// than the time-out. Until the connection is set up, libcurl's own connect time-out applies.
int on_progress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (!transfer->connected)
        return 0;
    const auto now = std::chrono::steady_clock::now();
    if (downloaded != transfer->last_downloaded || uploaded != transfer->last_uploaded) {
        transfer->last_downloaded = downloaded;
        transfer->last_uploaded = uploaded;
        transfer->last_activity = now;
    }
    if (now - transfer->last_activity > transfer->timeout) {
        transfer->stalled = true;
        return 1;
    }
    return 0;
}

struct EasyHandle {
    const CurlLibrary& curl;
    CURL* handle = curl.easy_init();
    ~EasyHandle() { curl.easy_cleanup(handle); }
};

[[noreturn]] void fail(const std::string& description)
{
    throw ServiceError(ServiceFailure::request, description);
}

}  // namespace

std::string form_encode(const QueryParameters& query)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const auto& [key, value] : query) {
        if (!out.empty())
            out += '&';
        for (const std::string* text : {&key, &value}) {
            for (const unsigned char c : *text) {
                if (std::isalnum(c) && c < 0x80)
                    out += static_cast<char>(c);
                else if (c == '-' || c == '.' || c == '_' || c == '~')
                    out += static_cast<char>(c);
                else if (c == ' ')
                    out += '+';
                else {
                    out += '%';
                    out += hex[c >> 4];
                    out += hex[c & 0x0F];
                }
            }
            if (text == &key)
                out += '=';
        }
    }
    return out;
}

std::string http_get(const std::string& url, const QueryParameters& query, const ServiceEndpoints& endpoints)
{
    const CurlLibrary& curl = curl_library();
    EasyHandle easy{curl};
    if (!easy.handle)
        fail("impossibile inizializzare il client HTTP");

    Transfer transfer;
    transfer.timeout = endpoints.timeout;
    char error_text[CURL_ERROR_SIZE] = {};
    const std::string full_url = url + '?' + form_encode(query);
    const long connect_ms = static_cast<long>(endpoints.timeout.count());

    CURL* h = easy.handle;
    curl.easy_setopt(h, CURLOPT_URL, full_url.c_str());
    curl.easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    curl.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
    curl.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!endpoints.extra_ca_file.empty())
        curl.easy_setopt(h, CURLOPT_CAINFO, endpoints.extra_ca_file.c_str());  // system folder stays trusted
    curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl.easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl.easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl.easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // A libcurl older than 7.80 lacks this call-back: the wait is then measured from the start.
    transfer.connected = curl.easy_setopt(h, CURLOPT_PREREQFUNCTION, on_connected) != CURLE_OK;
    curl.easy_setopt(h, CURLOPT_PREREQDATA, &transfer);

    const CURLcode result = curl.easy_perform(h);
    const std::string host = url_host(url);
    const long seconds = static_cast<long>((endpoints.timeout.count() + 999) / 1000);
    if (transfer.too_large)
        fail(too_large_text(host));
    if (transfer.stalled)
        fail(stalled_text(host, seconds));
    if (result != CURLE_OK) {
        // libcurl's own words, in English, for diagnosis; the window says it in Italian.
        std::cout << "libcurl: " << (error_text[0] ? error_text : curl.easy_strerror(result)) << std::endl;
        fail(transfer_failure_text(result, host));
    }

    long status = 0;
    curl.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        fail(http_status_text(host, status));
    return transfer.body;
}
