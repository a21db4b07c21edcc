// Stands in for Piper in tests. Records its arguments (one a line), its working directory and
// the exact bytes of its standard input in files beside itself, then writes at the path given
// after --output_file a 16-bit mono PCM WAV file whose samples are the input text, so the
// stand-in player can tell which text it plays. A file named "fail" beside it makes it exit 1
// with a reason on standard error; a file named "no_output" makes it exit 0 without writing.
// A file named "hang" is removed, so only this run hangs: it writes its process id to
// "hang_pid.txt" and sleeps far longer than any test waits, as a synthesiser that never ends.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

void put_u32(std::ofstream& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((value >> shift) & 0xFF));
}

void put_u16(std::ofstream& out, std::uint16_t value)
{
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

void write_wav(const std::filesystem::path& path, std::string samples)
{
    if (samples.size() % 2 != 0)
        samples += '\0';
    const auto data_size = static_cast<std::uint32_t>(samples.size());
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put_u32(out, 36 + data_size);
    out << "WAVEfmt ";
    put_u32(out, 16);
    put_u16(out, 1);      // PCM
    put_u16(out, 1);      // mono
    put_u32(out, 22050);  // samples per second
    put_u32(out, 44100);  // bytes per second
    put_u16(out, 2);      // bytes per frame
    put_u16(out, 16);     // bits per sample
    out << "data";
    put_u32(out, data_size);
    out.flush();
    // Writing takes a while, so an announcement that overlaps this one would find a torn file.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    out << samples;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path here = std::filesystem::path(argv[0]).parent_path();
    std::filesystem::path output;
    std::ofstream arguments(here / "piper_args.txt");
    for (int i = 1; i < argc; ++i) {
        arguments << argv[i] << '\n';
        if (std::string(argv[i]) == "--output_file" && i + 1 < argc)
            output = argv[i + 1];
    }
    std::ofstream(here / "piper_cwd.txt") << std::filesystem::current_path().string();
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ofstream(here / "piper_stdin.bin", std::ios::binary) << text;

    if (std::filesystem::remove(here / "hang")) {
        std::ofstream(here / "hang_pid.txt") << getpid() << std::endl;
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 3;
    }
    if (std::filesystem::exists(here / "fail")) {
        std::cerr << "modello non valido";
        return 1;
    }
    if (std::filesystem::exists(here / "no_output")) {
        std::cout << "sintesi saltata";
        std::cerr << "nessuna voce";
        return 0;
    }
    write_wav(output, text);
    return 0;
}
