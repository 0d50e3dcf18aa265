/*
 * Looks up the class and the static method afresh for each call, turns the texts into Java strings
 * and calls through JNI. Both kinds of call rest on StaticCall, which gathers references as it
 * goes and releases them in its destructor, so an early return needs no cleanup. If the lookup
 * fails, method stays null and the call is reported as not taken.
 */
#include "platform/jni/JniBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

/// JNI's own "UTF-8" cannot hold the characters beyond the first plane, so texts cross as UTF-16.
std::vector<jchar> utf16(const std::string& text) {
    constexpr char32_t kSecondPlane = 0x10000;
    std::vector<jchar> units;
    for (const std::string_view character : characters(text)) {
        const char32_t point = codePoint(character);
        if (point < kSecondPlane) {
            units.push_back(static_cast<jchar>(point));
        } else {
            // Splits the point into a surrogate pair. U+1F600 less 0x10000 is 0xF600, whose upper
            // bits give 0xD83D and lower ten 0xDE00.
            units.push_back(static_cast<jchar>(0xD800 + ((point - kSecondPlane) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (point & 0x3FF)));
        }
    }
    return units;
}

/// One call of a static method. Its end deletes the local references and leaves no exception pending.
class StaticCall {
public:
    StaticCall(JavaVM& machine, const JavaMethod& wanted) {
        // Fails on a thread that is not attached; the destructor then has nothing to release.
        if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
        owner = env->FindClass(wanted.className.c_str());
        if (owner) method = env->GetStaticMethodID(owner, wanted.name.c_str(), wanted.signature.c_str());
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        if (!env) return;
        // A failed lookup throws too, but is cleared without a log line.
        if (threw() && method) logLine("A Java method has thrown an exception");
        env->ExceptionClear();
        for (const jvalue argument : arguments) env->DeleteLocalRef(argument.l);
        env->DeleteLocalRef(owner);
    }

    bool threw() const { return env->ExceptionCheck() == JNI_TRUE; }

    bool pass(const std::string& text) {
        const std::vector<jchar> units = utf16(text);
        arguments.push_back({.l = env->NewString(units.data(), static_cast<jsize>(units.size()))});
        return !threw();
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID method = nullptr;
    std::vector<jvalue> arguments;
};

}  // namespace

bool JniBridge::callVoid(const JavaMethod& method, const std::vector<std::string>& arguments) {
    StaticCall call(machine_, method);
    if (!call.method) return false;
    for (const std::string& text : arguments) {
        if (!call.pass(text)) return false;
    }
    call.env->CallStaticVoidMethodA(call.owner, call.method, call.arguments.data());
    // True even if the method threw: the call was made, and the destructor logs the exception.
    return true;
}

std::optional<int> JniBridge::callInt(const JavaMethod& method) {
    const StaticCall call(machine_, method);
    if (!call.method) return std::nullopt;
    const jint result = call.env->CallStaticIntMethodA(call.owner, call.method, nullptr);
    // After an exception the returned number means nothing.
    return call.threw() ? std::nullopt : std::optional<int>(result);
}
