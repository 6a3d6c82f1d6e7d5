/*
 * Opens a viewer for its owner's window and shows one rendered page at a time. Start prepares the
 * document on the worker thread, and OnPrepared fills the session, opens the window and hooks the
 * wheel. From then on page buttons, keys and wheel steps lead to GoToPage, which renders into the
 * preview not on screen and lets ShowRendered swap it in. The session holds page, zoom and file,
 * and the widgets are set from it. Idle from the viewer's flow resumes a close or wheel step that
 * had to wait; CleanUp releases the owner.
 */
#include "viewer/viewer_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "nolvane.h"
#include "common/window_units.h"
#include "common/core_bridge.h"
#include "core/page_geometry.h"
#include "core/viewer_layout.h"
#include "core/viewer_start.h"

namespace vexbed {

ViewerWindow* ViewerWindow::Open(WindowFlow& owner, const ViewerRequest& request) {
  auto* viewer = new ViewerWindow(owner, request);
  viewer->Start();
  return viewer;
}

ViewerWindow::ViewerWindow(WindowFlow& owner, const ViewerRequest& request)
    : QWidget(nullptr, Qt::Window), owner_(&owner), request_(request), flow_(this) {
  setObjectName(QStringLiteral("VIEWERWINDOW"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QLatin1String(core::kViewingCaption));
  setFont(WindowFont());
  controls_ = BuildViewerControls(this);
  controls_.page_area->installEventFilter(this);
  const WindowUnits units(font());
  resize(units.Pixels(core::kViewerWidth, core::kViewerHeight));
  ConnectControls();
  ConnectKeys();
  // A waiting close goes before a waiting wheel step. The step's first event was used up while the
  // viewer was busy, so it is posted anew.
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (close_pending_) {
      close();
    } else if (wheel_.pending) {
      QCoreApplication::postEvent(this, new QEvent(WheelStepEvent()));
    }
  });
}

ViewerWindow::~ViewerWindow() { CleanUp(); }

void ViewerWindow::ConnectControls() {
  const ViewerControls& c = controls_;
  using core::PageStep;
  for (const auto& [button, step] :
       {std::pair{c.first_page, PageStep::kFirst}, std::pair{c.previous_page, PageStep::kPrevious},
        std::pair{c.next_page, PageStep::kNext}, std::pair{c.last_page, PageStep::kLast}}) {
    connect(button, &QPushButton::clicked, this, [this, step] { GoToPage(session_.StepTarget(step)); });
  }
  connect(c.zoom, &QPushButton::clicked, this, &ViewerWindow::ToggleZoom);
  connect(c.jump_go, &QPushButton::clicked, this, &ViewerWindow::GoToEnteredPage);
  // textEdited comes from typing, not from setText, so FindNext can write the trimmed text back
  // without passing through here.
  connect(c.find_text, &QLineEdit::textEdited, this, [this] { SetZone2({}); });
  connect(c.find_page, &QPushButton::clicked, this, &ViewerWindow::FindNext);
  connect(c.contents, &QPushButton::clicked, this, &ViewerWindow::OpenBookmarkWindow);
  connect(c.rotate, &QPushButton::clicked, this, &ViewerWindow::RotateAndSave);
  connect(c.print, &QPushButton::clicked, this, &ViewerWindow::PrintCurrentFile);
  connect(c.close, &QPushButton::clicked, this, &QWidget::close);
}

void ViewerWindow::Tell(const Message& message, std::function<void()> after) {
  flow_.Show({message}, std::move(after));
}

// Holds the owner's flow until the matching End, which comes from CleanUp, or after the failure
// message when the viewer cannot start.
void ViewerWindow::Start() {
  owner_->Begin();
  Call<core::ViewerStart>([file = request_.file_name] { return core::PrepareViewer(file); },
                          [this](core::ViewerStart start) { OnPrepared(start); });
}

