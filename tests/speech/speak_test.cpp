#include "speech/speak.h"
#include "speech/sound_player.h"
#include "speech/speech_turn.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Lines read_lines(const fs::path& path)
{
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void write_file(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Puts one folder alone on PATH while it lives, so the player search sees only what a test
// put there.
class PathOverride {
public:
    explicit PathOverride(const fs::path& folder) : saved_(qgetenv("PATH"))
    {
        qputenv("PATH", QByteArray::fromStdString(folder.string()));
    }
    ~PathOverride() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// A fake install: the stand-in synthesiser as piper/piper beside a model file, and the
// stand-in player as "aplay" alone on PATH. The install path holds blanks and double quotes,
// which must not split any argument.
class SpeakTest : public ::testing::Test {
protected:
    SpeakTest()
    {
        fs::create_directories(piper_dir);
        fs::copy_file(FAKE_PIPER, piper_dir / "piper");
        write_file(piper_dir / "it_IT-serena-medium.onnx", "modello");
        fs::copy_file(FAKE_PLAYER, players.path() / "aplay");
    }

    std::string speak_and_report(const std::string& text)
    {
        std::ostringstream report;
        speak(text, install, report);
        return report.str();
    }

    void expect_old_file_kept_and_nothing_played()
    {
        EXPECT_EQ(read_file(output), "vecchio");
        EXPECT_FALSE(fs::exists(player_log));
    }

    TempDir root;
    TempDir players;
    PathOverride path_override{players.path()};
    const fs::path install = root.path() / "Brivola \"prova\" 1";
    const fs::path piper_dir = install / "piper";
    const fs::path output = install / "response.wav";
    const fs::path player_log = players.path() / "player_log.txt";
};

TEST_F(SpeakTest, SynthesisesTheTextAndPlaysTheNewFile)
{
    write_file(output, "vecchio");
    const std::string text = "Aggiornamento meteo. L'umidità è aumentata, più vento da 180° a 200°.";

    EXPECT_EQ(speak_and_report(text), "");
    EXPECT_EQ(read_lines(piper_dir / "piper_args.txt"),
              (Lines{"--model", (piper_dir / "it_IT-serena-medium.onnx").string(), "--output_file",
                     output.string(), "--length-scale", "1.15"}));
    EXPECT_EQ(fs::path(read_file(piper_dir / "piper_cwd.txt")), fs::canonical(piper_dir));
    EXPECT_EQ(read_file(piper_dir / "piper_stdin.bin"), text);
    EXPECT_EQ(read_lines(player_log), Lines{output.string() + "\t" + text});
}

TEST_F(SpeakTest, MissingPiperIsReportedWithItsPath)
{
    fs::remove(piper_dir / "piper");
    write_file(output, "vecchio");
    EXPECT_EQ(speak_and_report("testo"), "Errore TTS: Piper non trovato: " + (piper_dir / "piper").string() + "\n");
    expect_old_file_kept_and_nothing_played();
}

TEST_F(SpeakTest, MissingModelIsReportedBeforeTheOldFileIsDeleted)
{
    const fs::path model = piper_dir / "it_IT-serena-medium.onnx";
    fs::remove(model);
    write_file(output, "vecchio");
    EXPECT_EQ(speak_and_report("testo"), "Errore TTS: modello non trovato: " + model.string() + "\n");
    expect_old_file_kept_and_nothing_played();
}

TEST_F(SpeakTest, PiperFailuresAreReportedAndNothingIsPlayed)
{
    const struct { const char* marker; const char* report; } cases[] = {
        {"fail", "Errore Piper:\nmodello non valido\n"},
        {"no_output", "Errore TTS: response.wav non è stato creato\n"
                      "STDOUT: sintesi saltata\n"
                      "STDERR: nessuna voce\n"},
    };
    for (const auto& c : cases) {
        write_file(piper_dir / c.marker, "");
        write_file(output, "vecchio");
        EXPECT_EQ(speak_and_report("testo"), c.report) << c.marker;
        EXPECT_FALSE(fs::exists(output)) << c.marker;
        EXPECT_FALSE(fs::exists(player_log)) << c.marker;
        fs::remove(piper_dir / c.marker);
    }
}

TEST_F(SpeakTest, ProcessFailuresEndTheCallWithOneLine)
{
    // Piper that cannot be started: a file without execute permission.
    fs::permissions(piper_dir / "piper", fs::perms::owner_read | fs::perms::owner_write);
    const std::string not_started = speak_and_report("testo");
    EXPECT_TRUE(not_started.starts_with("Errore TTS: impossibile avviare Piper: ")) << not_started;
    EXPECT_EQ(std::count(not_started.begin(), not_started.end(), '\n'), 1) << not_started;
    fs::permissions(piper_dir / "piper", fs::perms::owner_all);

    write_file(players.path() / "fail", "");
    EXPECT_EQ(speak_and_report("testo"), "Errore TTS: il lettore audio " + (players.path() / "aplay").string() +
                                          " è terminato con il codice 2\n");

    TempDir no_players;
    const PathOverride empty_path(no_players.path());
    EXPECT_EQ(speak_and_report("testo"), "Errore TTS: nessun lettore audio trovato (pw-play, paplay, aplay)\n");
}

TEST_F(SpeakTest, BackgroundAnnouncementsPlayWholeOneAfterTheOther)
{
    speak_in_background("primo annuncio", install);
    speak_in_background("secondo annuncio", install);
    const SpeechTurn after_both;
    after_both.wait();

    EXPECT_EQ(read_lines(player_log),
              (Lines{output.string() + "\tprimo annuncio", output.string() + "\tsecondo annuncio"}));
}

TEST(PowershellPlayCommand, QuotesThePathSoItCannotBeReadAsCode)
{
    EXPECT_EQ(powershell_play_command(R"(C:\Meteo\response.wav)").toStdString(),
              R"((New-Object Media.SoundPlayer 'C:\Meteo\response.wav').PlaySync())");
    EXPECT_EQ(powershell_play_command(R"(C:\Users\D'Amico\Documenti dell’utente\$(rm x)\response.wav)").toStdString(),
              R"((New-Object Media.SoundPlayer 'C:\Users\D''Amico\Documenti dell’’utente\$(rm x)\response.wav').PlaySync())");
}

}  // namespace
