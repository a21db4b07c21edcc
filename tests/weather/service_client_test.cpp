/*
 * Runs find_location and read_weather against a local fake HTTPS service and checks the exact
 * request sent, the JSON returned, and the kind and Italian text of the ServiceError thrown. The
 * fixture redirects the process-wide endpoints to the fake before a test and puts the built ones
 * back afterwards. A test first sets up places, faults or delays on the fake, then makes the call.
 * The last two tests need no server: they check the failure texts, the host extraction and the
 * coordinate lookup directly.
 */
#include "weather/service_client.h"
#include "weather/transfer_failure.h"

#include "support/fake_open_meteo.h"

#include <gtest/gtest.h>

using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

// GoogleTest builds a new fixture object for each test, so recorded requests, places and faults do
// not carry over from one test to the next. The endpoints are global and outlive the object, which
// is why they are set and reset explicitly.
class ServiceClient : public ::testing::Test {
protected:
    void SetUp() override { point_at(service.ca_file(), std::chrono::milliseconds(1500)); }
    // Runs while the fake service still exists, so the endpoints no longer name it by the time it
    // is destroyed.
    void TearDown() override { set_service_endpoints(build_service_endpoints()); }

    void point_at(const std::string& ca_file, std::chrono::milliseconds timeout)
    {
        // Geocoding and forecast share one base address, so both kinds of request land in the same
        // requests() list, in the order they were made.
        set_service_endpoints({service.base_url(), service.base_url(), ca_file, timeout});
    }

    // The failure kind and description of a call that must fail.
    template <typename Call>
    std::pair<ServiceFailure, std::string> failure_of(Call call)
    {
        // ServiceError is caught first because only it carries a kind; other standard exceptions
        // count as a test failure.
        try {
            call();
        } catch (const ServiceError& error) {
            return {error.kind(), error.what()};
        } catch (const std::exception& error) {
            // ADD_FAILURE records the failure and goes on, since FAIL returns without a value and
            // cannot be used in a function that returns a pair. The caller then compares an empty
            // description.
            ADD_FAILURE() << "the call failed with another exception: " << error.what();
            return {};
        }
        ADD_FAILURE() << "the call did not fail";
        return {};
    }

    FakeOpenMeteo service;
};

TEST_F(ServiceClient, SendsGeocodingQueryInOrderFormEncoded)
{
    // The name mixes an accent with characters that have a meaning in a query string. A space
    // becomes +, so a real + must become %2B or it would be read back as a space; ì becomes its
    // two UTF-8 bytes, %C3%AC.
    service.add_place("Forlì & Cesena = #1+2", FakeOpenMeteo::place("Forlì", 44.22, 12.04));
    const Location found = find_location("Forlì & Cesena = #1+2");
    EXPECT_EQ(found["name"], "Forlì");
    // An assertion, not an expectation: indexing an empty list on the next line would be undefined
    // behaviour.
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(service.requests()[0],
              "/v1/search?name=Forl%C3%AC+%26+Cesena+%3D+%231%2B2&count=10&language=it&format=json");
}

TEST_F(ServiceClient, ReturnsFirstOfSeveralResultsWhole)
{
    // Two places are registered under one search name, and the whole JSON object of the first must
    // come back, not a selection of its fields.
    service.add_place("Roma", FakeOpenMeteo::place("Roma", 41.89, 12.48));
    service.add_place("Roma", FakeOpenMeteo::place("Roma (Texas)", 26.4, -99.0));
    EXPECT_EQ(find_location("Roma"), FakeOpenMeteo::place("Roma", 41.89, 12.48));
}

TEST_F(ServiceClient, SendsForecastQueryWithCoordinatesAsSent)
{
    json reading = FakeOpenMeteo::weather({{"temperature_2m", nullptr}});
    service.queue_weather(reading);
    EXPECT_EQ(read_weather(json::parse("45"), json::parse("9.189982")), reading);  // nulls come back as null
    // The latitude parsed from "45" stays 45 and does not become 45.0. The commas inside the field
    // lists are sent as %2C, and the order of the parameters is part of the check.
    EXPECT_EQ(service.requests().at(0),
              "/v1/forecast?latitude=45&longitude=9.189982"
              "&current=weather_code%2Ctemperature_2m%2Crelative_humidity_2m%2Capparent_temperature"
              "%2Cprecipitation%2Crain%2Cshowers%2Csnowfall%2Ccloud_cover%2Cpressure_msl"
              "%2Csurface_pressure%2Cwind_speed_10m%2Cwind_direction_10m%2Cwind_gusts_10m%2Cvisibility"
              "&wind_speed_unit=kmh&timezone=auto"
              "&daily=weather_code%2Ctemperature_2m_max%2Ctemperature_2m_min"
              "%2Cprecipitation_probability_max%2Cprecipitation_sum%2Csnowfall_sum%2Csunrise%2Csunset"
              "&forecast_days=5");
    read_weather(json::parse("-33.0"), json::parse("151.2"));
    // Forty characters reach just past the latitude and keep the first two digits of 151.2. What
    // matters is that -33.0 keeps its decimal.
    EXPECT_EQ(service.requests().at(1).substr(0, 40), "/v1/forecast?latitude=-33.0&longitude=15");
}

