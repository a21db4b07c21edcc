/*
 * Runs functions on detached threads and lets them hand work back to the UI thread through Qt's
 * event queue. The mutex makes testing the flag and queuing one step, so nothing more is queued
 * once stop_posting_to_ui has returned.
 */
#include "app/background_work.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> running_count{0};
std::mutex posting_mutex;
bool posting_open = true;

}  // namespace

void start_background(std::function<void()> body)
{
    // Counted before the thread starts, so a check right after this call already sees the work; a
    // failed start takes the count back and rethrows.
    ++running_count;
    try {
        std::thread([body = std::move(body)] {
            body();
            --running_count;
        }).detach();
    } catch (...) {
        --running_count;
        throw;
    }
}

bool background_work_running()
{
    return running_count.load() > 0;
}

void post_to_ui(std::function<void()> work)
{
    std::lock_guard lock(posting_mutex);
    if (posting_open && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void stop_posting_to_ui()
{
    std::lock_guard lock(posting_mutex);
    posting_open = false;
}
