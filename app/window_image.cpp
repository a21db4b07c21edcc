#include "app/window_image.h"

#include <QWidget>

#if defined(Q_OS_LINUX)
#include "core/background_work.h"

#include <QBackingStore>
#include <QImage>

#include <cstdint>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>
#endif

void prepare_window_image(QWidget* window)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    QBackingStore* store = window->backingStore();
    if (!store)
        return;
    // Sized as the first drawing would size it, which then finds it made.
    store->resize(window->size());
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull())
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    const auto begin = first & ~(page - 1);
    const auto length = static_cast<std::size_t>(first + static_cast<std::uintptr_t>(image->sizeInBytes()) - begin);
    try {
        // The kernel writes nothing the program sees, and refuses a range no longer mapped:
        // the interface thread may draw into the image, or replace it, meanwhile.
        start_background([begin, length] { madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE); });
    } catch (const std::system_error&) {
        // No thread: the first drawing fills the pages in as it writes them.
    }
#else
    (void)window;
#endif
}
