// From reading to sound: a new reading with two changes reaches the synthesiser as exactly
// the announcement text, and the new sound file is played.
#include "monitor_fixture.h"
#include "speech/speak.h"

#include <QByteArray>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file that does not exist yet reads as an empty string, so the wait below can poll for the log
// before the player has made it.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MonitorTest, ANewReadingWithTwoChangesIsSpokenThroughPiper)
{
    TempDir install;
    TempDir players;
    const fs::path piper_dir = install.path() / "piper";
    fs::create_directories(piper_dir);
    fs::copy_file(FAKE_PIPER, piper_dir / "piper");
    std::ofstream(piper_dir / "it_IT-serena-medium.onnx") << "modello";
    fs::copy_file(FAKE_PLAYER, players.path() / "aplay");
    const QByteArray saved_path = qgetenv("PATH");
    // PATH now names only this folder, so a program looked up through it can only be the fake
    // aplay.
    qputenv("PATH", QByteArray::fromStdString(players.path().string()));

    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T14:00"}, {"temperature_2m", 12.3},
                                                  {"wind_direction_10m", 180}}));
    // With an interval of 1 the next poll comes by itself; nothing below asks for the second
    // reading.
    WeatherMonitor& m = start_monitor(1);
    m.set_announcer([dir = install.path()](std::string text) { speak_in_background(std::move(text), dir); });
    m._start_search("Milano");
    ASSERT_TRUE(wait_idle());

    // The clock moves before the reading is queued, so whichever poll picks up the new reading
    // already finds 14:15.
    clock->set(local("2025-03-09T14:15:00"));
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T14:15"}, {"temperature_2m", 13.1},
                                                  {"wind_direction_10m", 200}}));
    const fs::path player_log = players.path() / "player_log.txt";
    // The player makes its log before it writes the line: wait for the whole line.
    EXPECT_TRUE(wait_for([&] { return read_file(player_log).ends_with('\n'); }));

    // Bearings go to the nearest of sixteen points, 22.5 degrees apart: 200 / 22.5 is about 8.9,
    // so point 9, sud-sud-ovest.
    const std::string expected =
        "Aggiornamento meteo. La temperatura è aumentata da 12.3 a 13.1 gradi. "
        "La direzione del vento è cambiata da sud, 180 gradi, a sud-sud-ovest, 200 gradi. "
        "Aggiornamento delle due e un quarto.";
    EXPECT_EQ(read_file(piper_dir / "piper_stdin.bin"), expected);
    // The whole log must equal this one line, so a second line would fail the test too.
    EXPECT_EQ(read_file(player_log), (install.path() / "response.wav").string() + "\t" + expected + "\n");
    m._close();
    qputenv("PATH", saved_path);
}

}  // namespace