TEST_F(ServiceClient, LookupFailuresHaveTheirKindAndDescription)
{
    // A number too large to represent is reported like malformed JSON, as a request failure. Valid
    // JSON of the wrong shape is of kind other, and a missing result list and an empty one both
    // mean that no place was found.
    const struct {
        Fault fault;
        ServiceFailure kind;
        const char* description;
    } cases[] = {
        {Fault::http_400, ServiceFailure::request, "il servizio 127.0.0.1 ha risposto con lo stato HTTP 400"},
        {Fault::http_500, ServiceFailure::request, "il servizio 127.0.0.1 ha risposto con lo stato HTTP 500"},
        {Fault::not_json, ServiceFailure::request, "la risposta del servizio non è JSON valido"},
        {Fault::number_overflow, ServiceFailure::request, "la risposta del servizio non è JSON valido"},
        {Fault::not_object, ServiceFailure::other, "risposta del servizio di ricerca non valida: non è un oggetto JSON"},
        {Fault::no_results, ServiceFailure::no_result, "Nessuna località trovata per 'Milano'."},
        {Fault::empty_results, ServiceFailure::no_result, "Nessuna località trovata per 'Milano'."},
    };
    // The place is registered, so the no-result cases come from the fault and not from an unknown
    // name.
    service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.46, 9.19));
    for (const auto& c : cases) {
        service.set_geocoding_fault(c.fault);
        const auto [kind, description] = failure_of([] { find_location("Milano"); });
        EXPECT_EQ(kind, c.kind) << description;
        EXPECT_EQ(description, c.description);
    }
}

TEST_F(ServiceClient, AConnectionClosedBeforeTheAnswerIsSaidSo)
{
    service.set_forecast_fault(Fault::close_connection);
    EXPECT_EQ(failure_of([] { read_weather(45, 9); }).second,
              "connessione con 127.0.0.1 interrotta durante la risposta: riprova più tardi");
}

TEST_F(ServiceClient, ForecastFailuresAreRequestFailures)
{
    // Only the kind is compared here, because the description differs from fault to fault.
    for (Fault fault : {Fault::http_400, Fault::http_500, Fault::not_json, Fault::number_overflow,
                        Fault::close_connection}) {
        service.set_forecast_fault(fault);
        EXPECT_EQ(failure_of([] { read_weather(45, 9); }).first, ServiceFailure::request);
    }
}

TEST_F(ServiceClient, WaitingForDataTimesOutButASlowDripDoesNot)
{
    service.set_forecast_fault(Fault::hang);
    const auto started = std::chrono::steady_clock::now();
    const auto [kind, description] = failure_of([] { read_weather(45, 9); });
    EXPECT_EQ(kind, ServiceFailure::request);
    // The time-out in force is the 1500 ms of SetUp, which the message gives as 2 whole seconds.
    EXPECT_EQ(description, "nessuna risposta da 127.0.0.1 entro 2 secondi");
    // A generous ceiling above the 1.5 s time-out: it catches a wait that ignores the time-out
    // without failing on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    service.release_hangs();

    // A piece every 400 ms: the whole answer takes far longer than the time-out, but no
    // single wait does.
    service.set_forecast_fault(Fault::slow_drip);
    service.set_drip_interval(std::chrono::milliseconds(400));
    // Setting the endpoints again replaces the 1500 ms time-out with 1000 ms, still more than
    // twice the 400 ms between pieces.
    point_at(service.ca_file(), std::chrono::milliseconds(1000));
    EXPECT_EQ(read_weather(45, 9)["timezone"], "Europe/Rome");
}

