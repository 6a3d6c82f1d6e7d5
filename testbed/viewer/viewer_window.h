// NolvaneViewer: VIEWERWINDOW shows a PDF one page at a time, each page
// rendered by the library into one of two JPEG previews, fitted into the
// window ("Fit Page") or at full size with scroll bars ("Zoom In"), with
// page navigation, the mouse wheel, find, go-to, bookmarks and Rotate 180.
//
// The viewer is a top-level window that blocks only the window that opened
// it: that window stays disabled from the start until the viewer has closed.
// Its library calls run on a worker thread of its own while the viewer is
// disabled with a busy cursor, so no other window freezes; messages and
// dialogs open without a nested event loop and the work goes on in slots.
// A find may walk a long document, so while it does, the viewer keeps taking
// what stops it: Escape, its close button and the title-bar close.
// The print button shows when printing is allowed and hands the current file
// to the library's print dialog.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "common/window_flow.h"
#include "core/bookmarks.h"
#include "core/find_walk.h"
#include "core/preview_files.h"
#include "core/viewer_rules.h"
#include "core/viewer_session.h"
#include "core/viewer_start.h"
#include "viewer/viewer_controls.h"
#include "viewer/wheel_paging.h"

namespace vexbed {


using core::ViewerRequest;

class ViewerWindow : public QWidget {
  Q_OBJECT

 public:
  // Starts the viewer for the window of `owner`. The viewer deletes itself
  // once closed, or when it could not start (the message is then shown over
  // the owner's window).
  static ViewerWindow* Open(WindowFlow& owner, const ViewerRequest& request);
  ~ViewerWindow() override;

  int PageCount() const { return session_.PageCount(); }
  int CurrentPage() const { return session_.CurrentPage(); }
  const std::string& CurrentFile() const { return session_.File(); }
  bool Zoomed() const { return session_.Zoomed(); }
  const core::PreviewFiles& Previews() const { return session_.Previews(); }
  const WheelRecord& Wheel() const { return wheel_; }
  const std::vector<core::BookmarkEntry>& Bookmarks() const { return session_.Bookmarks(); }
  const ViewerControls& Controls() const { return controls_; }
  WindowFlow& Flow() { return flow_; }
  // The vertical scroll position of the zoomed picture, 0 (top) to 255.
  int ScrollPosition() const;

 signals:
  // The window is open with its first page.
  void Started();
  // The viewer is gone from the screen and has left no file behind; also
  // after a start that failed.
  void Finished();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ViewerWindow(WindowFlow& owner, const ViewerRequest& request);

  void Start();
  void OnPrepared(const core::ViewerStart& start);
  void ConnectControls();
  void ConnectKeys();
  void KeepFocusOverCalls();
  void StayAboveFrame();

  // Runs `work` on the worker thread with the viewer disabled; `done` gets
  // its result on the GUI thread.
  template <typename Result>
  void Call(std::function<Result()> work, std::function<void(Result)> done);
  void Tell(const Message& message, std::function<void()> after = {});

  // Renders `target` of `file` into the preview off screen; `done` gets the
  // export's result once any failure message was answered.
  void RenderPreview(const std::string& file, int target, std::function<void(int)> done);
  // `after` runs once the page is shown, or at once when nothing is done.
  void GoToPage(int target, std::function<void()> after = {});
  // The page just rendered goes on screen.
  void ShowRendered(int page);
  void ShowPage();
  void LayoutPage();
  void UpdateViewerControls();
  void ToggleZoom();
  void SetScrollPosition(int position);
  void SetZone2(const QString& text);
  void WheelStep();
  void CleanUp();

  // The tools.
  void FindNext();
  void StopFind();
  void HoldStopControls();
  void ReleaseStopControls();
  void GoToEnteredPage();
  void OpenBookmarkWindow();
  void RotateAndSave();
  void AskSaveName(core::RotateChoice choice);
  void SaveRotated(core::RotateChoice choice, const std::string& save_name);
  void PrintCurrentFile();

  QPointer<WindowFlow> owner_;
  ViewerRequest request_;
  WindowFlow flow_;
  ViewerControls controls_;
  core::ViewerSession session_;
  // Set while a find walks; setting the flag ends the walk before its next page.
  std::shared_ptr<std::atomic_bool> find_stop_;
  std::vector<QPointer<QWidget>> held_controls_;
  QPointer<QWidget> focus_control_;  // the control of the viewer that last had the focus
  WheelRecord wheel_;
  WheelHook* hook_ = nullptr;
  bool opened_ = false;
  bool close_pending_ = false;
  bool cleaned_ = false;
};

template <typename Result>
void ViewerWindow::Call(std::function<Result()> work, std::function<void(Result)> done) {
  flow_.Begin();
  flow_.Worker().Run<Result>(std::move(work), [this, done = std::move(done)](Result result) {
    done(std::move(result));
    flow_.End();
  });
}

}  // namespace vexbed
