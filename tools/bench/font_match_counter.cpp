// Loaded with LD_PRELOAD into a program on Linux, counts the program's font matches through
// fontconfig (FcFontMatch, FcFontSort, FcFontSetSort) and its configuration substitutions
// (FcConfigSubstitute), and the time spent in them, and prints both to standard error when the
// program ends or is ended with SIGTERM. With FONT_MATCH_BACKTRACE set, it also prints where
// each call comes from.

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

namespace {

std::atomic<int> matches{0};
std::atomic<int> sorts{0};
std::atomic<int> set_sorts{0};
std::atomic<int> substitutions{0};
std::atomic<long long> nanoseconds{0};

void print_counts()
{
    char line[160];
    const int length = std::snprintf(line, sizeof line,
                                     "font matches: FcFontMatch %d, FcFontSort %d, FcFontSetSort %d; "
                                     "FcConfigSubstitute %d; %.1f ms in them\n",
                                     matches.load(), sorts.load(), set_sorts.load(), substitutions.load(),
                                     static_cast<double>(nanoseconds.load()) / 1e6);
    if (length > 0)
        (void)!write(STDERR_FILENO, line, static_cast<size_t>(length));
}

void print_and_end(int)
{
    print_counts();
    _exit(0);
}

// Counts a call and prints where it came from when asked.
void count(std::atomic<int>& counter, const char* name)
{
    ++counter;
    if (!std::getenv("FONT_MATCH_BACKTRACE"))
        return;
    std::fprintf(stderr, "--- %s\n", name);
    void* frames[40];
    backtrace_symbols_fd(frames, backtrace(frames, 40), STDERR_FILENO);
}

// Calls the library's function, adding the time it takes to the total.
template <class Call>
auto timed(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    nanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// The library's own function of the given name.
template <class Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Reporter {
    Reporter()
    {
        std::signal(SIGTERM, print_and_end);
        std::atexit(print_counts);
    }
} reporter;

}  // namespace

extern "C" {

FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    static const auto real = next<decltype(&FcFontMatch)>("FcFontMatch");
    count(matches, "FcFontMatch");
    return timed([&] { return real(config, pattern, result); });
}

FcFontSet* FcFontSort(FcConfig* config, FcPattern* pattern, FcBool trim, FcCharSet** csp, FcResult* result)
{
    static const auto real = next<decltype(&FcFontSort)>("FcFontSort");
    count(sorts, "FcFontSort");
    return timed([&] { return real(config, pattern, trim, csp, result); });
}

FcFontSet* FcFontSetSort(FcConfig* config, FcFontSet** sets, int nsets, FcPattern* pattern, FcBool trim,
                         FcCharSet** csp, FcResult* result)
{
    static const auto real = next<decltype(&FcFontSetSort)>("FcFontSetSort");
    count(set_sorts, "FcFontSetSort");
    return timed([&] { return real(config, sets, nsets, pattern, trim, csp, result); });
}

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind)
{
    static const auto real = next<decltype(&FcConfigSubstitute)>("FcConfigSubstitute");
    count(substitutions, "FcConfigSubstitute");
    return timed([&] { return real(config, pattern, kind); });
}

}  // extern "C"
