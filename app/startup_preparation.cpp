#include "app/startup_preparation.h"

#include <QtGlobal>

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <fontconfig/fontconfig.h>
#endif

void return_large_blocks_to_system()
{
#if defined(__GLIBC__)
    // glibc raises its threshold for serving a block from its own map after each such block
    // is freed; a decoded sheet then stays in the pool of the thread that cut the icons. A
    // fixed threshold turns that off (about 7 MiB less while monitoring).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void share_one_allocator_pool()
{
#if defined(__GLIBC__)
    // The threads seldom allocate at once, so waiting for one another costs nothing to speak
    // of (about 0.4 MiB less while monitoring).
    mallopt(M_ARENA_MAX, 1);
#endif
}

FontConfigurationWarmUp::FontConfigurationWarmUp()
{
#if defined(Q_OS_LINUX)
    // fontconfig loads its configuration once per process, safely from any thread; Qt's own
    // call later finds it loaded.
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt reads the configuration itself, as it would anyway.
    }
#endif
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    wait();
}

void FontConfigurationWarmUp::wait()
{
    if (reader_.joinable())
        reader_.join();
}
