#include "core/background_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <atomic>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::atomic<int> running_count{0};
std::atomic<bool> threads_exhausted{false};
std::mutex posting_mutex;
bool posting_open = true;
// Work handed over by background threads, oldest first. It crosses between threads under
// posting_mutex rather than inside Qt's event: so the handover is one that a race detector
// can follow, whatever Qt does inside.
std::deque<std::function<void()>> posted;

// Runs the oldest posted work; on the UI thread, once for each post.
void run_posted()
{
    std::function<void()> work;
    {
        std::lock_guard lock(posting_mutex);
        if (posted.empty())
            return;
        work = std::move(posted.front());
        posted.pop_front();
    }
    work();
}

// Wakes the UI thread once for each post: a bare event, which carries nothing the UI thread
// reads, to an object that lives there.
class UiWakeUp : public QObject {
protected:
    void customEvent(QEvent*) override { run_posted(); }
};

// The receiver of the wake-ups, made on first use and moved to the UI thread. Under posting_mutex.
UiWakeUp* wake_up_receiver()
{
    static UiWakeUp* receiver = nullptr;
    if (!receiver) {
        receiver = new UiWakeUp;
        receiver->moveToThread(QCoreApplication::instance()->thread());
    }
    return receiver;
}

}  // namespace

void prepare_background_work()
{
#ifdef Q_OS_WIN
    // Qt's regular expressions, which Qt itself uses on any thread, keep a JIT stack per thread
    // in a thread_local; a MinGW build frees it through a bad pointer when a thread Qt did not
    // start ends, and the process crashes after a reading's icons are cut. Matching without
    // JIT needs no such stack.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

void start_background(std::function<void()> body)
{
    if (threads_exhausted)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "impossibile avviare un thread");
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

void simulate_thread_exhaustion(bool exhausted)
{
    threads_exhausted = exhausted;
}

bool background_work_running()
{
    return running_count.load() > 0;
}

void post_to_ui(std::function<void()> work)
{
    std::lock_guard lock(posting_mutex);
    if (!posting_open || !QCoreApplication::instance())
        return;
    posted.push_back(std::move(work));
    QCoreApplication::postEvent(wake_up_receiver(), new QEvent(QEvent::User));
}

void stop_posting_to_ui()
{
    std::lock_guard lock(posting_mutex);
    posting_open = false;
    posted.clear();
}
