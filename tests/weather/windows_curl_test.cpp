// On Windows, libcurl is libcurl.dll, loaded at the first request and found beside the program.
// The build puts this test twice: beside a copy of libcurl.dll, where a request goes through
// it, and in a folder without one, where a request fails with one clear line, though it is
// started from the first folder: the current folder is not searched. Each case skips itself
// where the other belongs. With BRIVOLA_FAKE_SERVICE set to the address of the fake
// service (run by scripts/test-windows.sh on the same machine) and BRIVOLA_FAKE_SERVICE_CA to
// its test CA, the request is a real lookup over HTTPS, checked by Windows' own TLS.
#include "weather/service_client.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

bool libcurl_beside_the_program()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libcurl.dll");
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(LibcurlBesideTheProgram, CarriesTheRequest)
{
    if (!libcurl_beside_the_program())
        GTEST_SKIP() << "this copy stands where there is no libcurl.dll";
    const std::string service = environment("BRIVOLA_FAKE_SERVICE");
    if (service.empty()) {
        // Nothing listens on port 9: the failure is libcurl's own.
        set_service_endpoints({"https://127.0.0.1:9", "https://127.0.0.1:9", "", std::chrono::seconds(5)});
        try {
            find_location("Milano");
            FAIL() << "no failure";
        } catch (const ServiceError& error) {
            EXPECT_EQ(std::string(error.what()).find("libcurl"), std::string::npos) << error.what();
        }
    } else {
        set_service_endpoints({service, service, environment("BRIVOLA_FAKE_SERVICE_CA"), std::chrono::seconds(10)});
        EXPECT_EQ(find_location("Milano").value("name", ""), "Milano");
    }
    // The library that carried it is the one beside the program.
    wchar_t loaded[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(GetModuleHandleW(L"libcurl.dll"), loaded, MAX_PATH), 0u);
    EXPECT_EQ(QFileInfo(QString::fromWCharArray(loaded)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationDirPath() + "/libcurl.dll").canonicalFilePath());
}

TEST(WithoutLibcurl, ARequestFailsWithOneClearLine)
{
    if (libcurl_beside_the_program())
        GTEST_SKIP() << "this copy stands beside libcurl.dll";
    set_service_endpoints({"https://127.0.0.1:9", "https://127.0.0.1:9", "", std::chrono::seconds(5)});
    try {
        find_location("Milano");
        FAIL() << "no failure";
    } catch (const ServiceError& error) {
        EXPECT_EQ(std::string(error.what()), "impossibile caricare libcurl: libcurl.dll (codice 126)");
    }
}

}  // namespace
