#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// A stand-in for the Open-Meteo service: HTTPS on 127.0.0.1 with a test CA, answering the
// geocoding search by name and the forecast with a queue of readings, and misbehaving on
// demand.
class FakeOpenMeteo {
public:
    enum class Fault {
        none,
        http_400,        // {"error": true, "reason": ...}
        http_500,
        not_json,
        not_object,      // valid JSON that is not an object
        no_results,      // geocoding: no "results" member
        empty_results,   // geocoding: "results": []
        hang,            // no answer until released or the server stops
        slow_drip,       // a valid answer in eight pieces, one every drip_interval
        close_connection,// the connection closes before any answer
        number_overflow, // valid JSON holding a number beyond the range of a double
    };

    // Listens on 127.0.0.1 at `port`, or at a free port for 0.
    explicit FakeOpenMeteo(int port = 0);
    ~FakeOpenMeteo();

    std::string base_url() const;            // https://127.0.0.1:<port>
    static std::string ca_file();            // the test CA that signed the server certificate

    // Geocoding: a search for `name` answers with these results (in order).
    void add_place(const std::string& name, nlohmann::json location);
    // Forecast: each request answers with the next queued reading; the last one stays and
    // answers again until another is queued. With none queued, weather() answers.
    void queue_weather(nlohmann::json response);
    void set_geocoding_fault(Fault fault);
    void set_forecast_fault(Fault fault);
    void set_drip_interval(std::chrono::milliseconds interval);
    // Every TLS handshake waits this long after the client's first message before going on.
    void set_handshake_delay(std::chrono::milliseconds delay);
    // Every answer waits this long before its first byte.
    void set_answer_delay(std::chrono::milliseconds delay);
    // Lets every hanging request answer (with the fault cleared, the normal answer).
    void release_hangs();

    // Path and raw query of every request, in arrival order.
    std::vector<std::string> requests() const;
    int forecast_count() const;

    // A forecast answer shaped like the real service's, with `current` merged over
    // a default current block.
    static nlohmann::json weather(const nlohmann::json& current_overrides = nlohmann::json::object(),
                                  const std::string& timezone = "Europe/Rome");
    // A geocoding result shaped like the real service's.
    static nlohmann::json place(const std::string& name, double latitude, double longitude);

private:
    struct State;
    std::shared_ptr<State> state_;
};
