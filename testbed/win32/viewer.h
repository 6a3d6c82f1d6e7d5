// The state and parts of one open viewer (see viewer_window.h): its window
// and tools, the page on screen and the preview it came from, and the tools
// of its toolbar. One object per call of RunViewer, on the caller's thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "core/find_walk.h"
#include "win32/find_job.h"
#include "core/preview_files.h"
#include "core/viewer_start.h"
#include "win32/page_view.h"

namespace vexbed::win32 {

class Viewer {
 public:
  Viewer(core::ViewerRequest request, core::ViewerStart start);
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // Opens the window and runs its loop until it closes.
  void Run();
  // The close box, the close button and the end of the program.
  void Close();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK AreaProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Open();
  void MakeTools();
  void Tool(int index);
  bool Key(const MSG& message);
  HWND ToolWindow(const char* label) const;
  void SetTooltip(HWND control, const std::wstring& text);
  std::string EntryText(const char* label) const;
  void SetEntryText(const char* label, const std::string& text);
  void Status(int zone, const std::string& text);

  // Pages (viewer_window.cpp).
  bool GoToPage(int target);
  bool RenderPreview(int target);
  void FlipAndShow(int target);
  void ShowPage();
  void LayoutPage();
  void UpdateControls();
  void ToggleZoom();

  // Tools (viewer_tools.cpp).
  void GoToEntered();
  void FindNext();
  void FindDone(LPARAM job);
  void StopFind();
  void ShowBookmarks();
  void RotateAndSave();
  void Print();
  void WheelStep();

  core::ViewerRequest request_;
  core::ViewerStart start_;
  std::string file_;  // the current file: the request's, or a rotated copy
  int current_page_ = 0;
  core::FrontSlot front_ = core::FrontSlot::kNone;
  bool zoomed_ = false;
  int last_match_page_ = 0;
  std::string last_find_text_;
  bool hooked_ = false;
  bool open_ = false;

  HWND window_ = nullptr;
  HWND area_ = nullptr;
  HWND status_ = nullptr;
  HWND tooltip_ = nullptr;
  std::unique_ptr<PageView> page_;

  // The find runs off the window's thread and can be stopped; empty when
  // no find is running.
  std::shared_ptr<FindJob> find_;
  std::string find_text_;
};

// The message the find thread posts when its walk has ended.
inline constexpr UINT kFindFinished = WM_APP + 31;
// The toolbar's control ids: this plus the tool's index in the layout.
inline constexpr int kFirstToolId = 1000;

}  // namespace vexbed::win32
