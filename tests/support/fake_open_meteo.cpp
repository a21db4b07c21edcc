/*
 * Runs an HTTPS server on a thread of its own and answers place searches and forecasts from data
 * the tests hand it while it runs. A handler records the request, picks the body and copies the
 * fault under State's mutex, then frees the mutex and passes both to respond(), which waits as
 * told and shapes the answer. Waits inside a request use a condition variable rather than a plain
 * sleep, so that the destructor can wake them before it stops the server and joins the thread.
 */
#include "support/fake_open_meteo.h"

#include <stdexcept>

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

using nlohmann::json;

struct FakeOpenMeteo::State {
    httplib::SSLServer server{BRIVOLA_TEST_TLS_DIR "/server.crt", BRIVOLA_TEST_TLS_DIR "/server.key"};
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable released_cv;
    // Stays true once release_hangs() has set it, so a later request with Fault::hang is answered
    // without waiting.
    bool released = false;
    bool stopping = false;
    std::map<std::string, json> places;
    std::deque<json> readings;
    bool front_served = false;  // the first queued reading has been answered once
    Fault geocoding_fault = Fault::none;
    Fault forecast_fault = Fault::none;
    std::chrono::milliseconds drip_interval{200};
    std::chrono::milliseconds handshake_delay{0};
    std::chrono::milliseconds answer_delay{0};
    std::vector<std::string> requests;
    int forecast_count = 0;

    // Sleeps for the delay that `setting` holds, cut short when the server stops.
    void pause(const std::chrono::milliseconds State::*setting)
    {
        // The setting is read under the lock, which the wait then gives up, so other requests and
        // the setters go on meanwhile. A delay of 0 returns at once.
        std::unique_lock lock(mutex);
        released_cv.wait_for(lock, this->*setting, [this] { return stopping; });
    }

    // Called by OpenSSL when a client's first handshake message arrives.
    static int on_client_hello(SSL*, int*, void* state)
    {
        static_cast<State*>(state)->pause(&State::handshake_delay);
        return SSL_CLIENT_HELLO_SUCCESS;
    }

