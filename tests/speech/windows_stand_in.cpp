// Stands in for piper.exe and powershell.exe in the Windows speech tests, under either name.
// Beside itself it records, in files named after itself (piper_*.txt, powershell_*.txt): its
// arguments one a line in UTF-8, exactly as Windows split its command line; its working
// folder; the bytes of its standard input; the start-up information it was created with, as
// "<dwFlags> <wShowWindow>"; and the ANSI code page it runs with. As piper.exe it then does
// what Piper does with its arguments: reads them as narrow strings, in the ANSI code page,
// opens the model at the path given after --model and writes a small WAV file at the path
// given after --output_file, and exits 1 when it cannot.
#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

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

bool write_wav(const char* path)
{
    // A RIFF header for 16-bit mono PCM at 22050 Hz with no samples.
    const unsigned char header[44] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                      16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0,
                                      'd', 'a', 't', 'a', 0, 0, 0, 0};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    return static_cast<bool>(out);
}

// Piper's part, on the narrow arguments: a name outside the ANSI code page arrives with
// question marks and opens nothing.
int act_as_piper(int argc, char** argv)
{
    const char* model = nullptr;
    const char* output = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--model")
            model = argv[i + 1];
        else if (std::string(argv[i]) == "--output_file")
            output = argv[i + 1];
    }
    if (!model || !std::ifstream(model)) {
        std::cerr << "cannot open the model " << (model ? model : "(none)") << '\n';
        return 1;
    }
    if (!output || !write_wav(output)) {
        std::cerr << "cannot write " << (output ? output : "(none)") << '\n';
        return 1;
    }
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
    const std::wstring record = folder + name + L"_";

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

    return name == L"piper" ? act_as_piper(argc, argv) : 0;
}
