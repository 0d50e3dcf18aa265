// Against a real JVM, whose -Xcheck:jni warnings also fail the test (see CMakeLists.txt).
#include "platform/jni/JniBridge.h"

#include <gmock/gmock.h>

#include "GameClass/Tools/SDKManager.h"
#include "engine/core/Clock.h"
#include "engine/host/Runtime.h"

using namespace testing;

TEST(JniBridgeTest, CallsTheActivityAndSurvivesWhatItLacksOrThrows) {
    // The options point into these two strings, which therefore have to outlive the call that
    // creates the machine.
    std::string classPath = "-Djava.class.path=" ACTIVITY_JAR;
    std::string check = "-Xcheck:jni";
    JavaVMOption options[] = {{classPath.data(), nullptr}, {check.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);

    JniBridge bridge(*machine);
    std::vector<std::string> log;
    const engine::Runtime runtime(
        {.log = [&](std::string_view line) { log.emplace_back(line); }, .javaBridge = &bridge});
    engine::setClock({2026, 3, 10, 12});
    SDKManager* sdk = SDKManager::getInstance();
    sdk->setPlayer(engine::now(), [] { return 12; });

    sdk->viewMoreGames();
    sdk->staticsEvent(kStaticsHeroDie, "");
    // Exactly two lines, in the order of the calls: a method that was not found, then an
    // exception.
    EXPECT_THAT(log, ElementsAre(EndsWith(": error to get methodInfo"), HasSubstr("exception")));
    EXPECT_EQ(bridge.callInt({"no/such/Activity", "getSoundMask", "()I"}), std::nullopt);

    // The flame takes four bytes in UTF-8 but six in the modified UTF-8 of JNI. Local references
    // left behind would pile up over the thousand calls, as this thread does not return to Java
    // between them.
    for (int sent = 0; sent < 1000; ++sent) sdk->staticsEvent(kStaticsAction, "é🔥");
    // The count leaves out the earlier event with the empty text, which threw.
    EXPECT_EQ(bridge.callInt({"com/tarvek/korvid/and/AppActivity", "countEvents", "()I"}), 1000);
    EXPECT_EQ(sdk->getSoundMask(), 0);
}
