/*
 * Plays a WAV file through an outside program and works out how long one lasts. play_wav_to_end
 * lets prepare_player choose the program for the platform, starts it, waits under the limit and
 * turns a crash or a non-zero exit code into an exception. wav_duration starts no process: it
 * walks the file's chunks itself and gives no value when they lack what it needs.
 */
#include "speech/sound_player.h"

#include "core/paths.h"
#include "speech/child_process.h"

#ifdef Q_OS_WIN
#include "speech/powershell.h"
#endif

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

#ifdef Q_OS_WIN
void prepare_player(QProcess& player, const std::filesystem::path& wav)
{
    prepare_powershell(player, {"-NoProfile", "-Command", powershell_play_command(path_to_qstring(wav))});
}
#else
// Each plays the WAV file given as its one argument and returns when the sound has ended.
constexpr const char* LINUX_PLAYERS[] = {"pw-play", "paplay", "aplay"};

void prepare_player(QProcess& player, const std::filesystem::path& wav)
{
    // The first player found on PATH is taken; a later one is not tried if that one then fails.
    for (const char* name : LINUX_PLAYERS) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) {
            player.setProgram(program);
            player.setArguments({path_to_qstring(wav)});
            return;
        }
    }
    throw std::runtime_error("nessun lettore audio trovato (pw-play, paplay, aplay)");
}
#endif

// Starts from the highest byte, so the result does not depend on the machine's byte order. The
// cast keeps a byte of 0x80 or more from being sign-extended. Bytes 44 AC 00 00 give 0xAC44, which
// is 44100.
std::uint32_t little_endian_u32(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

void play_wav_to_end(const std::filesystem::path& wav, std::chrono::milliseconds time_limit)
{
    QProcess player;
    prepare_player(player, wav);
    player.setStandardInputFile(QProcess::nullDevice());
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    const std::string name = player.program().toStdString();

    player.start();
    if (!player.waitForStarted(-1))
        throw std::runtime_error("impossibile avviare il lettore audio " + name + ": " +
                                 player.errorString().toStdString());
    finish_within(player, time_limit, "il lettore audio " + name);
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (player.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("il lettore audio " + name + " si è interrotto");
    if (player.exitCode() != 0)
        throw std::runtime_error("il lettore audio " + name + " è terminato con il codice " +
                                 std::to_string(player.exitCode()));
}

std::optional<std::chrono::milliseconds> wav_duration(const std::filesystem::path& wav)
{
    std::ifstream in(wav, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), 12) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;

    std::uint32_t bytes_per_second = 0;
    std::array<char, 8> chunk{};  // its name and its size
    while (in.read(chunk.data(), 8)) {
        const std::string_view id(chunk.data(), 4);
        const std::uint32_t size = little_endian_u32(chunk.data() + 4);
        // A size of 5 skips 6 bytes. The sum is made in the wider type, so the largest size does
        // not wrap to 0.
        const auto padded_size = static_cast<std::streamoff>(size) + size % 2;  // chunks start at even offsets
        if (id == "fmt ") {
            // Format tag, channels, sample rate, then the byte rate.
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size()))
                return std::nullopt;
            bytes_per_second = little_endian_u32(format.data() + 8);
            // 16 bytes are already read, so a format chunk of 18 skips 2 more.
            in.seekg(padded_size - static_cast<std::streamoff>(format.size()), std::ios::cur);
        } else if (id == "data") {
            // The format chunk has to come before the data; this also keeps the division below
            // from dividing by zero.
            if (bytes_per_second == 0)
                return std::nullopt;
            // A writer that could not go back to fill in the size leaves it too large: the
            // sound then ends with the file.
            const std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            const auto rest = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg() - start, 0));
            const std::uint64_t bytes = std::min<std::uint64_t>(size, rest);
            // Rounds up, so a wait of this length does not end before the sound: 44101 bytes at
            // 44100 per second give 1001 ms. bytes fits in 32 bits, so the product cannot overflow
            // 64.
            return std::chrono::milliseconds((bytes * 1000 + bytes_per_second - 1) / bytes_per_second);
        } else {
            in.seekg(padded_size, std::ios::cur);
        }
    }
    return std::nullopt;
}

QString powershell_play_command(const QString& wav_path)
{
    // PowerShell closes a single-quoted string at the typographic single quotes too.
    static const QString quotes = QStringLiteral("'\u2018\u2019\u201A\u201B");
    QString quoted;
    for (const QChar c : wav_path) {
        quoted += c;
        // A doubled quote stands for one literal quote, so a folder "l'aria" becomes "l''aria" and
        // the string stays open.
        if (quotes.contains(c))
            quoted += c;
    }
    // PlaySync returns when the sound is over. With Play, PowerShell would exit at once and cut it
    // off.
    return "(New-Object Media.SoundPlayer '" + quoted + "').PlaySync()";
}