void ViewerWindow::OnPrepared(const core::ViewerStart& start) {
  if (start.failure) {
    cleaned_ = true;  // nothing was left behind
    // The viewer can be deleted before the message is answered, so the callback keeps its own
    // guarded pointer to the owner.
    QPointer<WindowFlow> owner = owner_;
    owner->Show({FromCore(*start.failure)}, [owner] { owner->End(); });
    owner_ = nullptr;
    emit Finished();
    deleteLater();
    return;
  }
  session_ = core::ViewerSession(start);
  setWindowTitle(FromCore(core::ViewerCaption(request_.title, request_.keep_caption)));
  controls_.print->setVisible(request_.print_allowed);
  if (session_.Bookmarks().empty()) {
    CloseBookmarkGap(controls_);
  } else {
    controls_.contents->show();
  }
  const WindowUnits units(font());
  setMinimumSize(units.Pixels(core::kViewerWidth, core::kViewerMinimumHeight));
  StayAboveFrame();
  show();
  // The page area needs its real size before ShowRendered fits the first picture into it.
  layout()->activate();
  opened_ = true;
  // Install reads these two and gives no hook without them. It also has to run before
  // ShowRendered, because ShowPage switches the wheel on only for a hooked record.
  wheel_.window = this;
  wheel_.client = controls_.page_area;
  hook_ = WheelHook::Install(wheel_, this);
  ShowRendered(1);
  emit Started();
}

// A click on the main frame must not bury the viewer: the window system keeps
// it above the frame that holds the window that opened it.
void ViewerWindow::StayAboveFrame() {
  auto* opener = owner_ ? qobject_cast<QWidget*>(owner_->parent()) : nullptr;
  if (opener == nullptr) return;
  QWidget* frame = opener->window();
  // winId creates the native windows; before that windowHandle can be null.
  frame->winId();
  winId();
  windowHandle()->setTransientParent(frame->windowHandle());
}

// Writes to the preview that is not shown, so a failed render leaves the page on screen intact.
// The callback runs after success and after failure, there once the message is answered, so it
// must look at the result.
void ViewerWindow::RenderPreview(const std::string& file, int target, std::function<void(int)> done) {
  Call<int>([file, target, back = session_.BackPreview()] { return core::RenderPage(file, target, back); },
            [this, target, done = std::move(done)](int result) {
              if (result == NV_OK) {
                done(result);
                return;
              }
              Tell(FromCore(core::RenderFailure(target, result)), [done, result] { done(result); });
            });
}

// The callback runs in each case: with no page to turn to, after the page is shown, and after a
// failed render. A caller that depends on the turn has to compare CurrentPage, as WheelStep does.
void ViewerWindow::GoToPage(int target, std::function<void()> after) {
  if (!session_.GoesTo(target)) {
    if (after) after();
    return;
  }
  RenderPreview(session_.File(), target, [this, target, after = std::move(after)](int result) {
    if (result == NV_OK) ShowRendered(target);
    if (after) after();
  });
}

void ViewerWindow::ShowRendered(int page) {
  // First, because ShowPage and UpdateViewerControls read the new state from the session.
  session_.Show(page);
  SetZone2({});
  controls_.jump_page->setText(QString::number(page));
  ShowPage();
  UpdateViewerControls();
}

// Loads the shown preview into the widget for the current mode and empties the other, so one
// picture is held at a time.
void ViewerWindow::ShowPage() {
  const QString shown = FromCore(session_.ShownPreview());
  if (session_.Zoomed()) {
    controls_.page_image->hide();
    controls_.page_image->clear();
    LayoutPage();
    controls_.zoom_image->show();
    controls_.zoom_picture->setPixmap(QPixmap(shown));
    controls_.zoom_picture->adjustSize();
    SetScrollPosition(core::kTopScroll);
  } else {
    controls_.zoom_image->hide();
    controls_.zoom_picture->clear();
    // LayoutPage fits the frame to this picture's size, so the picture has to be set first.
    controls_.page_image->setPixmap(QPixmap(shown));
    LayoutPage();
    controls_.page_image->show();
  }
  if (wheel_.hooked) {
    wheel_.enabled = true;
    // Wheel movement collected for the former page does not carry over.
    wheel_.delta = 0;
  }
}

void ViewerWindow::LayoutPage() {
  if (session_.CurrentPage() == 0) return;
  const QRect box = FromCore(core::PageBox(ToCore(controls_.page_area->size())));
  if (box.isEmpty()) return;
  if (session_.Zoomed()) {
    controls_.zoom_image->setGeometry(box);
  } else {
    const QPixmap picture = controls_.page_image->pixmap();
    controls_.page_image->setGeometry(FromCore(core::FitPictureInBox(ToCore(picture.size()), ToCore(box))));
  }
}

