#include "speech/sound_player.h"

#include <QProcess>
#include <QStandardPaths>

#include <stdexcept>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
void prepare_player(QProcess& player, const std::filesystem::path& wav)
{
    player.setProgram("powershell");
    player.setArguments({"-NoProfile", "-Command",
                         powershell_play_command(QString::fromStdWString(wav.wstring()))});
    player.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= CREATE_NO_WINDOW;
    });
}
#else
// Each plays the WAV file given as its one argument and returns when the sound has ended.
constexpr const char* LINUX_PLAYERS[] = {"pw-play", "paplay", "aplay"};

void prepare_player(QProcess& player, const std::filesystem::path& wav)
{
    for (const char* name : LINUX_PLAYERS) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) {
            player.setProgram(program);
            player.setArguments({QString::fromStdString(wav.string())});
            return;
        }
    }
    throw std::runtime_error("nessun lettore audio trovato (pw-play, paplay, aplay)");
}
#endif

}  // namespace

void play_wav_to_end(const std::filesystem::path& wav)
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
    player.waitForFinished(-1);
    if (player.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("il lettore audio " + name + " si è interrotto");
    if (player.exitCode() != 0)
        throw std::runtime_error("il lettore audio " + name + " è terminato con il codice " +
                                 std::to_string(player.exitCode()));
}

QString powershell_play_command(const QString& wav_path)
{
    // PowerShell closes a single-quoted string at the typographic single quotes too.
    static const QString quotes = QStringLiteral("'\u2018\u2019\u201A\u201B");
    QString quoted;
    for (const QChar c : wav_path) {
        quoted += c;
        if (quotes.contains(c))
            quoted += c;
    }
    return "(New-Object Media.SoundPlayer '" + quoted + "').PlaySync()";
}
