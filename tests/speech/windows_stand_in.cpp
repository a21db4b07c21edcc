// Stands in for piper.exe and powershell.exe in the Windows speech tests, under either name.
// Beside itself it records, in files named after itself (piper_*.txt, powershell_*.txt): its
// arguments one a line in UTF-8, exactly as Windows split its command line; its working
// folder; the bytes of its standard input; the start-up information it was created with, as
// "<dwFlags> <wShowWindow>"; and the ANSI code page it runs with.
//
// As piper.exe it then does what Piper does with its arguments: reads them as narrow strings,
// in the ANSI code page, opens the espeak-ng-data folder given after --espeak_data (or, without
// it, the one beside its own narrow path), opens the model at the path given after --model and
// writes a small WAV file at the path given after --output_file, and exits 1 when it cannot.
//
// As powershell.exe started with BRIVOLA_SPEECH_FILE in its environment it is the system's
// voice, and records under powershell_voice_* instead, with the two variables BRIVOLA_SPEECH_TEXT
// and BRIVOLA_SPEECH_FILE in UTF-8 (powershell_voice_text.txt, powershell_voice_file.txt). It
// answers as powershell_answer.txt beside it says: "no voice" exits 3, "silent" writes a WAV
// header without sound and exits 0, "fail" exits 1 with a reason on standard error; otherwise it
// writes a tenth of a second of sound at that path and prints the voice's name. Each run as
// powershell.exe appends "voice" or "play" to powershell_runs.txt.
#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

// A RIFF header for 16-bit mono PCM at 22050 Hz, and that many bytes of silence.
std::string wav(std::uint32_t data_size)
{
    auto u32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    return "RIFF" + u32(36 + data_size) + "WAVEfmt " + u32(16) + std::string("\1\0\1\0", 4) + u32(22050) +
           u32(44100) + std::string("\2\0\x10\0", 4) + "data" + u32(data_size) + std::string(data_size, '\0');
}

bool write_wav(std::ofstream out, std::uint32_t data_size)
{
    out << wav(data_size);
    return static_cast<bool>(out);
}

std::wstring variable(const wchar_t* name)
{
    wchar_t value[32768];
    const DWORD length = GetEnvironmentVariableW(name, value, 32768);
    return std::wstring(value, length < 32768 ? length : 0);
}

bool is_folder(const char* narrow_path)
{
    const DWORD attributes = GetFileAttributesA(narrow_path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Piper's part, on the narrow arguments: a name outside the ANSI code page arrives with
// question marks and opens nothing.
int act_as_piper(int argc, char** argv)
{
    const char* model = nullptr;
    const char* output = nullptr;
    std::string espeak_data;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--model")
            model = argv[i + 1];
        else if (std::string(argv[i]) == "--output_file")
            output = argv[i + 1];
        else if (std::string(argv[i]) == "--espeak_data")
            espeak_data = argv[i + 1];
    }
    if (espeak_data.empty()) {
        char own_path[MAX_PATH];
        const std::string path(own_path, GetModuleFileNameA(nullptr, own_path, MAX_PATH));
        espeak_data = path.substr(0, path.find_last_of('\\') + 1) + "espeak-ng-data";
    }
    if (!is_folder(espeak_data.c_str())) {
        std::cerr << "Failed to initialize eSpeak-ng: cannot open " << espeak_data << '\n';
        return 1;
    }
    if (!model || !std::ifstream(model)) {
        std::cerr << "cannot open the model " << (model ? model : "(none)") << '\n';
        return 1;
    }
    if (!output || !write_wav(std::ofstream(output, std::ios::binary), 0)) {
        std::cerr << "cannot write " << (output ? output : "(none)") << '\n';
        return 1;
    }
    return 0;
}

// The system voice's part, on what its environment carries.
int act_as_system_voice(const std::wstring& folder)
{
    std::string answer;
    std::getline(std::ifstream(std::filesystem::path(folder + L"powershell_answer.txt")), answer);
    if (answer == "no voice")
        return 3;
    if (answer == "fail") {
        std::cerr << "Add-Type: assembly non trovato\n";
        return 1;
    }
    if (!write_wav(std::ofstream(std::filesystem::path(variable(L"BRIVOLA_SPEECH_FILE")), std::ios::binary),
                   answer == "silent" ? 0 : 4410))
        return 1;
    std::cout << "Microsoft Elsa Desktop";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    wchar_t own_path[MAX_PATH];
    GetModuleFileNameW(nullptr, own_path, MAX_PATH);
    std::wstring base(own_path);
    const std::wstring folder = base.substr(0, base.find_last_of(L'\\') + 1);
    std::wstring name = base.substr(folder.size());
    name = name.substr(0, name.find_last_of(L'.'));
    const bool system_voice = name == L"powershell" && !variable(L"BRIVOLA_SPEECH_FILE").empty();
    const std::wstring record = folder + name + (system_voice ? L"_voice_" : L"_");
    if (name == L"powershell")
        std::ofstream(std::filesystem::path(folder + L"powershell_runs.txt"), std::ios::app | std::ios::binary)
            << (system_voice ? "voice" : "play") << '\n';

    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::ofstream lines(std::filesystem::path(record + L"args.txt"), std::ios::binary);
    for (int i = 1; i < count; ++i)
        lines << utf8(arguments[i]) << '\n';
    lines.close();

    wchar_t working_folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, working_folder);
    std::ofstream(std::filesystem::path(record + L"cwd.txt"), std::ios::binary) << utf8(working_folder);

    _setmode(_fileno(stdin), _O_BINARY);
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ofstream(std::filesystem::path(record + L"stdin.bin"), std::ios::binary) << input;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    std::ofstream(std::filesystem::path(record + L"startup.txt"), std::ios::binary) << startup.dwFlags << ' ' << startup.wShowWindow;

    std::ofstream(std::filesystem::path(record + L"acp.txt"), std::ios::binary) << GetACP();

    if (system_voice) {
        std::ofstream(std::filesystem::path(record + L"text.txt"), std::ios::binary)
            << utf8(variable(L"BRIVOLA_SPEECH_TEXT").c_str());
        std::ofstream(std::filesystem::path(record + L"file.txt"), std::ios::binary)
            << utf8(variable(L"BRIVOLA_SPEECH_FILE").c_str());
        return act_as_system_voice(folder);
    }
    return name == L"piper" ? act_as_piper(argc, argv) : 0;
}
