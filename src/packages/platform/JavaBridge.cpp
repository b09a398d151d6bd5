/*
 * Plays the Java side in process: a JavaClass is made by name, its statics give JavaObject
 * handles, and call picks a method by comparing the class name and the method name. Handles share
 * a JavaInstance through a shared_ptr, while two atomic counters follow the handles' start and
 * end. Injected failures wait in one mutex-guarded list that getStatic, callStatic and call
 * consult before doing their work. A toast passes from makeText through show to the toast system
 * as a text and a time.
 */
#include "packages/platform/JavaBridge.hpp"

#include "engine/core/Statics.hpp"
#include "packages/platform/Platform.hpp"
#include "packages/platform/Toasts.hpp"
#include "packages/platform/UiThread.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace packages::platform {

namespace detail {

// A simulated Java object: its class and what a toast keeps.
struct JavaInstance {
    std::string className;
    std::string text;
    int duration = 0;

    // JavaObject's constructor is private and this struct is its friend, so the functions below
    // make their handles through here.
    static JavaObject handle(std::shared_ptr<JavaInstance> instance) {
        return JavaObject(std::move(instance));
    }
};

} // namespace detail

namespace {

constexpr std::string_view activityClassName = "android.app.Activity";
constexpr std::string_view contextClassName = "android.content.Context";
constexpr int lengthLong = 1;

// Objects and classes count together; moving a handle into a new one changes neither number.
std::atomic<long> acquiredHandles{0};
std::atomic<long> releasedHandles{0};

struct Failures {
    std::mutex mutex;
    std::vector<std::string> members;

    Failures() {
        engine::statics::registerReset([this] {
            std::lock_guard lock(mutex);
            members.clear();
        });
    }
};

Failures& failures() {
    static Failures f;
    return f;
}

// Takes out one matching entry and throws, so a name added twice fails the next two calls that use
// it. The lock ends with the exception.
void failIfInjected(std::string_view member) {
    std::lock_guard lock(failures().mutex);
    auto& members = failures().members;
    auto it = std::find(members.begin(), members.end(), member);
    if (it != members.end()) {
        members.erase(it);
        throw JavaException("injected failure in " + std::string(member));
    }
}

JavaObject newObject(std::string_view className) {
    auto instance = std::make_shared<detail::JavaInstance>();
    instance->className = className;
    return detail::JavaInstance::handle(std::move(instance));
}

// One activity runs for the whole process.
JavaObject activity() {
    // Kept as an instance, not as a JavaObject, so that this lasting reference does not show as a
    // handle never released.
    static const std::shared_ptr<detail::JavaInstance> running = [] {
        auto instance = std::make_shared<detail::JavaInstance>();
        instance->className = activityClassName;
        return instance;
    }();
    return detail::JavaInstance::handle(running);
}

bool onUiThread() {
    return std::this_thread::get_id() == uiThreadId();
}

void expectArgs(std::string_view method, const std::vector<JavaValue>& args, std::size_t count) {
    if (args.size() != count) {
        throw JavaException("java.lang.NoSuchMethodError: " + std::string(method) + " takes " +
                            std::to_string(count) + " arguments, not " +
                            std::to_string(args.size()));
    }
}

[[noreturn]] void noSuchMethod(std::string_view owner, std::string_view method) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(owner) + "." +
                        std::string(method));
}

} // namespace

JavaObject::JavaObject(std::shared_ptr<detail::JavaInstance> instance)
    : instance_(std::move(instance)) {
    ++acquiredHandles;
}

JavaObject::JavaObject(const JavaObject& other) : instance_(other.instance_) {
    // A copy of an empty handle counts nothing, just as release() counts nothing for it.
    if (instance_) {
        ++acquiredHandles;
    }
}

// The count passes over with the instance: other is left empty, so its destructor releases
// nothing.
JavaObject::JavaObject(JavaObject&& other) noexcept : instance_(std::move(other.instance_)) {}

JavaObject& JavaObject::operator=(const JavaObject& other) {
    // Without this check, assigning a handle to itself would drop the instance before copying it.
    if (this != &other) {
        release();
        instance_ = other.instance_;
        if (instance_) {
            ++acquiredHandles;
        }
    }
    return *this;
}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    if (this != &other) {
        release();
        instance_ = std::move(other.instance_);
    }
    return *this;
}

JavaObject::~JavaObject() {
    release();
}

void JavaObject::release() {
    if (instance_) {
        ++releasedHandles;
        instance_.reset();
    }
}

