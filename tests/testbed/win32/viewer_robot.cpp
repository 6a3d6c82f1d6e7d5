/*
 * Drives a viewer window in another process and reads back what it shows. Windows are found by
 * class or control id, and input is posted, so these calls return before the viewer has reacted
 * and callers have to poll for the result. Reading a status zone needs a buffer allocated inside
 * the viewer's own process, since the bar writes its text through a pointer valid only there.
 */
#include "viewer_robot.h"

#include <commctrl.h>

#include <filesystem>
#include <vector>

#include "win32/window_robot.h"

namespace vexbed::driver {

namespace {

constexpr int kLongestEntry = 1024;

// Memory inside another process, for a control message whose answer is
// written through a pointer: the system carries no such pointer across
// processes for the common controls.
class RemoteBuffer {
 public:
  // If the process cannot be opened or the allocation fails, the address stays null, which callers
  // test before sending it to a control.
  RemoteBuffer(HWND window, std::size_t bytes) : bytes_(bytes) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
    if (process_ != nullptr) {
      address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
  }
  ~RemoteBuffer() {
    // Freed before the process handle closes, because VirtualFreeEx needs that handle; MEM_RELEASE
    // requires a size of 0.
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void* Address() const { return address_; }
  std::vector<wchar_t> Read() const {
    std::vector<wchar_t> units(bytes_ / sizeof(wchar_t), L'\0');
    if (address_ == nullptr || !ReadProcessMemory(process_, address_, units.data(), bytes_, nullptr)) units.clear();
    // Forces a terminator, so building a string from the result stops inside the buffer whatever
    // the control wrote.
    if (!units.empty()) units.back() = L'\0';
    return units;
  }

 private:
  std::size_t bytes_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

}  // namespace

HWND ViewerOf(DWORD thread) { return win32::ThreadWindow(thread, win32::kViewerClass); }

void Click(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void MouseClick(HWND control) {
  RECT area;
  GetClientRect(control, &area);
  // A client area starts at 0,0, so half of right and bottom is its middle: 200 by 30 gives
  // 100,15.
  const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(control, WM_LBUTTONUP, 0, middle);
}

std::wstring EntryPage(HWND viewer) { return win32::TextOf(GetDlgItem(viewer, ToolId("?JUMPPAGE"))); }

std::wstring StatusZone(HWND viewer, int zone) {
  const HWND bar = FindWindowExW(viewer, nullptr, STATUSCLASSNAMEW, nullptr);
  // The length is in the low word of the answer; one more unit holds the terminator.
  const auto units = static_cast<std::size_t>(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, zone, 0))) + 1;
  // Room to spare, should the text grow between the two calls.
  const RemoteBuffer buffer(bar, (units + kLongestEntry) * sizeof(wchar_t));
  if (buffer.Address() == nullptr) return {};
  SendMessageW(bar, SB_GETTEXTW, zone, reinterpret_cast<LPARAM>(buffer.Address()));
  const std::vector<wchar_t> text = buffer.Read();
  return text.empty() ? std::wstring() : std::wstring(text.data());
}

HWND PageView(HWND viewer) {
  return FindWindowExW(FindWindowExW(viewer, nullptr, L"VexbedPageArea", nullptr), nullptr, L"VexbedPageView",
                       nullptr);
}

int PreviewFiles() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
    // Searching backwards from position 0 can match only at the start, making this a prefix test.
    if (entry.path().filename().wstring().rfind(L"NVV", 0) == 0) ++count;
  }
  return count;
}

HWND FocusOf(DWORD thread) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

}  // namespace vexbed::driver
