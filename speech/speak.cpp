#include "speech/speak.h"

#include "core/background_work.h"
#include "core/paths.h"
#include "speech/output_file.h"
#include "speech/piper.h"
#include "speech/sound_player.h"
#include "speech/speech_turn.h"

#ifdef Q_OS_WIN
#include "speech/system_voice.h"
#else
#include "speech/espeak.h"
#endif

#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

constexpr char VOICE_MODEL_NAME[] = "it_IT-serena-medium.onnx";

// A path as UTF-8 text, for the report lines.
std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool file_exists(const std::filesystem::path& path)
{
    std::error_code error;
    const bool found = std::filesystem::exists(path, error);
    if (error)
        throw std::runtime_error("impossibile controllare " + utf8(path) + ": " + error.message());
    return found;
}

void make_folder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw std::runtime_error("impossibile creare " + utf8(path) + ": " + error.message());
}

void remove_file(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        throw std::runtime_error("impossibile eliminare " + utf8(path) + ": " + error.message());
}

// How long the player may take for this sound.
std::chrono::milliseconds player_time_limit(const std::filesystem::path& wav, const SpeechTimeLimits& limits)
{
    const std::optional<std::chrono::milliseconds> length = wav_duration(wav);
    return length ? *length + limits.player_margin : limits.player_unknown_length;
}

// The work file, made ready for a new sound: its folder made, the previous sound deleted.
std::filesystem::path fresh_output_file(const std::filesystem::path& base)
{
    const std::filesystem::path output = speech_output_file(base);
    make_folder(output.parent_path());
    remove_file(output);
    return output;
}

// Where the Piper program is missing, the system's Italian voice speaks instead, into the same
// work file and through the same player, and one line says so: espeak-ng on Linux, Windows' own
// voice on Windows. On Linux without espeak-ng the announcement is dropped with one line.
void speak_without_piper(const std::string& text, const std::filesystem::path& base,
                         const std::filesystem::path& piper_program, std::ostream& report,
                         const SpeechTimeLimits& limits)
{
#ifdef Q_OS_WIN
    const std::filesystem::path output = fresh_output_file(base);
    const std::string voice = speak_with_system_voice(output, text, limits.piper, piper_program.parent_path());
    report << "Piper non trovato in " << utf8(piper_program) << ": l'annuncio è letto dalla voce di sistema "
           << voice << std::endl;
#else
    const std::filesystem::path espeak = find_espeak();
    if (espeak.empty()) {
        report << "Errore TTS: Piper non trovato: " << utf8(piper_program) << std::endl;
        return;
    }
    const std::filesystem::path output = fresh_output_file(base);
    run_espeak(espeak, output, text, limits.piper);
    report << "Piper non trovato in " << utf8(piper_program) << ": l'annuncio è letto da espeak-ng" << std::endl;
#endif
    play_wav_to_end(output, player_time_limit(output, limits));
}

// One announcement from the checks to the end of playback; the caller holds the turn.
void speak_in_turn(const std::string& text, const std::filesystem::path& install_dir, std::ostream& report,
                   const SpeechTimeLimits& limits)
{
    try {
        const std::filesystem::path base = std::filesystem::path(install_dir).make_preferred();
        const std::filesystem::path piper_dir = base / "piper";
        const std::filesystem::path program = piper_dir / PIPER_PROGRAM_NAME;
        const std::filesystem::path model = piper_dir / VOICE_MODEL_NAME;

        if (!file_exists(program)) {
            speak_without_piper(text, base, program, report, limits);
            return;
        }
        if (!file_exists(model)) {
            report << "Errore TTS: modello non trovato: " << utf8(model) << std::endl;
            return;
        }
        const std::filesystem::path output = fresh_output_file(base);
        const PiperRun run = run_piper(program, model, output, text, limits.piper);
        if (!run.succeeded) {
            report << "Errore Piper:\n" << run.standard_error << std::endl;
            return;
        }
        if (!file_exists(output)) {
            report << "Errore TTS: response.wav non è stato creato\n"
                   << "STDOUT: " << run.standard_output << '\n'
                   << "STDERR: " << run.standard_error << std::endl;
            return;
        }
        play_wav_to_end(output, player_time_limit(output, limits));
    } catch (const std::exception& failure) {
        report << "Errore TTS: " << failure.what() << std::endl;
    } catch (...) {
        report << "Errore TTS: errore sconosciuto" << std::endl;
    }
}

}  // namespace

void speak(const std::string& text)
{
    speak(text, base_dir(), std::cout);
}

void speak(const std::string& text, const std::filesystem::path& install_dir, std::ostream& report,
           const SpeechTimeLimits& limits)
{
    const SpeechTurn turn;
    turn.wait();
    speak_in_turn(text, install_dir, report, limits);
}

void speak_in_background(std::string text)
{
    speak_in_background(std::move(text), base_dir());
}

void speak_in_background(std::string text, std::filesystem::path install_dir, SpeechTimeLimits limits)
{
    // The ticket is taken here, on the calling thread, so the order of the calls is kept.
    auto turn = std::make_shared<const SpeechTurn>();
    try {
        start_background([turn = std::move(turn), text = std::move(text), install_dir = std::move(install_dir),
                          limits] {
            turn->wait();
            speak_in_turn(text, install_dir, std::cout, limits);
        });
    } catch (const std::system_error& failure) {
        // The ticket went with the thread that never ran, and is skipped.
        std::cout << "Errore TTS: impossibile avviare l'annuncio: " << failure.what() << std::endl;
    }
}