const std::string& JavaObject::className() const {
    static const std::string none;
    return instance_ ? instance_->className : none;
}

JavaValue JavaObject::call(std::string_view method) const {
    return call(method, {});
}

JavaValue JavaObject::call(std::string_view method, const std::vector<JavaValue>& args) const {
    if (!instance_) {
        throw JavaException("java.lang.NullPointerException: " + std::string(method));
    }
    // Comes after the null check and before the method is looked at: a call on an empty handle
    // leaves an injected failure waiting, while a call of an unknown method uses it up.
    failIfInjected(method);
    const std::string& owner = instance_->className;
    if (owner == activityClassName && method == "runOnUiThread") {
        expectArgs(method, args, 1);
        const auto* runnable = std::get_if<JavaRunnable>(&args[0]);
        // A JavaRunnable can be the right type and still hold no function; that is refused before
        // it is handed over.
        if (!runnable || !*runnable) {
            throw JavaException("runOnUiThread: expected a runnable");
        }
        if (!onUiThread()) {
            detail::ensureToastSystem();
        }
        runOnUiThread(*runnable);
        return {};
    }
    if (owner == activityClassName && method == "getApplicationContext") {
        expectArgs(method, args, 0);
        return newObject(contextClassName);
    }
    if (owner == contextClassName && method == "getPackageName") {
        expectArgs(method, args, 0);
        return std::string(applicationId);
    }
    if (owner == toastClassName && method == "show") {
        expectArgs(method, args, 0);
        // Only lengthLong gives the long time; a duration of 0 or 7 gives the short one.
        detail::handOverToast(instance_->text, instance_->duration == lengthLong
                                                   ? longToastSeconds
                                                   : shortToastSeconds);
        return {};
    }
    noSuchMethod(owner, method);
}

JavaClass::JavaClass(std::string_view name) : name_(name) {
    if (!isAndroid()) {
        throw JavaException("There is no Java runtime on this platform.");
    }
    if (name != playerClassName && name != toastClassName && name != activityClassName &&
        name != contextClassName) {
        throw JavaException("java.lang.ClassNotFoundException: " + name_);
    }
    // Counted only after the checks: a constructor that throws runs no destructor, so an earlier
    // count would never be matched by a release.
    ++acquiredHandles;
}

JavaClass::~JavaClass() {
    ++releasedHandles;
}

JavaValue JavaClass::getStatic(std::string_view field) const {
    failIfInjected(field);
    if (name_ == playerClassName && field == "currentActivity") {
        return activity();
    }
    throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + std::string(field));
}

JavaValue JavaClass::callStatic(std::string_view method, const std::vector<JavaValue>& args) const {
    failIfInjected(method);
    if (name_ == toastClassName && method == "makeText") {
        expectArgs(method, args, 3);
        // Copied, because the handle that asObject returns ends with this statement and
        // className() gives only a reference. An empty handle gives an empty name and is refused
        // below.
        std::string context = asObject(args[0]).className();
        if (context != activityClassName && context != contextClassName) {
            throw JavaException("makeText: expected a context, not a " + context);
        }
        auto toast = std::make_shared<detail::JavaInstance>();
        toast->className = toastClassName;
        toast->text = asString(args[1]);
        toast->duration = asInt(args[2]);
        // Checked after the arguments, so a wrong argument is reported first even on another
        // thread. No handle has been made for the toast yet, so a refusal leaves the counts level.
        if (!onUiThread()) {
            throw JavaException("java.lang.RuntimeException: Can't toast on a thread that has "
                                "not called Looper.prepare()");
        }
        return detail::JavaInstance::handle(std::move(toast));
    }
    noSuchMethod(name_, method);
}

// The result is a handle of its own and counts as one.
JavaObject asObject(const JavaValue& value) {
    if (const auto* object = std::get_if<JavaObject>(&value)) {
        return *object;
    }
    throw JavaException("expected a Java object");
}

std::string asString(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    throw JavaException("expected a Java string");
}

int asInt(const JavaValue& value) {
    if (const auto* number = std::get_if<int>(&value)) {
        return *number;
    }
    throw JavaException("expected a Java int");
}

HandleCounts handleCounts() {
    // Two separate reads: while other threads make or end handles, the pair may not belong to one
    // moment.
    return {acquiredHandles.load(), releasedHandles.load()};
}

void failNextCall(std::string_view member) {
    std::lock_guard lock(failures().mutex);
    failures().members.emplace_back(member);
}

} // namespace packages::platform
