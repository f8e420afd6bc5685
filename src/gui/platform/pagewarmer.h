#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

class QWidget;

// Makes memory that the window's thread is about to use present beforehand, on a worker thread. The first
// touch of each page of fresh memory costs the touching thread a page fault. The main window's drawing
// buffer alone is 700 pages at 150 % zoom, all touched by its first drawing, and on a virtual machine a fault
// can cost more than 10 µs. The worker asks the kernel to map the pages in one call, at a small part of that
// cost per page. That call changes no content, so the window's thread may already be using the pages
// meanwhile. Where the kernel cannot do it, nothing happens and the pages are mapped on first use as before.
class PageWarmer {
public:
    // Warms the drawing buffer of window, a shown top-level window, making the buffer at the window's size
    // now rather than at the first drawing. Nothing when the window draws into no memory buffer, or on a
    // platform that makes its buffers only as drawing begins.
    static std::unique_ptr<PageWarmer> drawingBuffer(QWidget* window);

    // Warms the pages of [begin, begin + length), addresses of memory the program has mapped.
    PageWarmer(std::uintptr_t begin, std::size_t length);
    // Waits for the worker.
    ~PageWarmer();
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

private:
    std::thread worker_;
};