    // Answers `body` unless `fault` says otherwise.
    void respond(Fault fault, const json& body, httplib::Response& res)
    {
        pause(&State::answer_delay);
        switch (fault) {
        // The geocoding handler has already left out or emptied the results, so here these two are
        // ordinary answers; a forecast with either fault is a normal one.
        case Fault::none:
        case Fault::no_results:
        case Fault::empty_results:
            res.set_content(body.dump(), "application/json");
            return;
        case Fault::http_400:
            res.status = 400;
            res.set_content(R"({"error":true,"reason":"Parametro non valido"})", "application/json");
            return;
        case Fault::http_500:
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return;
        case Fault::not_json:
            res.set_content("<html>non JSON</html>", "text/html");
            return;
        case Fault::not_object:
            res.set_content("[1, 2, 3]", "application/json");
            return;
        case Fault::hang: {
            std::unique_lock lock(mutex);
            released_cv.wait(lock, [this] { return released || stopping; });
            lock.unlock();
            res.set_content(body.dump(), "application/json");
            return;
        }
        case Fault::slow_drip: {
            // httplib calls the provider after respond() has returned, so the lambda shares
            // ownership of the text.
            auto text = std::make_shared<std::string>(body.dump());
            const auto interval = drip_interval;
            res.set_content_provider(text->size(), "application/json",
                                     [this, text, interval](size_t offset, size_t, httplib::DataSink& sink) {
                                         {
                                             std::unique_lock lock(mutex);
                                             if (released_cv.wait_for(lock, interval, [this] { return stopping; }))
                                                 return false;
                                         }
                                         // Of 800 bytes, seven pieces hold 101 and the last 93.
                                         // The added 1 also keeps a text under eight bytes from
                                         // giving empty pieces that never advance.
                                         sink.write(text->data() + offset, std::min(text->size() - offset, text->size() / 8 + 1));
                                         return true;
                                     });
            return;
        }
        case Fault::close_connection:
            res.set_content_provider(100, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        case Fault::number_overflow:
            res.set_content(R"({"generationtime_ms":1e400})", "application/json");
            return;
        }
    }
};

FakeOpenMeteo::FakeOpenMeteo(int port) : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.server.Get("/v1/search", [&s](const httplib::Request& req, httplib::Response& res) {
        json body = json::object();
        Fault fault;
        {
            std::lock_guard lock(s.mutex);
            s.requests.push_back(req.path + "?" + req.target.substr(req.target.find('?') + 1));
            fault = s.geocoding_fault;
            // A name that was not added leaves "results" out, the same body as Fault::no_results
            // gives. The match is exact, case included.
            const auto it = s.places.find(req.get_param_value("name"));
            if (fault == Fault::empty_results)
                body["results"] = json::array();
            else if (it != s.places.end() && fault != Fault::no_results)
                body["results"] = it->second;
            body["generationtime_ms"] = 0.5;
        }
        // Called with the mutex free, because respond() locks it again and a std::mutex must not
        // be locked twice by one thread.
        s.respond(fault, body, res);
    });
    s.server.Get("/v1/forecast", [&s](const httplib::Request& req, httplib::Response& res) {
        json body;
        Fault fault;
        {
            std::lock_guard lock(s.mutex);
            s.requests.push_back(req.path + "?" + req.target.substr(req.target.find('?') + 1));
            ++s.forecast_count;
            fault = s.forecast_fault;
            // A reading is dropped only when a later request finds another behind it. With A and B
            // queued, the first request gets A, the second drops A and gets B, and the next gets B
            // again. A request answered with a fault uses up its turn too.
            if (s.front_served && s.readings.size() > 1)
                s.readings.pop_front();
            body = s.readings.empty() ? weather() : s.readings.front();
            s.front_served = !s.readings.empty();
        }
        s.respond(fault, body, res);
    });
    SSL_CTX_set_client_hello_cb(s.server.ssl_context(), State::on_client_hello, &s);
    if (port == 0)
        s.port = s.server.bind_to_any_port("127.0.0.1");
    else if (s.server.bind_to_port("127.0.0.1", port))
        s.port = port;
    else
        throw std::runtime_error("the fake service cannot listen on port " + std::to_string(port));
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it.
    while (!s.server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the mutex so that a waiter cannot miss it between its check and its sleep.
// The waiters are woken before the join, since a handler still hanging would keep the server
// thread from ending.
FakeOpenMeteo::~FakeOpenMeteo()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->released_cv.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string FakeOpenMeteo::base_url() const
{
    return "https://127.0.0.1:" + std::to_string(state_->port);
}

std::string FakeOpenMeteo::ca_file()
{
    return BRIVOLA_TEST_TLS_DIR "/ca.crt";
}

// The first location for a name turns its null entry into an array and later calls append, so a
// name added twice answers with two results.
void FakeOpenMeteo::add_place(const std::string& name, json location)
{
    std::lock_guard lock(state_->mutex);
    state_->places[name].push_back(std::move(location));
}

void FakeOpenMeteo::queue_weather(json response)
{
    std::lock_guard lock(state_->mutex);
    state_->readings.push_back(std::move(response));
}

void FakeOpenMeteo::set_geocoding_fault(Fault fault)
{
    std::lock_guard lock(state_->mutex);
    state_->geocoding_fault = fault;
}

void FakeOpenMeteo::set_forecast_fault(Fault fault)
{
    std::lock_guard lock(state_->mutex);
    state_->forecast_fault = fault;
}

void FakeOpenMeteo::set_drip_interval(std::chrono::milliseconds interval)
{
    std::lock_guard lock(state_->mutex);
    state_->drip_interval = interval;
}

void FakeOpenMeteo::set_handshake_delay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(state_->mutex);
    state_->handshake_delay = delay;
}

void FakeOpenMeteo::set_answer_delay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(state_->mutex);
    state_->answer_delay = delay;
}

void FakeOpenMeteo::release_hangs()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
    }
    state_->released_cv.notify_all();
}

std::vector<std::string> FakeOpenMeteo::requests() const
{
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

// Counts requests as they arrive, so those answered with a fault or still hanging are included.
int FakeOpenMeteo::forecast_count() const
{
    std::lock_guard lock(state_->mutex);
    return state_->forecast_count;
}
