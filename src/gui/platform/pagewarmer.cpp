#include "gui/platform/pagewarmer.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <qpa/qplatformbackingstore.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

void populate(std::uintptr_t begin, std::uintptr_t end) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Whole pages only: a page is mapped as a whole anyway.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    begin &= ~(page - 1);
    end = (end + page - 1) & ~(page - 1);
    // Fails harmlessly (an older kernel, memory given back meanwhile): the pages are then mapped on use.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)end;
#endif
}

} // namespace

std::unique_ptr<PageWarmer> PageWarmer::drawingBuffer(QWidget* window) {
    // Platforms whose backing store holds its buffer from the moment it is sized; Wayland's, for one, makes
    // its buffers only as drawing begins.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal"))
        return nullptr;
    QBackingStore* store = window ? window->backingStore() : nullptr;
    if (!store || !store->handle())
        return nullptr;
    // The buffer the window's first drawing would make; that drawing finds it at the right size and keeps it.
    store->resize(window->size());
    const QPaintDevice* device = store->handle()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull())
        return nullptr;
    return std::make_unique<PageWarmer>(reinterpret_cast<std::uintptr_t>(image->constBits()),
                                        static_cast<std::size_t>(image->sizeInBytes()));
}

PageWarmer::PageWarmer(std::uintptr_t begin, std::size_t length) {
    worker_ = std::thread([begin, length] { populate(begin, begin + length); });
}

PageWarmer::~PageWarmer() {
    worker_.join();
}
