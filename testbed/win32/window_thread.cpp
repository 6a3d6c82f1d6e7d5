#include "win32/window_thread.h"

#include <pthread.h>

#include <memory>

namespace vexbed::win32 {

namespace {

struct Start {
  std::function<WindowState()> open;
  HANDLE opened;  // set once the window is made (or could not be)
};

void* RunWindowThread(void* argument) {
  const std::unique_ptr<Start> start(static_cast<Start*>(argument));
  const WindowState state = start->open();
  SetEvent(start->opened);
  if (!state) return nullptr;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return nullptr;
}

// The next message to handle while a window is being made: anything but a
// command, which may open another window and waits its turn in the queue.
bool NextMessage(MSG& message) {
  return PeekMessageW(&message, nullptr, 0, WM_COMMAND - 1, PM_REMOVE) ||
         PeekMessageW(&message, nullptr, WM_COMMAND + 1, 0xFFFFFFFF, PM_REMOVE);
}

// Waits for `opened` while the calling thread goes on handling its messages.
void PumpUntil(HANDLE opened) {
  while (MsgWaitForMultipleObjects(1, &opened, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (NextMessage(message)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

}  // namespace

// Through the POSIX threads of the runtime, so that the thread's
// thread_local values are set up and torn down as the C++ runtime expects.
// One window is made at a time: several MDI children made at once from
// different threads can stop each other under Wine.
bool StartWindowThread(unsigned stack_bytes, std::function<WindowState()> open) {
  const HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  auto argument = std::make_unique<Start>(Start{std::move(open), opened});
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (stack_bytes != kDefaultStack) pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attributes, RunWindowThread, argument.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (started) {
    argument.release();
    PumpUntil(opened);
  }
  CloseHandle(opened);
  return started;
}

void EndWindowThread() { PostQuitMessage(0); }

}  // namespace vexbed::win32