TEST_F(ServiceClient, TimeOutAppliesToTheHandshakeAndToTheAnswerSeparately)
{
    using std::chrono::milliseconds;
    // Time-out 1.5 s: a slow handshake then a slow answer, each under it, together over it.
    service.set_handshake_delay(milliseconds(1200));
    service.set_answer_delay(milliseconds(1200));
    // The two waits add up to 2.4 s, so a single 1.5 s limit over the whole transfer would fail
    // this call.
    EXPECT_EQ(read_weather(45, 9)["timezone"], "Europe/Rome");

    // Either wait over it fails. The answer's delay leaves room for the stall check, which
    // runs about once a second.
    const struct {
        milliseconds handshake;
        milliseconds answer;
    } too_slow[] = {{milliseconds(2500), milliseconds(0)}, {milliseconds(0), milliseconds(3000)}};
    for (const auto& c : too_slow) {
        // Both delays are set on every pass, so the zero in a row clears what the previous step
        // left and only one wait is too long.
        service.set_handshake_delay(c.handshake);
        service.set_answer_delay(c.answer);
        EXPECT_EQ(failure_of([] { read_weather(45, 9); }).first, ServiceFailure::request)
            << c.handshake.count() << " ms handshake, " << c.answer.count() << " ms answer";
    }
}

TEST_F(ServiceClient, RefusesAnUntrustedCertificate)
{
    // Keeps the fake service's address but withdraws the CA file SetUp gave, so the server is
    // reachable and only the check of its certificate can fail.
    point_at("", std::chrono::milliseconds(1500));
    const auto [kind, description] = failure_of([] { read_weather(45, 9); });
    EXPECT_EQ(kind, ServiceFailure::request);
    EXPECT_EQ(description, "il certificato di 127.0.0.1 non è valido o non è riconosciuto: controlla la data e "
                           "l'ora del computer, o una rete che intercetta le connessioni sicure");
}

TEST_F(ServiceClient, NoConnectionIsARequestFailure)
{
    // Both addresses lead away from the fake service, to a port where nothing is expected to
    // listen. The message names the host without the port.
    set_service_endpoints({"https://127.0.0.1:1", "https://127.0.0.1:1", service.ca_file(), std::chrono::seconds(2)});
    const auto [kind, description] = failure_of([] { find_location("Milano"); });
    EXPECT_EQ(kind, ServiceFailure::request);
    EXPECT_EQ(description, "connessione a 127.0.0.1 non riuscita: controlla la connessione a Internet e che un "
                           "firewall non la blocchi");
}

// What the window says of each way libcurl ends a transfer: Italian, naming the host, never
// libcurl's English text.
TEST(TransferFailureText, EachKindInItalianNamingTheHost)
{
    const std::string host = "api.open-meteo.com";
    // The time-out text gives no number of seconds, unlike the one read_weather reports. An error
    // while receiving and an empty answer share one text, and a result without its own wording
    // falls back to its number: CURLE_UNSUPPORTED_PROTOCOL is 1.
    const struct { CURLcode result; const char* text; } cases[] = {
        {CURLE_COULDNT_RESOLVE_HOST,
         "impossibile trovare api.open-meteo.com: controlla che il computer sia connesso a Internet"},
        {CURLE_COULDNT_CONNECT, "connessione a api.open-meteo.com non riuscita: controlla la connessione a Internet "
                                "e che un firewall non la blocchi"},
        {CURLE_OPERATION_TIMEDOUT,
         "nessuna risposta da api.open-meteo.com nel tempo previsto: la rete è lenta o il servizio non risponde"},
        {CURLE_PEER_FAILED_VERIFICATION, "il certificato di api.open-meteo.com non è valido o non è riconosciuto: "
                                         "controlla la data e l'ora del computer, o una rete che intercetta le "
                                         "connessioni sicure"},
        {CURLE_SSL_CONNECT_ERROR, "connessione sicura con api.open-meteo.com non riuscita"},
        {CURLE_RECV_ERROR, "connessione con api.open-meteo.com interrotta durante la risposta: riprova più tardi"},
        {CURLE_GOT_NOTHING, "connessione con api.open-meteo.com interrotta durante la risposta: riprova più tardi"},
        {CURLE_UNSUPPORTED_PROTOCOL, "richiesta a api.open-meteo.com non riuscita (errore 1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transfer_failure_text(c.result, host), c.text) << c.result;
    // Scheme, port and path are dropped, and the last address shows that port and path may both be
    // absent.
    EXPECT_EQ(url_host("https://api.open-meteo.com/v1/forecast"), "api.open-meteo.com");
    EXPECT_EQ(url_host("https://127.0.0.1:8447/v1/search"), "127.0.0.1");
    EXPECT_EQ(url_host("https://localhost"), "localhost");
}

TEST(LocationCoordinate, NamesTheMissingField)
{
    const Location partial = {{"name", "X"}, {"latitude", 1}};
    EXPECT_EQ(location_coordinate(partial, "latitude"), 1);
    try {
        location_coordinate(partial, "longitude");
        FAIL();
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.kind(), ServiceFailure::other);
        // The description is just the quoted key, which tells the caller which field was absent.
        EXPECT_STREQ(error.what(), "'longitude'");
    }
}

}  // namespace
