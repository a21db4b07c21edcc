#include "speech/system_voice.h"

#include "core/paths.h"
#include "speech/child_process.h"
#include "speech/powershell.h"
#include "speech/synthesis.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <stdexcept>

namespace {

// The script's exit code when the system has no enabled Italian voice.
constexpr int NO_ITALIAN_VOICE = 3;

// Written from Microsoft's documentation of System.Speech (none of it runs where this is
// built): SpeechSynthesizer.GetInstalledVoices(CultureInfo), InstalledVoice.Enabled and
// .VoiceInfo, VoiceInfo.Name and .Gender, SpeechSynthesizer.SelectVoice(String),
// SpeechAudioFormatInfo(Int32, AudioBitsPerSample, AudioChannel),
// SpeechSynthesizer.SetOutputToWaveFile(String, SpeechAudioFormatInfo), .Speak(String) and
// .SetOutputToNull(), and of Windows PowerShell 5.1's about_Environment_Variables and
// about_Language_Keywords (exit). The voice is chosen among the it-IT voices alone, since
// SelectVoiceByHints falls back to a voice of another language. No double quote: Windows'
// command-line parser would take it out of the -Command argument. The voice's name goes back
// as UTF-8 bytes, whatever the console's code page.
QString system_voice_script()
{
    const QStringList lines = {
        "$ErrorActionPreference = 'Stop'",
        "Add-Type -AssemblyName System.Speech",
        "$synthesizer = New-Object System.Speech.Synthesis.SpeechSynthesizer",
        "$italian = [System.Globalization.CultureInfo]::GetCultureInfo('it-IT')",
        "$voices = @($synthesizer.GetInstalledVoices($italian) | Where-Object { $_.Enabled } | "
        "ForEach-Object { $_.VoiceInfo })",
        "$voices = @($voices | Where-Object { $_.Gender -eq 'Female' }) + @($voices | Where-Object { $_.Gender -ne "
        "'Female' })",
        "if ($voices.Count -eq 0) { exit " + QString::number(NO_ITALIAN_VOICE) + " }",
        "$synthesizer.SelectVoice($voices[0].Name)",
        "$format = New-Object System.Speech.AudioFormat.SpeechAudioFormatInfo(22050, "
        "[System.Speech.AudioFormat.AudioBitsPerSample]::Sixteen, [System.Speech.AudioFormat.AudioChannel]::Mono)",
        "$synthesizer.SetOutputToWaveFile($env:BRIVOLA_SPEECH_FILE, $format)",
        "$synthesizer.Speak($env:BRIVOLA_SPEECH_TEXT)",
        "$synthesizer.SetOutputToNull()",
        "$synthesizer.Dispose()",
        "$name = [System.Text.Encoding]::UTF8.GetBytes($voices[0].Name)",
        "[Console]::OpenStandardOutput().Write($name, 0, $name.Length)",
    };
    return lines.join("; ");
}

}  // namespace

std::string speak_with_system_voice(const std::filesystem::path& output, const std::string& text,
                                    std::chrono::milliseconds time_limit, const std::filesystem::path& piper_folder)
{
    QProcess powershell;
    prepare_powershell(powershell, {"-NoProfile", "-NonInteractive", "-Command", system_voice_script()});
    // Windows hands a child its environment in UTF-16: the text and the path arrive whole.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BRIVOLA_SPEECH_TEXT", QString::fromStdString(text));
    environment.insert("BRIVOLA_SPEECH_FILE", path_to_qstring(output));
    powershell.setProcessEnvironment(environment);
    run_with_input(powershell, "", time_limit, "PowerShell");

    if (powershell.exitStatus() == QProcess::NormalExit && powershell.exitCode() == NO_ITALIAN_VOICE)
        throw std::runtime_error("Windows non ha una voce italiana: aggiungetela in Impostazioni, Ora e lingua, "
                                 "Voce, o mettete Piper in " +
                                 path_to_qstring(piper_folder).toStdString());
    check_synthesis(powershell, "PowerShell", output);
    return powershell.readAllStandardOutput().trimmed().toStdString();
}
