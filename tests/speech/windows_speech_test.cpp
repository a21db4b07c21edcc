// On Windows, from a program folder whose name has blanks and letters outside ASCII and outside
// the ANSI code page ("Meteo è qui Погода", where the build puts this test with the data
// files), as a folder under a user's profile may have: the data files are found there, and an
// announcement runs piper\piper.exe and then Windows PowerShell hidden, with their arguments,
// working folder and standard input as given, and leaves response.wav there. Both programs
// are the stand-in windows_stand_in.exe, which records what it was given: as piper.exe in the
// program folder, which reads its arguments as narrow strings as Piper does, and as
// powershell.exe in the system folder, where scripts/test-windows.sh puts it. A second
// powershell.exe, in the program folder, must not run. Without Piper, PowerShell speaks with
// the system's voice before it plays, from a program folder under a profile whose name has an
// apostrophe and Cyrillic letters.
#include "core/paths.h"
#include "speech/output_file.h"
#include "speech/speak.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Lines read_lines(const fs::path& path)
{
    std::istringstream in(read_file(path));
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "<dwFlags> <wShowWindow>" as the stand-in recorded them: hidden means STARTF_USESHOWWINDOW
// set and SW_HIDE.
bool started_hidden(const fs::path& record)
{
    std::istringstream in(read_file(record));
    unsigned long flags = 0;
    unsigned show = 99;
    in >> flags >> show;
    return (flags & STARTF_USESHOWWINDOW) != 0 && show == SW_HIDE;
}

TEST(WindowsProgramFolder, IsFoundWithItsDataFilesWhateverItsName)
{
    const fs::path folder = base_dir();
    EXPECT_EQ(folder.filename().wstring(), L"Meteo \u00E8 qui \u041F\u043E\u0433\u043E\u0434\u0430");
    EXPECT_EQ(path_to_qstring(folder), QCoreApplication::applicationDirPath().replace('/', '\\'));
    EXPECT_TRUE(fs::exists(icon_path()));
    EXPECT_FALSE(QImage(path_to_qstring(meteo_icons_path())).isNull());
    EXPECT_FALSE(QImage(path_to_qstring(meteo_icons_night_path())).isNull());
    EXPECT_TRUE(fs::exists(fonts_dir() / "Roboto-Regular.ttf"));
    EXPECT_EQ(speech_output_file(folder), folder / "response.wav");
}

// Where Windows PowerShell is: the system folder's WindowsPowerShell\v1.0.
fs::path system_powershell_folder()
{
    wchar_t system_folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system_folder, MAX_PATH);
    return fs::path(std::wstring(system_folder, length)) / "WindowsPowerShell" / "v1.0";
}

TEST(WindowsSpeech, RunsPiperThenPowerShellHiddenAndPlaysTheFileInTheProgramFolder)
{
    const fs::path folder = base_dir();
    const fs::path piper_dir = folder / "piper";
    const fs::path powershell_dir = system_powershell_folder();
    const fs::path output = folder / "response.wav";
    fs::remove(output);
    for (const fs::path& record : {piper_dir / "piper_args.txt", powershell_dir / "powershell_args.txt",
                                   powershell_dir / "powershell_runs.txt", folder / "powershell_args.txt"})
        fs::remove(record);
    const std::string text = "Aggiornamento meteo. L'umidità è aumentata, più vento.";

    std::ostringstream report;
    speak(text, folder, report);
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(fs::exists(output));

    // Piper's code page cannot hold the folder's name, so the files are named from its working folder.
    EXPECT_NE(read_file(piper_dir / "piper_acp.txt"), std::to_string(CP_UTF8));
    EXPECT_EQ(read_lines(piper_dir / "piper_args.txt"),
              (Lines{"--model", "it_IT-serena-medium.onnx", "--output_file", "..\\response.wav", "--length-scale",
                     "1.15", "--espeak_data", "espeak-ng-data"}));
    EXPECT_EQ(fs::u8path(read_file(piper_dir / "piper_cwd.txt")), piper_dir);
    EXPECT_EQ(read_file(piper_dir / "piper_stdin.bin"), text);
    EXPECT_TRUE(started_hidden(piper_dir / "piper_startup.txt"));

    EXPECT_EQ(read_lines(powershell_dir / "powershell_args.txt"),
              (Lines{"-NoProfile", "-Command", "(New-Object Media.SoundPlayer '" + utf8(output) + "').PlaySync()"}))
        << "no record of the stand-in in the system folder: scripts/test-windows.sh puts it there";
    EXPECT_TRUE(started_hidden(powershell_dir / "powershell_startup.txt"));
    EXPECT_EQ(read_lines(powershell_dir / "powershell_runs.txt"), Lines{"play"}) << "the system's voice spoke";
    EXPECT_FALSE(fs::exists(folder / "powershell_args.txt")) << "the powershell.exe in the program folder ran";
}

