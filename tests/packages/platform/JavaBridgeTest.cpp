/*
 * Calls Java classes through the bridge by class and member name and follows a toast across
 * threads. A toast is made and shown in a task on the UI thread, and the main thread sees it as
 * the current toast only after a later step. The tests therefore call waitForUiThread before step,
 * or the toast might not be there to hand over. Other tests cover failing calls, the release of
 * handles and the order of UI thread tasks.
 */
#include "packages/platform/JavaBridge.hpp"

#include "packages/platform/Platform.hpp"
#include "packages/platform/Toasts.hpp"
#include "packages/platform/UiThread.hpp"
#include "support/EngineFixture.hpp"

using namespace packages::platform;

namespace {

class JavaBridge : public testsupport::EngineTest {
protected:
    // Runs before the base fixture is torn down, so no queued task is still at work while the
    // engine goes away.
    ~JavaBridge() override { waitForUiThread(); }

    // The activity's toast, as the game makes it: made and shown on the UI thread.
    void toastFromUiThread(const std::string& text, int duration) {
        JavaClass player(playerClassName);
        JavaObject activity = asObject(player.getStatic("currentActivity"));
        // The task may run after this function has returned, so it captures the activity and the
        // text by value.
        activity.call("runOnUiThread", {JavaRunnable([activity, text, duration] {
                          JavaClass toastClass(toastClassName);
                          JavaObject toast = asObject(
                              toastClass.callStatic("makeText", {activity, text, duration}));
                          toast.call("show");
                      })});
    }

    // Handles acquired but not yet released. Tests compare it before and after a call, so handles
    // that were already alive do not matter.
    long liveHandles() const {
        HandleCounts counts = handleCounts();
        return counts.acquired - counts.released;
    }
};

TEST_F(JavaBridge, TheToastIsShownOnTheUiThreadAndReachesTheMainThread) {
    toastFromUiThread("You Get 2000 coins !", 1);
    waitForUiThread();
    EXPECT_FALSE(currentToast()); // handed over at the next frame
    step();
    auto toast = currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "You Get 2000 coins !");
    EXPECT_EQ(toast->seconds, longToastSeconds);
    EXPECT_EQ(toast->shownOn, uiThreadId());
    EXPECT_NE(toast->shownOn, std::this_thread::get_id());
}

TEST_F(JavaBridge, ToastsWaitTheirTurnAndEndAfterTheirDuration) {
    toastFromUiThread("first", 1);
    toastFromUiThread("second", 0);
    waitForUiThread();
    // On scaled time the first toast would practically never end and the loop below would not
    // finish.
    engine.time().setTimeScale(0.000001f); // toasts run on unscaled time
    step();
    double shownAt = currentToast()->shownAt;
    while (currentToast() && currentToast()->text == "first") {
        step();
    }
    // The toast can only end on a frame, so the tolerance is a little more than one frame at 60
    // per second, about 0.0167 s.
    EXPECT_NEAR(engine.time().unscaledTime() - shownAt, longToastSeconds, 0.02);
    ASSERT_TRUE(currentToast());
    EXPECT_EQ(currentToast()->seconds, shortToastSeconds);
    // The cast rounds the frame count down; the extra frame carries the time past the end.
    step(static_cast<int>(shortToastSeconds * 60) + 1);
    EXPECT_FALSE(currentToast());
}

TEST_F(JavaBridge, MakingAToastOffTheUiThreadFails) {
    JavaClass toastClass(toastClassName);
    JavaObject activity = asObject(JavaClass(playerClassName).getStatic("currentActivity"));
    EXPECT_THROW(toastClass.callStatic("makeText", {activity, std::string("x"), 1}), JavaException);
}

TEST_F(JavaBridge, ThePackageNameComesThroughTheApplicationContext) {
    JavaObject activity = asObject(JavaClass(playerClassName).getStatic("currentActivity"));
    JavaObject context = asObject(activity.call("getApplicationContext"));
    EXPECT_EQ(asString(context.call("getPackageName")), "com.quillmoor.plowday");
}

TEST_F(JavaBridge, EveryHandleIsReleasedWhenACallFails) {
    engine::LogCapture log;
    // The first two calls fail on this thread and reach the catch below. The last two fail inside
    // the task, so the exception stays on the UI thread and is logged there.
    for (const char* member : {"currentActivity", "runOnUiThread", "makeText", "show"}) {
        long before = liveHandles();
        // Equal live counts alone would also hold if no handle had ever been acquired; a growing
        // release count rules that out.
        long releasedBefore = handleCounts().released;
        failNextCall(member);
        try {
            toastFromUiThread("lost", 1);
        } catch (const JavaException& e) {
            EXPECT_STREQ(e.what(), ("injected failure in " + std::string(member)).c_str());
        }
        // Must come before counting, because the task holds its own handles until it has finished.
        waitForUiThread();
        EXPECT_EQ(liveHandles(), before) << member;
        EXPECT_GT(handleCounts().released, releasedBefore) << member;
    }
    // The two failures on the UI thread were reported there; nothing was shown.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "A task on the UI thread failed: injected failure "
                             "in show"));
    step();
    EXPECT_FALSE(currentToast());
}

TEST_F(JavaBridge, UnknownMembersWrongArgumentsAndOtherPlatformsFail) {
    EXPECT_THROW(JavaClass{"android.os.Vibrator"}, JavaException);
    JavaClass toastClass(toastClassName);
    EXPECT_THROW(toastClass.getStatic("LENGTH_LONG"), JavaException);
    // The first argument must be the activity, so a string in its place is refused.
    EXPECT_THROW(toastClass.callStatic("makeText", {std::string("x"), std::string("y"), 1}),
                 JavaException);
    JavaObject activity = asObject(JavaClass(playerClassName).getStatic("currentActivity"));
    EXPECT_THROW(activity.call("finish"), JavaException);
    EXPECT_THROW(activity.call("runOnUiThread", {1}), JavaException);
    EXPECT_THROW(asInt(activity.call("getApplicationContext")), JavaException);
    // Comes last: on another platform even a known class cannot be looked up, so none of the
    // checks above could run after it.
    setPlatform(PlatformKind::Other);
    EXPECT_THROW(JavaClass{playerClassName}, JavaException);
}

TEST_F(JavaBridge, UiThreadRunsTasksInOrderAndGoesOnAfterAFailure) {
    engine::LogCapture log;
    // Written on the UI thread and read here without a lock, which works because waitForUiThread
    // lies between the writes and the reads.
    std::vector<int> order;
    std::thread::id ranOn;
    runOnUiThread([&] { order.push_back(1); });
    runOnUiThread([] { throw std::runtime_error("broken"); });
    runOnUiThread([&] {
        order.push_back(2);
        ranOn = std::this_thread::get_id();
    });
    waitForUiThread();
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2));
    EXPECT_EQ(ranOn, uiThreadId());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "A task on the UI thread failed: broken"));
}

} // namespace
