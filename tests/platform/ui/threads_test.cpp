/*
 * Checks how other threads reach windows owned by the user-interface thread, a part the test
 * thread plays. A worker posts, sends, asks for a message box or runs a function, and PumpUntil
 * delivers such requests until the worker sets done. Pumping has to come before join, because a
 * worker waiting for an answer cannot end until its request is served. Plain result variables are
 * read only after join, which makes the worker's writes visible.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "sample_dialogs.h"

namespace skx::ui {
namespace {

using testing::UiDriver;

// Pumps the user-interface thread until done is set (a worker's request is
// queued there), failing after a generous bound instead of hanging.
void PumpUntil(const std::atomic<bool>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < end) {
    ProcessPendingMessages();
    std::this_thread::yield();
  }
  ASSERT_TRUE(done) << "the worker never finished";
}

TEST(Threads, WorkerPostsInOrderAndSendsSynchronously) {
  UiDriver driver;
  std::vector<int> received;
  std::atomic<bool> wrongThread{false};
  Window* sink =
      CreateMessageWindow([&](Window*, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
        if (!IsUiThread()) wrongThread = true;
        // The reply is the length of the sender's text, 11 for "mirror text", which proves that
        // the pointer could still be read here.
        if (msg == kMsgCommand && CommandId(wp) == 2034)
          return static_cast<intptr_t>(std::strlen(reinterpret_cast<const char*>(lp)));
        if (msg == kMsgUser) received.push_back(static_cast<int>(wp));
        return 0;
      });
  std::atomic<bool> done{false};
  intptr_t sent = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) PostMessage(sink, kMsgUser, i, 0);
    // The text stays the sender's: the send returns only after it was used.
    char text[] = "mirror text";
    sent = SendCommand(sink, 2034, 0, reinterpret_cast<intptr_t>(text));
    done = true;
  });
  PumpUntil(done);
  worker.join();
  // Delivers posts still queued, so the count below does not depend on whether the send overtook
  // them.
  ProcessPendingMessages();
  EXPECT_EQ(sent, 11);
  ASSERT_EQ(received.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(received[i], i);
  EXPECT_FALSE(wrongThread);

  DestroyWindow(sink);
  EXPECT_FALSE(PostMessage(sink, kMsgUser, 1, 0));
  // Nobody pumps while this thread is joined, so a send to a destroyed window must return 0
  // without waiting for delivery.
  std::thread late([&] { EXPECT_EQ(SendMessage(sink, kMsgUser, 1, 0), 0); });
  late.join();
}

TEST(Threads, PostToWindowDestroyedBeforeDeliveryIsDropped) {
  UiDriver driver;
  int calls = 0;
  Window* w = CreateMessageWindow([&](Window*, unsigned msg, uintptr_t, intptr_t) -> intptr_t {
    if (msg == kMsgUser) ++calls;
    return 0;
  });
  ASSERT_TRUE(PostMessage(w, kMsgUser, 0, 0));
  DestroyWindow(w);
  // The new window is made before the queue is pumped, so a message delivered to a successor of
  // the first window would be counted too.
  Window* other = CreateMessageWindow([&](Window*, unsigned msg, uintptr_t, intptr_t) -> intptr_t {
    if (msg == kMsgUser) ++calls;
    return 0;
  });
  ProcessPendingMessages();
  EXPECT_EQ(calls, 0);
  DestroyWindow(other);
}

// A worker asks for a box while a modal dialog runs: the box is shown on
// the user-interface thread, the worker waits for its answer.
TEST(Threads, BoxFromWorkerWhileModalDialogRuns) {
  UiDriver driver;
  testing::AddSampleTemplates();
  // Registered before the dialog runs, because the box opens from inside it.
  driver.ExpectBox("Lost the link", kIdRetry, "ERROR");
  std::atomic<bool> done{false};
  int answer = 0;
  std::thread worker;
  driver.OnDialog("SMALL", [&](Window* d) {
    worker = std::thread([&] {
      answer = ShowMessageBox(nullptr, "Lost the link\nto judge 3", "ERROR",
                              kBoxRetryCancel | kBoxIconError);
      done = true;
    });
    // Pumps from within the dialog's handler, so the modal call is still active when the box is
    // answered; only then is the dialog ended.
    PumpUntil(done);
    EndDialog(d, kIdOk);
  });
  EXPECT_EQ(RunModalDialog("SMALL", nullptr, nullptr), kIdOk);
  worker.join();
  EXPECT_EQ(answer, kIdRetry);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(driver.Boxes()[0].onUiThread);
  EXPECT_EQ(driver.Boxes()[0].flags, kBoxRetryCancel | kBoxIconError);
}

TEST(Threads, RunOnUiThreadWaits) {
  UiDriver driver;
  std::atomic<bool> done{false};
  bool ranOnUi = false;
  std::thread worker([&] {
    // With true the call returns only after the function ran, so ranOnUi is set before done.
    RunOnUiThread([&] { ranOnUi = IsUiThread(); }, true);
    done = true;
  });
  PumpUntil(done);
  worker.join();
  EXPECT_TRUE(ranOnUi);
}

}  // namespace
}  // namespace skx::ui