void ViewerWindow::UpdateViewerControls() {
  const ViewerControls& c = controls_;
  const core::Navigation navigation = session_.NavigationState();
  c.zoom->setEnabled(navigation.zoom);
  if (session_.CurrentPage() > 0) {
    c.zone1->setText(FromCore(core::PageStatus(session_.CurrentPage(), session_.PageCount())));
  }
  c.zoom->setText(QString::fromUtf8(core::ZoomButtonText(session_.Zoomed())));
  c.zoom->setToolTip(QString::fromUtf8(core::ZoomButtonTooltip(session_.Zoomed())));
  c.first_page->setEnabled(navigation.first);
  c.previous_page->setEnabled(navigation.previous);
  c.next_page->setEnabled(navigation.next);
  c.last_page->setEnabled(navigation.last);
}

void ViewerWindow::ToggleZoom() {
  if (!session_.ToggleZoom()) return;
  ShowPage();
  UpdateViewerControls();
}

int ViewerWindow::ScrollPosition() const {
  const QScrollBar* bar = controls_.zoom_image->verticalScrollBar();
  return core::ScrollPosition(bar->value(), bar->maximum());
}

void ViewerWindow::SetScrollPosition(int position) {
  QScrollBar* bar = controls_.zoom_image->verticalScrollBar();
  bar->setValue(core::ScrollValue(position, bar->maximum()));
}

void ViewerWindow::SetZone2(const QString& text) { controls_.zone2->setText(text); }

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.page_area && event->type() == QEvent::Resize) LayoutPage();
  return QWidget::eventFilter(watched, event);
}

bool ViewerWindow::event(QEvent* event) {
  if (event->type() != WheelStepEvent()) return QWidget::event(event);
  // A step waits while a page is being rendered; the viewer posts it again
  // once it is idle.
  if (wheel_.hooked && wheel_.pending && !flow_.Busy()) WheelStep();
  // A step that could not run leaves pending set, which is what the Idle handler looks for.
  return true;
}

void ViewerWindow::WheelStep() {
  wheel_.pending = false;
  const int notches = core::TakeNotches(wheel_.delta);
  if (notches == 0) return;
  // Fit Page has emptied this label, so the height is 0 there.
  const int natural_height = controls_.zoom_picture->pixmap().height();
  const int box_height = core::PageBox(ToCore(controls_.page_area->size())).height;
  const core::WheelAction action =
      core::PlanWheelStep(notches, session_.Zoomed(), ScrollPosition(), natural_height, box_height);
  using core::WheelMove;
  switch (action.move) {
    case WheelMove::kNone: break;
    case WheelMove::kPreviousPage: GoToPage(session_.StepTarget(core::PageStep::kPrevious)); break;
    case WheelMove::kNextPage: GoToPage(session_.StepTarget(core::PageStep::kNext)); break;
    case WheelMove::kPreviousPageAtBottom: {
      // ShowPage starts a new page at the top, so the move to the bottom waits for the turn, and
      // is skipped if the page did not change.
      const int before = session_.CurrentPage();
      GoToPage(session_.StepTarget(core::PageStep::kPrevious), [this, before] {
        if (session_.CurrentPage() != before) SetScrollPosition(core::kBottomScroll);
      });
      break;
    }
    case WheelMove::kScroll: SetScrollPosition(action.position); break;
  }
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // A call, message or dialog still open: the viewer closes once it is done.
  if (flow_.Busy()) {
    StopFind();
    close_pending_ = true;
    // An ignored close does not delete the window, so callbacks that hold this viewer can still
    // run.
    event->ignore();
    return;
  }
  CleanUp();
  event->accept();
}

void ViewerWindow::CleanUp() {
  if (cleaned_) return;
  // Set at once: closing runs this first and the destructor calls it again.
  cleaned_ = true;
  if (hook_ != nullptr) hook_->Uninstall();
  controls_.page_image->clear();
  controls_.zoom_picture->clear();
  hide();
  session_.Previews().Remove();
  if (owner_) owner_->End();
  emit Finished();
}

}  // namespace vexbed
