// Stands in for the system's WAV player in tests (installed as "aplay"). Reads the file it is
// given, waits a little as if playing it, reads it again, and appends one line to
// "player_log.txt" beside itself: the path, a tab and the text carried in the samples, or
// "INVALID: " and the reason when the file is not one whole WAV file or changed while
// playing. Exits 1 for an invalid file; a file named "fail" beside it makes it exit 2. A file
// named "hang" is removed, so only this run hangs: it writes its process id to "hang_pid.txt"
// and sleeps far longer than any test waits, as a player that never ends.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

constexpr std::size_t HEADER_SIZE = 44;

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32_at(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The reason the bytes are not one whole PCM WAV file of the stand-in synthesiser, or "".
std::string wav_fault(const std::string& bytes)
{
    if (bytes.size() < HEADER_SIZE)
        return "shorter than a header";
    if (bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0)
        return "not a WAV header";
    if (u32_at(bytes, 4) != bytes.size() - 8 || u32_at(bytes, 40) != bytes.size() - HEADER_SIZE)
        return "sizes do not match the file";
    return "";
}

std::string carried_text(const std::string& bytes)
{
    std::string text = bytes.substr(HEADER_SIZE);
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path here = std::filesystem::path(argv[0]).parent_path();
    if (std::filesystem::remove(here / "hang")) {
        std::ofstream(here / "hang_pid.txt") << getpid() << std::endl;
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 3;
    }
    const std::string path = argc == 2 ? argv[1] : "";
    const std::string before = read_file(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string after = read_file(path);

    std::string fault = argc == 2 ? wav_fault(before) : "expected one argument";
    if (fault.empty() && after != before)
        fault = "changed while playing";
    std::ofstream log(here / "player_log.txt", std::ios::app);
    if (!fault.empty()) {
        log << path << "\tINVALID: " << fault << '\n';
        return 1;
    }
    log << path << '\t' << carried_text(before) << '\n';
    return std::filesystem::exists(here / "fail") ? 2 : 0;
}
