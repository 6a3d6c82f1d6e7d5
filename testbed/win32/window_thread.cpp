#include "win32/window_thread.h"

#include <process.h>

#include <memory>

namespace vexbed::win32 {

namespace {

unsigned __stdcall RunWindowThread(void* argument) {
  const std::unique_ptr<std::function<HWND()>> open(static_cast<std::function<HWND()>*>(argument));
  if ((*open)() == nullptr) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace

DWORD StartWindowThread(unsigned stack_bytes, std::function<HWND()> open) {
  auto argument = std::make_unique<std::function<HWND()>>(std::move(open));
  unsigned id = 0;
  const uintptr_t thread = _beginthreadex(nullptr, stack_bytes, RunWindowThread, argument.get(), 0, &id);
  if (thread == 0) return 0;
  argument.release();
  CloseHandle(reinterpret_cast<HANDLE>(thread));
  return id;
}

void EndWindowThread() { PostQuitMessage(0); }

}  // namespace vexbed::win32
