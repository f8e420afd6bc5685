/*
 * Checks that warming memory leaves its bytes alone and that a window's drawing buffer can be
 * prepared ahead of its drawing. The memory test maps four pages, lets a warmer run over part of
 * them and compares them all; the window tests ask for a buffer and then look at the window's
 * backing store, or expect null where there is nothing to prepare.
 */
#include "gui/platform/pagewarmer.h"

#include <QBackingStore>
#include <QTest>
#include <QWidget>
#include <qpa/qplatformbackingstore.h>
#include <sys/mman.h>
#include <unistd.h>

class PageWarmerTest : public QObject {
    Q_OBJECT

private slots:
    void memoryKeepsItsContent_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        const int page = static_cast<int>(sysconf(_SC_PAGESIZE));
        QTest::newRow("inside one page") << 100 << 200;
        // With 4096-byte pages this is offset 4089 and length 8205, so the range starts 7 bytes
        // before the end of the first page and stops 6 bytes into the fourth.
        QTest::newRow("across pages, unaligned") << page - 7 << 2 * page + 13;
        QTest::newRow("whole range") << 0 << 4 * page;
        QTest::newRow("nothing") << 10 << 0;
    }

    // The pages are made present, never written: what the program stored stays, around the range too.
    void memoryKeepsItsContent() {
        QFETCH(int, offset);
        QFETCH(int, length);
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t size = 4 * page;
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(mapped != MAP_FAILED);
        auto* bytes = static_cast<unsigned char*>(mapped);
        // The first page is written before, the rest is left fresh.
        for (std::size_t i = 0; i < page; ++i)
            bytes[i] = static_cast<unsigned char>(i * 7 + 1);
        {
            // The braces end the warmer's life before the bytes are compared and the mapping is
            // released.
            const PageWarmer warmer(reinterpret_cast<std::uintptr_t>(bytes + offset),
                                    static_cast<std::size_t>(length));
        }
        for (std::size_t i = 0; i < page; ++i)
            QCOMPARE(bytes[i], static_cast<unsigned char>(i * 7 + 1));
        // Fresh anonymous pages read as zero, so any other value here would be a stray write.
        for (std::size_t i = page; i < size; ++i)
            QCOMPARE(bytes[i], 0);
        munmap(mapped, size);
    }

    // The buffer is made at the window's size now; the window's drawing then uses it as it is.
    void drawingBufferOfAShownWindow() {
        QWidget window;
        window.resize(320, 240);
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(200, 30, 40));
        window.setPalette(colours);
        window.setAutoFillBackground(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No events are processed between this resize and the request below, so the new size is
        // already expected without an event loop pass.
        window.resize(400, 300);
        {
            const std::unique_ptr<PageWarmer> warmer = PageWarmer::drawingBuffer(&window);
            QVERIFY(warmer);
            QCOMPARE(window.backingStore()->size(), QSize(400, 300));
        }
        window.repaint();
        const QImage drawn = window.backingStore()->handle()->toImage();
        QCOMPARE(drawn.size(), QSize(400, 300) * window.devicePixelRatio());
        // The last pixel lies outside the first 320 x 240, so its colour shows that painting
        // reached the grown area.
        QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), QColor(200, 30, 40));
    }

    void nothingForAWindowNeverShown() {
        QVERIFY(!PageWarmer::drawingBuffer(nullptr));
        QWidget window;
        window.resize(100, 100);
        QVERIFY(!PageWarmer::drawingBuffer(&window));
    }
};

QTEST_MAIN(PageWarmerTest)
#include "tst_pagewarmer.moc"
