#pragma once

#include <functional>
#include <thread>

// The phone's UI thread: a second thread of its own that runs posted tasks one at a time, in
// order. A task that throws is reported in the log and the thread goes on with the next one
// (on a phone the failure would end the app).
namespace packages::platform {

// Thread-safe. Starts the thread on first use.
void runOnUiThread(std::function<void()> task);
std::thread::id uiThreadId();
// Returns once every task posted before the call has run.
void waitForUiThread();

} // namespace packages::platform
