/*
 * Walks through the running program by messages, as a user would by mouse, and saves a picture at
 * each stop. RunTour keeps the frame on the calling thread and gives Tour a second one, which
 * waits for windows to appear, presses their buttons and finally closes the frame. That ends
 * RunFrame, after which the two threads are joined and the results reported.
 */
#include "win32/tour.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/shell_layout.h"
#include "core/tour_plan.h"
#include "win32/bookmark_window.h"
#include "win32/command_ids.h"
#include "win32/control_ids.h"
#include "win32/frame_window.h"
#include "win32/jpeg_picture.h"
#include "win32/testbed_window.h"
#include "win32/viewer_window.h"
#include "win32/wide_text.h"
#include "win32/window_picture.h"
#include "win32/window_placement.h"
#include "win32/window_robot.h"

namespace vexbed::win32 {

namespace {

// Time for the windows to paint before a picture is taken.
constexpr DWORD kSettleMs = 300;
// How long the find may take to reach its page before the picture is taken.
constexpr DWORD kFindPatienceMs = 10000;

constexpr wchar_t kTourOption[] = L"--tour";
constexpr char kSampleWitness[] = "Good.Pdf";  // the sample set is there

// An unknown label gives 0, the same as the first tab.
int TabIndex(const char* label) {
  int index = 0;
  for (const core::Tab& tab : core::TestBedTabs()) {
    if (std::strcmp(tab.label, label) == 0) return index;
    ++index;
  }
  return 0;
}

// Posted, not sent: a handler may open a modal box or the viewer, and a sent message would hold
// the tour until that had closed.
void PostCommand(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

std::wstring PageEntry(HWND viewer) { return TextOf(GetDlgItem(viewer, ViewerToolId("?JUMPPAGE"))); }

// Its handles and lists belong to the thread in Run; others may read the lists once that thread
// has been joined.
class Tour {
 public:
  explicit Tour(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Works the program from a thread of its own, and closes the frame at
  // the end, or where a window does not come.
  void Run() {
    // Entered here because COM is set up per thread, and this one is not the frame's.
    const ComScope com;
    // The frame is found as soon as it is being made: its client comes later.
    if (WaitUntil([this] { return (frame_ = FindWindowW(kFrameClass, nullptr)) != nullptr; })) {
      WaitUntil([this] { return (client_ = FindWindowExW(frame_, nullptr, L"MDICLIENT", nullptr)) != nullptr; });
      if (WaitUntil([this] { return !Children(kTestBedCaption).empty(); })) {
        // Kept for the whole tour, since a second window with the same caption is opened later.
        testbed_ = Children(kTestBedCaption).front();
        Shoot(frame_, "frame");
        TourTabs();
        TourViewer();
        TourWindows();
      }
      // Also reached when no TestBed came, so that RunFrame returns and the join in RunTour does
      // not wait forever.
      PostMessageW(frame_, WM_CLOSE, 0, 0);
    }
  }

  const std::vector<std::string>& Pictures() const { return pictures_; }
  const std::vector<std::string>& Failed() const { return failed_; }

 private:
  std::vector<HWND> Children(const wchar_t* caption) const {
    std::vector<HWND> found;
    // Each search starts behind the child found last; a null class lets the caption alone decide.
    for (HWND child = FindWindowExW(client_, nullptr, nullptr, caption); child != nullptr;
         child = FindWindowExW(client_, child, nullptr, caption)) {
      found.push_back(child);
    }
    return found;
  }

  void Shoot(HWND window, const std::string& name) {
    Sleep(kSettleMs);
    const std::string path = Utf8((folder_ / (name + core::kTourPictureType)).wstring());
    (SaveWindowPicture(window, path) ? pictures_ : failed_).push_back(path);
  }

  // TCM_SETCURSEL does not notify the parent, so the tour sends TCN_SELCHANGE itself. Both are
  // sent, not posted: the header lives on this stack and must last until the window has dealt with
  // it, and the tab is then already changed on return.
  void ShowTab(const char* label) {
    const HWND sheet = GetDlgItem(testbed_, kSheetId);
    SendMessageW(sheet, TCM_SETCURSEL, TabIndex(label), 0);
    NMHDR header{sheet, kSheetId, TCN_SELCHANGE};
    SendMessageW(testbed_, WM_NOTIFY, kSheetId, reinterpret_cast<LPARAM>(&header));
  }

  void TourTabs() {
    for (const core::TourTab& tab : core::TourTabs()) {
      ShowTab(tab.tab);
      Shoot(testbed_, std::string("testbed-") + tab.file_part);
      for (const char* button : tab.buttons) {
        // Starts again for each button, so the first box of a press is number 1, the next 2.
        int number = 0;
        Press(testbed_, ControlId(button),
              [this, button, &number](HWND box) { Shoot(box, core::TourMessageName(button, ++number)); });
      }
    }
  }

  // The viewer runs on the TestBed's thread and holds it until it closes.
  void TourViewer() {
    // Viewer and bookmarks are looked for by thread and class, which keeps windows of other
    // threads out of the search.
    const DWORD thread = ThreadOf(testbed_);
    PostCommand(testbed_, ControlId(core::kTourViewerButton));
    HWND viewer = nullptr;
    if (!WaitUntil([&] { return (viewer = ThreadWindow(thread, kViewerClass)) != nullptr; })) return;
    WaitUntil([&] { return PageEntry(viewer) == L"1"; });
    Shoot(viewer, "viewer-fit-page");
    PostCommand(viewer, ViewerToolId("?ZOOMPAGE"));
    Shoot(viewer, "viewer-zoom-in");
    PostCommand(viewer, ViewerToolId("?ZOOMPAGE"));
    // The text is set by a sent message and is therefore in place before the posted press of the
    // find button is handled.
    SetDlgItemTextW(viewer, ViewerToolId("?FINDTEXTC"), Wide(core::kTourFindText).c_str());
    PostCommand(viewer, ViewerToolId("?FINDPAGE"));
    // Leaving page 1 is the sign of a hit. The picture is taken in any case, even if the entry
    // still shows 1 when the patience runs out.
    WaitUntil([&] { return PageEntry(viewer) != L"1"; }, kFindPatienceMs);
    Shoot(viewer, "viewer-find");
    PostCommand(viewer, ViewerToolId("?CONTENTS"));
    HWND bookmarks = nullptr;
    if (WaitUntil([&] { return (bookmarks = ThreadWindow(thread, kBookmarkClass)) != nullptr; })) {
      Shoot(bookmarks, "viewer-bookmarks");
      PostMessageW(bookmarks, WM_CLOSE, 0, 0);
      // The bookmark window must be gone before the viewer is told to close.
      WaitUntil([&] { return !IsWindow(bookmarks); });
    }
    PostMessageW(viewer, WM_CLOSE, 0, 0);
    // The TestBed is enabled again when the WindowBlock in its Command ends, so this waits for the
    // whole press to be over.
    WaitUntil([this] { return IsWindowEnabled(testbed_) != FALSE; });
  }

  void TourWindows() {
    PostMessageW(frame_, WM_COMMAND, kCommandAbout, 0);
    const std::wstring about = Wide(core::kAboutCaption);
    if (WaitUntil([&] { return !Children(about.c_str()).empty(); })) Shoot(Children(about.c_str()).front(), "about");
    PostMessageW(frame_, WM_COMMAND, kCommandTestBed, 0);
    // The first TestBed is still open, so the new one has come when there are two.
    WaitUntil([this] { return Children(kTestBedCaption).size() > 1; });
    PostMessageW(frame_, WM_COMMAND, CommandId(core::MenuCommand::kTile), 0);
    Shoot(frame_, "frame-tiled");
  }

  std::filesystem::path folder_;
  HWND frame_ = nullptr;
  HWND client_ = nullptr;
  HWND testbed_ = nullptr;
  std::vector<std::string> pictures_;
  std::vector<std::string> failed_;
};

// To the standard output the tour was started with, where Wine and a
// console give one.
void Write(const std::string& text) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  // A program with windows may have no standard output; the text is then dropped.
  if (out != nullptr && out != INVALID_HANDLE_VALUE) {
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

void Report(const Tour& tour, const std::filesystem::path& folder) {
  Write("vexbed tour: " + std::to_string(tour.Pictures().size()) + " pictures in " + Utf8(folder.wstring()) + "\n");
  for (const std::string& picture : tour.Pictures()) Write("  " + picture + "\n");
  for (const std::string& picture : tour.Failed()) Write("  not saved: " + picture + "\n");
}

}  // namespace

std::optional<std::wstring> TourFolder() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::optional<std::wstring> folder;
  if (arguments == nullptr) return folder;
  // The option counts only with an argument behind it, and the last one wins. In "Vexbed.exe
  // --tour C:\Out" count is 3, so index 1 is looked at and argument 2 becomes the folder.
  for (int index = 1; index + 1 < count; ++index) {
    if (std::wcscmp(arguments[index], kTourOption) == 0) folder = arguments[index + 1];
  }
  // One call frees the array and its strings; the folder has been copied by then.
  LocalFree(arguments);
  return folder;
}

int RunTour(HINSTANCE instance, int show, const std::wstring& folder) {
  // Made absolute before the current folder changes, or a relative path would afterwards be taken
  // from inside itself.
  const std::filesystem::path place = std::filesystem::absolute(folder);
  if (!std::filesystem::exists(place / kSampleWitness)) {
    Write("vexbed tour: no sample set in " + Utf8(place.wstring()) + " (vexbed --make-samples DIR makes one)\n");
    return 1;
  }
  // The TestBed takes its sample paths from the current folder when it is constructed, so this has
  // to come before RunFrame.
  SetCurrentDirectoryW(place.c_str());
  OpenIniFile();
  Tour tour(place);
  std::thread worker([&tour] { tour.Run(); });
  const int status = RunFrame(instance, show);
  // The worker uses `tour` by reference and fills its lists, so it must have ended before they are
  // read and before `tour` goes.
  worker.join();
  Report(tour, place);
  // The frame's status counts only if something was saved and nothing failed. A window that never
  // came adds to neither list, so it alone does not make the result 1.
  return tour.Failed().empty() && !tour.Pictures().empty() ? status : 1;
}

}  // namespace vexbed::win32
