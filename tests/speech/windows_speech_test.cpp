// On Windows, from a program folder whose name has blanks and letters outside ASCII and outside
// the ANSI code page ("Meteo è qui Погода", where the build puts this test with the data
// files), as a folder under a user's profile may have: the data files are found there, and an
// announcement runs piper\piper.exe and then Windows PowerShell hidden, with their arguments,
// working folder and standard input as given, and leaves response.wav there. Both programs
// are the stand-in windows_stand_in.exe, which records what it was given: as piper.exe in the
// program folder, which reads its arguments as narrow strings as Piper does, and as
// powershell.exe in the system folder, where scripts/test-windows.sh puts it. A second
// powershell.exe, in the program folder, must not run.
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
                                   folder / "powershell_args.txt"})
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
                     "1.15"}));
    EXPECT_EQ(fs::u8path(read_file(piper_dir / "piper_cwd.txt")), piper_dir);
    EXPECT_EQ(read_file(piper_dir / "piper_stdin.bin"), text);
    EXPECT_TRUE(started_hidden(piper_dir / "piper_startup.txt"));

    EXPECT_EQ(read_lines(powershell_dir / "powershell_args.txt"),
              (Lines{"-NoProfile", "-Command", "(New-Object Media.SoundPlayer '" + utf8(output) + "').PlaySync()"}))
        << "no record of the stand-in in the system folder: scripts/test-windows.sh puts it there";
    EXPECT_TRUE(started_hidden(powershell_dir / "powershell_startup.txt"));
    EXPECT_FALSE(fs::exists(folder / "powershell_args.txt")) << "the powershell.exe in the program folder ran";
}

}  // namespace
