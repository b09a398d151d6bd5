#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A small stand-in for the Java runtime of an Android phone, as the game reaches it: class and
// object handles, static fields, static and instance methods. It holds what the game uses:
//   the engine's player class, static "currentActivity": the running activity;
//   the activity: "runOnUiThread"(runnable), "getApplicationContext"();
//   the context: "getPackageName"(), this app's package name;
//   "android.widget.Toast": static "makeText"(context, text, duration), then "show"() on the
//   toast; both only on the UI thread, as on a phone. Duration 1 is long, anything else short.
// Failures are JavaException: an unknown class, field or method, arguments of the wrong kind, a
// call off Android (there is no Java runtime there), or a failure a test injected. Every handle
// is released when it ends, also when a call through it failed; the counts show it.
// Thread-safe.
namespace packages::platform {

inline constexpr std::string_view playerClassName = "plowday.engine.Player";
inline constexpr std::string_view toastClassName = "android.widget.Toast";
inline constexpr std::string_view applicationId = "com.quillmoor.plowday";

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct JavaInstance;
} // namespace detail

class JavaObject;
using JavaRunnable = std::function<void()>;
using JavaValue = std::variant<std::monostate, int, std::string, JavaObject, JavaRunnable>;

// A handle on a Java object; a copy is a handle of its own.
class JavaObject {
public:
    JavaObject(const JavaObject& other);
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(const JavaObject& other);
    JavaObject& operator=(JavaObject&& other) noexcept;
    ~JavaObject();

    const std::string& className() const;
    JavaValue call(std::string_view method) const;
    JavaValue call(std::string_view method, const std::vector<JavaValue>& args) const;

private:
    friend struct detail::JavaInstance;
    explicit JavaObject(std::shared_ptr<detail::JavaInstance> instance);
    void release();
    std::shared_ptr<detail::JavaInstance> instance_;
};

// A handle on a Java class.
class JavaClass {
public:
    explicit JavaClass(std::string_view name);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    JavaValue getStatic(std::string_view field) const;
    JavaValue callStatic(std::string_view method, const std::vector<JavaValue>& args) const;

private:
    std::string name_;
};

// The value as an object, a text or an integer; JavaException when it is something else.
JavaObject asObject(const JavaValue& value);
std::string asString(const JavaValue& value);
int asInt(const JavaValue& value);

struct HandleCounts {
    long acquired = 0;
    long released = 0;
};
HandleCounts handleCounts();

// The next call of that field or method name, on any class or object, fails.
void failNextCall(std::string_view member);

} // namespace packages::platform