// A playable sound of an earlier announcement, which must never be played again as a new one.
const std::string OLD_SOUND =
    std::string("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\4\0\0\0", 44) + "suon";

TEST(WindowsSpeech, WithoutPiperTheSystemVoiceSpeaksThroughAFixedScriptOrOneLineSaysWhyNot)
{
    const fs::path folder = fs::path(L"C:\\users\\\u0418\u0432\u0430\u043D D'Angelo\\AppData\\Local\\Programs\\Brivola");
    fs::create_directories(folder);
    const fs::path piper_dir = folder / "piper";
    const fs::path output = folder / "response.wav";
    const fs::path powershell_dir = system_powershell_folder();
    const std::string piper_program = utf8(piper_dir / "piper.exe");
    const std::string text = "Più città, perché l'umidità è già alta — 5 °C, \"test\" $(x) `n 'a'";
    const struct { const char* answer; std::string report; Lines runs; } cases[] = {
        {"", "Piper non trovato in " + piper_program + ": l'annuncio è letto dalla voce di sistema Microsoft Elsa Desktop\n",
         {"voice", "play"}},
        {"no voice", "Errore TTS: Windows non ha una voce italiana: aggiungetela in Impostazioni, Ora e lingua, Voce, "
                     "o mettete Piper in " + utf8(piper_dir) + "\n", {"voice"}},
        {"silent", "Errore TTS: PowerShell non ha scritto un suono in " + utf8(output) + "\n", {"voice"}},
        {"fail", "Errore TTS: PowerShell è terminato con il codice 1: Add-Type: assembly non trovato\n", {"voice"}},
    };
    std::string script;
    for (const auto& c : cases) {
        std::ofstream(powershell_dir / "powershell_answer.txt") << c.answer;
        fs::remove(powershell_dir / "powershell_runs.txt");
        fs::remove(powershell_dir / "powershell_args.txt");
        std::ofstream(output, std::ios::binary) << OLD_SOUND;

        std::ostringstream report;
        speak(text, folder, report);
        EXPECT_EQ(report.str(), c.report) << c.answer;
        EXPECT_EQ(read_lines(powershell_dir / "powershell_runs.txt"), c.runs) << c.answer;

        // The text and the path reach the voice in its environment, whole; the command line is
        // one fixed script in which they have no part.
        EXPECT_EQ(read_file(powershell_dir / "powershell_voice_text.txt"), text) << c.answer;
        EXPECT_EQ(fs::u8path(read_file(powershell_dir / "powershell_voice_file.txt")), output) << c.answer;
        const Lines voice_args = read_lines(powershell_dir / "powershell_voice_args.txt");
        ASSERT_EQ(voice_args.size(), 4u) << c.answer;
        EXPECT_EQ(Lines(voice_args.begin(), voice_args.begin() + 3), (Lines{"-NoProfile", "-NonInteractive", "-Command"}));
        if (script.empty())
            script = voice_args[3];
        EXPECT_EQ(voice_args[3], script) << c.answer;
        EXPECT_TRUE(started_hidden(powershell_dir / "powershell_voice_startup.txt")) << c.answer;

        if (c.runs.size() == 2) {
            EXPECT_EQ(read_lines(powershell_dir / "powershell_args.txt"),
                      (Lines{"-NoProfile", "-Command",
                             "(New-Object Media.SoundPlayer 'C:\\users\\\u0418\u0432\u0430\u043D D''Angelo\\AppData\\Local\\"
                             "Programs\\Brivola\\response.wav').PlaySync()"}));
            EXPECT_EQ(read_file(output).size(), 44u + 4410u) << "the voice's sound is the one played";
        } else {
            EXPECT_NE(read_file(output), OLD_SOUND) << c.answer << ": the earlier sound was left as this one's";
        }
    }
    for (const std::string& data : {std::string("città"), std::string("D'Angelo"), std::string("$(x)"),
                                    std::string("\u0418\u0432\u0430\u043D")})
        EXPECT_EQ(script.find(data), std::string::npos) << data;
    EXPECT_EQ(script.find('"'), std::string::npos) << "Windows' command-line parser takes double quotes out";
    EXPECT_NE(script.find("System.Speech"), std::string::npos);
    fs::remove(powershell_dir / "powershell_answer.txt");
}

}  // namespace
