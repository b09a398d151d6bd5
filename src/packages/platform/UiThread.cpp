/*
 * Runs posted tasks one after another on a single background thread. post queues a task and wakes
 * run, which takes it out under the lock, executes it with the lock released and then signals
 * idle; waitIdle blocks on that signal. One mutex guards the queue and both flags.
 */
#include "packages/platform/UiThread.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

namespace packages::platform {
namespace {

class Looper {
public:
    Looper() : thread_([this] { run(); }) {
        // A test ends with the UI thread idle, so nothing of it reaches the next test.
        engine::statics::registerReset([this] { waitIdle(); });
    }
    ~Looper() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_all();
    }

    void waitIdle() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough, since the task taken out last may still be running. Called
        // from inside a task this never returns, because busy_ is cleared only after the task
        // ends.
        idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    }

    std::thread::id id() const { return thread_.get_id(); }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Stopping comes before pending work: tasks still queued are dropped.
            if (stopping_) {
                return;
            }
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            // Tasks run unlocked so that they can post further tasks themselves.
            lock.unlock();
            try {
                task();
            } catch (const std::exception& e) {
                engine::log::error(std::string("A task on the UI thread failed: ") + e.what());
            } catch (...) {
                engine::log::error("A task on the UI thread failed.");
            }
            // What the task holds is let go before anyone is told the thread is idle.
            task = nullptr;
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    // Declared last: members are initialised in order, and run uses all the others as soon as the
    // thread starts.
    std::thread thread_;
};

Looper& looper() {
    static Looper l;
    return l;
}

} // namespace

void runOnUiThread(std::function<void()> task) {
    looper().post(std::move(task));
}

std::thread::id uiThreadId() {
    return looper().id();
}

void waitForUiThread() {
    looper().waitIdle();
}

} // namespace packages::platform
