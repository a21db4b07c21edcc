#include "core/paths.h"
#include "speech/child_process.h"
#include "speech/sound_player.h"
#include "speech/speak.h"
#include "speech/speech_turn.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// Writes a RIFF file from its chunks, each a four-letter name and its bytes, padded to an
// even size as the format wants.
fs::path write_riff(const fs::path& path, const std::string& kind, const std::vector<std::pair<std::string, std::string>>& chunks,
                    std::uint32_t data_size_field = 0)
{
    auto u32 = [](std::uint32_t value) {
        std::string bytes;
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
        return bytes;
    };
    std::string body = kind;
    for (const auto& [name, bytes] : chunks) {
        const std::uint32_t size = name == "data" && data_size_field ? data_size_field : bytes.size();
        body += name + u32(size) + bytes + (bytes.size() % 2 ? std::string(1, '\0') : "");
    }
    write_file(path, "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body);
    return path;
}

// The format chunk of 16-bit mono PCM at 22050 samples a second: 44100 bytes a second.
const std::string PCM_FORMAT = std::string("\x01\x00\x01\x00\x22\x56\x00\x00\x44\xAC\x00\x00\x02\x00\x10\x00", 16);

// A playable sound from an earlier announcement, its samples a text as the stand-in
// synthesiser writes them, so the stand-in player would tell it apart.
void write_old_sound(const fs::path& path)
{
    write_riff(path, "WAVE", {{"fmt ", PCM_FORMAT}, {"data", "suono vecchio"}});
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

bool process_exists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// A fake install: the stand-in synthesiser as piper/piper beside a model file, and the
// stand-in player as "aplay" alone on PATH. The install path holds blanks and double quotes,
// which must not split any argument, and letters outside ASCII, which must reach every
// program and file unchanged.
class SpeakTest : public ::testing::Test {
protected:
    SpeakTest()
    {
        fs::create_directories(piper_dir);
        fs::copy_file(FAKE_PIPER, piper_dir / "piper");
        write_file(piper_dir / "it_IT-serena-medium.onnx", "modello");
        fs::copy_file(FAKE_PLAYER, players.path() / "aplay");
    }

    std::string speak_and_report(const std::string& text, const SpeechTimeLimits& limits = {})
    {
        std::ostringstream report;
        speak(text, install, report, limits);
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
    const fs::path install = root.path() / u8"Niccolò 日本" / "Brivola \"prova\" 1";
    const fs::path piper_dir = install / "piper";
    const fs::path output = install / "response.wav";
    const fs::path player_log = players.path() / "player_log.txt";
};

TEST_F(SpeakTest, SynthesisesTheTextAndPlaysTheNewFile)
{
    write_file(output, "vecchio");
    const std::string text = "Aggiornamento meteo. L'umidità è aumentata, più vento da 180° a 200°.";

    EXPECT_EQ(speak_and_report(text), "");
    // Named relative to Piper's working folder, the piper folder.
    EXPECT_EQ(read_lines(piper_dir / "piper_args.txt"),
              (Lines{"--model", "it_IT-serena-medium.onnx", "--output_file", "../response.wav", "--length-scale",
                     "1.15", "--espeak_data", "espeak-ng-data"}));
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
    {
        // Both threads exist before either starts a program: Debian 12's ThreadSanitizer ends a
        // process that starts a thread once Qt has started a program while other threads ran.
        const SpeechTurn hold;
        speak_in_background("primo annuncio", install);
        speak_in_background("secondo annuncio", install);
    }
    const SpeechTurn after_both;
    after_both.wait();

    EXPECT_EQ(read_lines(player_log),
              (Lines{output.string() + "\tprimo annuncio", output.string() + "\tsecondo annuncio"}));
}

TEST_F(SpeakTest, AProgramThatNeverEndsIsKilledAndTheNextAnnouncementIsSpoken)
{
    const SpeechTimeLimits short_limits{.piper = 1s, .player_margin = 1s, .player_unknown_length = 1s};
    const std::string player = (players.path() / "aplay").string();
    const struct { fs::path folder; std::string report; } cases[] = {
        {piper_dir, "Errore TTS: Piper non è terminato entro 1 secondo ed è stato interrotto\n"},
        {players.path(), "Errore TTS: il lettore audio " + player + " non è terminato entro 1 secondo ed è stato interrotto\n"},
    };
    for (const auto& c : cases) {
        write_file(c.folder / "hang", "");
        fs::remove(player_log);
        EXPECT_EQ(speak_and_report("bloccato", short_limits), c.report);
        const pid_t hung = std::stoi(read_file(c.folder / "hang_pid.txt"));
        EXPECT_FALSE(process_exists(hung)) << c.folder;

        // The turn was handed on: the next announcement is synthesised and played whole.
        EXPECT_EQ(speak_and_report("successivo"), "") << c.folder;
        EXPECT_EQ(read_lines(player_log), Lines{output.string() + "\tsuccessivo"}) << c.folder;
    }
}

// The system's espeak-ng, found before a test puts its own folder alone on PATH.
const fs::path SYSTEM_ESPEAK = qstring_to_path(QStandardPaths::findExecutable("espeak-ng"));

// Where Piper is missing, espeak-ng speaks into the same work file, through the same player:
// the real espeak-ng where it is installed, behind a wrapper that keeps its input (its rows are
// skipped with a line where it is not),
// or a stand-in that does what espeak-ng does when it cannot write its file (says so on
// standard error, writes nothing and exits 0) or when it fails. Every row starts from a
// playable sound of an earlier announcement, which must never be played again as the new one.
TEST_F(SpeakTest, WithoutPiperEspeakSpeaksOrOneLineSaysWhyNot)
{
    enum class Espeak { system, cannot_write, fails, none };
    const std::string piper = (piper_dir / "piper").string();
    const std::string spoken = "Piper non trovato in " + piper + ": l'annuncio è letto da espeak-ng\n";
    const std::string no_sound = "Errore TTS: espeak-ng non ha scritto un suono in " + output.string();
    const struct { const char* name; Espeak espeak; bool with_piper; std::string text, report; } cases[] = {
        {"a sentence", Espeak::system, false, "Aggiornamento meteo. La temperatura è scesa di 2 gradi.", spoken},
        {"accented letters", Espeak::system, false, "Più città, perché l'umidità è già alta.", spoken},
        {"an empty text", Espeak::system, false, "", no_sound + "\n"},
        {"a work file it cannot write", Espeak::cannot_write, false, "testo",
         no_sound + ": Can't write to: '" + output.string() + "'\n"},
        {"a failure", Espeak::fails, false, "testo", "Errore TTS: espeak-ng è terminato con il codice 1: voce non valida\n"},
        {"no espeak-ng", Espeak::none, false, "testo", "Errore TTS: Piper non trovato: " + piper + "\n"},
        {"Piper present", Espeak::system, true, "testo", ""},
    };
    const fs::path espeak = players.path() / "espeak-ng";
    for (const auto& c : cases) {
        if (c.espeak == Espeak::system && SYSTEM_ESPEAK.empty()) {
            std::cout << "espeak-ng is not installed: \"" << c.name << "\" skipped" << std::endl;
            continue;
        }
        fs::remove(espeak);
        fs::remove(players.path() / "espeak_input.txt");
        fs::remove(piper_dir / "piper");
        fs::remove(player_log);
        // The real espeak-ng behind a wrapper that keeps the bytes it is given on standard input.
        if (c.espeak == Espeak::system)
            write_file(espeak, "#!/bin/sh\n"
                               "/usr/bin/tee \"${0%/*}/espeak_input.txt\" | exec '" + SYSTEM_ESPEAK.string() + "' \"$@\"\n");
        // Shell built-ins only: PATH holds nothing else.
        if (c.espeak == Espeak::cannot_write)
            write_file(espeak, "#!/bin/sh\n"
                               "echo \"$@\" > \"${0%/*}/espeak_args.txt\"\n"
                               "while read -r line; do :; done\n"
                               "echo \"Can't write to: '$7'\" >&2\n");
        if (c.espeak == Espeak::fails)
            write_file(espeak, "#!/bin/sh\n"
                               "while read -r line; do :; done\n"
                               "echo 'voce non valida' >&2\n"
                               "exit 1\n");
        if (fs::exists(espeak))
            fs::permissions(espeak, fs::perms::owner_all);
        if (c.with_piper)
            fs::copy_file(FAKE_PIPER, piper_dir / "piper");
        write_old_sound(output);

        EXPECT_EQ(speak_and_report(c.text), c.report) << c.name;
        const std::string played = read_file(player_log);
        if (c.with_piper) {
            EXPECT_EQ(played, output.string() + "\t" + c.text + "\n") << c.name;
        } else if (c.report == spoken) {
            // The text reached espeak-ng intact, accented letters in UTF-8, and it made a sound
            // of the text's length: Italian speech takes some 60 ms a letter. (Its samples are not
            // compared: espeak-ng's voice noise differs between runs in a home where it never ran.)
            EXPECT_EQ(read_file(players.path() / "espeak_input.txt"), c.text) << c.name;
            const auto length = wav_duration(output).value_or(0ms);
            EXPECT_GT(length, c.text.size() * 30ms) << c.name;
            EXPECT_LT(length, c.text.size() * 150ms) << c.name;
            EXPECT_TRUE(played.starts_with(output.string() + "\t")) << c.name << ": " << played;
            EXPECT_EQ(played.find("INVALID"), std::string::npos) << c.name << ": " << played;
        } else if (c.espeak == Espeak::none) {
            EXPECT_EQ(played, "") << c.name;
            EXPECT_TRUE(fs::exists(output)) << c.name << ": nothing was to be written, so nothing deleted";
        } else {
            EXPECT_EQ(played, "") << c.name;
            EXPECT_FALSE(fs::exists(output)) << c.name << ": the earlier sound was left as this one's";
        }
    }
    if (fs::exists(players.path() / "espeak_args.txt"))
        EXPECT_EQ(read_file(players.path() / "espeak_args.txt"), "-v it+f3 -b 1 --stdin -w " + output.string() + "\n");
}

TEST(PowershellPlayCommand, QuotesThePathSoItCannotBeReadAsCode)
{
    const struct { const char* path; const char* command; } cases[] = {
        {R"(C:\Meteo\response.wav)", R"((New-Object Media.SoundPlayer 'C:\Meteo\response.wav').PlaySync())"},
        {R"(C:\Users\D'Angelo\Niccolò\日本\response.wav)",
         R"((New-Object Media.SoundPlayer 'C:\Users\D''Angelo\Niccolò\日本\response.wav').PlaySync())"},
        {R"(C:\Users\D'Amico\Documenti dell’utente\$(rm x)\response.wav)",
         R"((New-Object Media.SoundPlayer 'C:\Users\D''Amico\Documenti dell’’utente\$(rm x)\response.wav').PlaySync())"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(powershell_play_command(QString::fromUtf8(c.path)).toStdString(), c.command) << c.path;
}

TEST(ChildCreation, HidesTheWindowAndKeepsQtsFlags)
{
    // 0x400 marks a UTF-16 environment block and 0x100 hands over the standard handles: both
    // are set by Qt and must survive.
    const struct { ChildCreation from, to; } cases[] = {
        {{0, 0, 0}, {0x08000000, 0x1, 0}},
        {{0x400, 0x100, 5}, {0x08000400, 0x101, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(without_window(c.from), c.to) << c.from.creation_flags << " " << c.from.startup_flags;
}

TEST(WavDuration, ReadsTheLengthFromTheHeader)
{
    TempDir dir;
    const std::string& format = PCM_FORMAT;
    const std::string one_second(44100, '\x7F');
    const struct { const char* name; fs::path file; std::optional<std::chrono::milliseconds> length; } cases[] = {
        {"plain", write_riff(dir.path() / "a.wav", "WAVE", {{"fmt ", format}, {"data", one_second}}), 1000ms},
        {"odd-sized chunk before the data",
         write_riff(dir.path() / "b.wav", "WAVE", {{"fmt ", format}, {"LIST", "INFO1"}, {"data", one_second + one_second}}), 2000ms},
        {"a few bytes, rounded up", write_riff(dir.path() / "c.wav", "WAVE", {{"fmt ", format}, {"data", "ab"}}), 1ms},
        {"size left unfilled by a streaming writer",
         write_riff(dir.path() / "d.wav", "WAVE", {{"fmt ", format}, {"data", one_second}}, 0xFFFFFFFF), 1000ms},
        {"data before the format", write_riff(dir.path() / "e.wav", "WAVE", {{"data", one_second}, {"fmt ", format}}), std::nullopt},
        {"no byte rate", write_riff(dir.path() / "f.wav", "WAVE", {{"fmt ", std::string(16, '\0')}, {"data", one_second}}), std::nullopt},
        {"not a WAVE", write_riff(dir.path() / "g.wav", "AVI ", {{"fmt ", format}, {"data", one_second}}), std::nullopt},
        {"no data chunk", write_riff(dir.path() / "h.wav", "WAVE", {{"fmt ", format}}), std::nullopt},
        {"short format chunk", write_riff(dir.path() / "i.wav", "WAVE", {{"fmt ", format.substr(0, 12)}, {"data", one_second}}), std::nullopt},
        {"missing file", dir.path() / "none.wav", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wav_duration(c.file), c.length) << c.name;
}

TEST(PathText, NonAsciiFolderNamesCrossBetweenQtAndTheStandardLibrary)
{
    TempDir root;
    const QString folder = path_to_qstring(root.path()) + QString::fromUtf8("/Niccolò 日本");
    const fs::path as_path = qstring_to_path(folder);
    EXPECT_EQ(as_path, root.path() / u8"Niccolò 日本");
    EXPECT_EQ(path_to_qstring(as_path), folder);

    // A folder made through Qt is found by the standard library, and a file made there through
    // the standard library is found by Qt.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(fs::is_directory(as_path));
    write_file(as_path / "response.wav", "suono");
    EXPECT_TRUE(QFileInfo::exists(folder + "/response.wav"));
}

}  // namespace
