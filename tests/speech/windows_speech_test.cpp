// On Windows, from a program folder whose name has letters outside ASCII and blanks
// ("Meteo è qui", where the build puts this test with the data files): the data files are
// found there, and an announcement runs piper\piper.exe and then powershell hidden, with
// their arguments, working folder and standard input as given, and leaves response.wav there.
// Both programs are the stand-in windows_stand_in.exe, which records what it was given.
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
    EXPECT_EQ(folder.filename().wstring(), L"Meteo \u00E8 qui");
    EXPECT_EQ(path_to_qstring(folder), QCoreApplication::applicationDirPath().replace('/', '\\'));
    EXPECT_TRUE(fs::exists(icon_path()));
    EXPECT_FALSE(QImage(path_to_qstring(meteo_icons_path())).isNull());
    EXPECT_FALSE(QImage(path_to_qstring(meteo_icons_night_path())).isNull());
    EXPECT_TRUE(fs::exists(fonts_dir() / "Roboto-Regular.ttf"));
    EXPECT_EQ(speech_output_file(folder), folder / "response.wav");
}

TEST(WindowsSpeech, RunsPiperThenPowerShellHiddenAndPlaysTheFileInTheProgramFolder)
{
    const fs::path folder = base_dir();
    const fs::path piper_dir = folder / "piper";
    const fs::path output = folder / "response.wav";
    fs::remove(output);
    for (const fs::path& record : {piper_dir / "piper_args.txt", folder / "powershell_args.txt"})
        fs::remove(record);
    const std::string text = "Aggiornamento meteo. L'umidità è aumentata, più vento.";

    std::ostringstream report;
    speak(text, folder, report);
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(fs::exists(output));

    EXPECT_EQ(read_lines(piper_dir / "piper_args.txt"),
              (Lines{"--model", utf8(piper_dir / "it_IT-serena-medium.onnx"), "--output_file", utf8(output),
                     "--length-scale", "1.15"}));
    EXPECT_EQ(fs::u8path(read_file(piper_dir / "piper_cwd.txt")), piper_dir);
    EXPECT_EQ(read_file(piper_dir / "piper_stdin.bin"), text);
    EXPECT_TRUE(started_hidden(piper_dir / "piper_startup.txt"));

    EXPECT_EQ(read_lines(folder / "powershell_args.txt"),
              (Lines{"-NoProfile", "-Command", "(New-Object Media.SoundPlayer '" + utf8(output) + "').PlaySync()"}));
    EXPECT_TRUE(started_hidden(folder / "powershell_startup.txt"));
}

}  // namespace
