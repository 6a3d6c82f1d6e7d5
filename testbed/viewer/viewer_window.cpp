#include "viewer/viewer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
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
#include "viewer/page_geometry.h"
#include "viewer/viewer_start.h"

namespace vexbed {

ViewerWindow* ViewerWindow::Open(WindowFlow& owner, const ViewerRequest& request) {
  auto* viewer = new ViewerWindow(owner, request);
  viewer->Start();
  return viewer;
}

void ViewerWindow::CloseAll() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<ViewerWindow*>(window); viewer != nullptr && viewer->isVisible())
      viewer->close();
  }
}

ViewerWindow::ViewerWindow(WindowFlow& owner, const ViewerRequest& request)
    : QWidget(nullptr, Qt::Window), owner_(&owner), request_(request), flow_(this) {
  setObjectName(QStringLiteral("VIEWERWINDOW"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Viewing PDF"));
  setFont(WindowFont());
  controls_ = BuildViewerControls(this);
  controls_.page_area->installEventFilter(this);
  const WindowUnits units(font());
  resize(units.Pixels(kWidth, kHeight));
  ConnectControls();
  ConnectKeys();
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (close_pending_) {
      close();
    } else if (wheel_.pending) {
      QCoreApplication::postEvent(this, new QEvent(WheelStepEvent()));
    }
  });
}

ViewerWindow::~ViewerWindow() {
  // A render still running would write a preview after the clean-up.
  flow_.Worker().Finish();
  if (previews_.reserved.isEmpty() && prepared_ && !prepared_->failure) previews_ = prepared_->previews;
  CleanUp();
}

void ViewerWindow::ConnectControls() {
  const ViewerControls& c = controls_;
  connect(c.first_page, &QPushButton::clicked, this, [this] { GoToPage(1); });
  connect(c.previous_page, &QPushButton::clicked, this, [this] { GoToPage(current_page_ - 1); });
  connect(c.next_page, &QPushButton::clicked, this, [this] { GoToPage(current_page_ + 1); });
  connect(c.last_page, &QPushButton::clicked, this, [this] { GoToPage(page_count_); });
  connect(c.zoom, &QPushButton::clicked, this, &ViewerWindow::ToggleZoom);
  connect(c.jump_go, &QPushButton::clicked, this, &ViewerWindow::GoToEnteredPage);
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

void ViewerWindow::Start() {
  owner_->Begin();
  // Kept here too: a viewer destroyed before the answer comes still knows
  // which files its start made.
  auto prepared = std::make_shared<ViewerStart>();
  prepared_ = prepared;
  Call<bool>(
      [file = request_.file_name, prepared] {
        *prepared = PrepareViewer(file);
        return true;
      },
      [this, prepared](bool) { OnPrepared(*prepared); });
}

void ViewerWindow::OnPrepared(const ViewerStart& start) {
  if (start.failure) {
    cleaned_ = true;  // nothing was left behind
    QPointer<WindowFlow> owner = owner_;
    owner->Show({*start.failure}, [owner] { owner->End(); });
    owner_ = nullptr;
    emit Finished();
    deleteLater();
    return;
  }
  current_file_ = start.file;
  page_count_ = start.page_count;
  previews_ = start.previews;
  bookmarks_ = start.bookmarks;
  setWindowTitle(ViewerCaption(request_.title, request_.keep_caption));
  controls_.print->setVisible(request_.print_allowed);
  if (bookmarks_.empty()) {
    CloseBookmarkGap(controls_);
  } else {
    controls_.contents->show();
  }
  const WindowUnits units(font());
  setMinimumSize(units.Pixels(kWidth, kMinimumHeight));
  StayAboveFrame();
  show();
  layout()->activate();
  opened_ = true;
  wheel_.window = this;
  wheel_.client = controls_.page_area;
  hook_ = WheelHook::Install(wheel_, this);
  target_page_ = 1;
  FlipAndShow();
  emit Started();
}

// A click on the main frame must not bury the viewer: the window system keeps
// it above the frame that holds the window that opened it.
void ViewerWindow::StayAboveFrame() {
  auto* opener = owner_ ? qobject_cast<QWidget*>(owner_->parent()) : nullptr;
  if (opener == nullptr) return;
  QWidget* frame = opener->window();
  frame->winId();
  winId();
  windowHandle()->setTransientParent(frame->windowHandle());
}

void ViewerWindow::RenderPreview(int target, std::function<void(int)> done) {
  target_page_ = target;
  const QByteArray back = BackFile(previews_, front_);
  Call<int>([file = current_file_, target, back] { return RenderPage(file, target, back); },
            [this, target, done = std::move(done)](int result) {
              if (result == NV_OK) {
                done(result);
                return;
              }
              Tell(RenderFailure(target, result), [done, result] { done(result); });
            });
}

void ViewerWindow::GoToPage(int target, std::function<void()> after) {
  if (target < 1 || target > page_count_ || target == current_page_) {
    if (after) after();
    return;
  }
  RenderPreview(target, [this, after = std::move(after)](int result) {
    if (result == NV_OK) FlipAndShow();
    if (after) after();
  });
}

void ViewerWindow::FlipAndShow() {
  front_ = Flipped(front_);
  current_page_ = target_page_;
  last_match_page_ = 0;
  SetZone2({});
  controls_.jump_page->setText(QString::number(current_page_));
  ShowPage();
  UpdateViewerControls();
}

void ViewerWindow::ShowPage() {
  const QString shown = QFile::decodeName(FrontFile(previews_, front_));
  if (zoomed_) {
    controls_.page_image->hide();
    controls_.page_image->clear();
    LayoutPage();
    controls_.zoom_image->show();
    controls_.zoom_picture->setPixmap(QPixmap(shown));
    controls_.zoom_picture->adjustSize();
    SetScrollPosition(kTopScroll);
  } else {
    controls_.zoom_image->hide();
    controls_.zoom_picture->clear();
    controls_.page_image->setPixmap(QPixmap(shown));
    LayoutPage();
    controls_.page_image->show();
  }
  if (wheel_.hooked) {
    wheel_.enabled = true;
    wheel_.delta = 0;
  }
}

void ViewerWindow::LayoutPage() {
  if (current_page_ == 0) return;
  const QRect box = PageBox(controls_.page_area->size());
  if (box.isEmpty()) return;
  if (zoomed_) {
    controls_.zoom_image->setGeometry(box);
  } else {
    const QPixmap picture = controls_.page_image->pixmap();
    controls_.page_image->setGeometry(FitPictureInBox(picture.size(), box));
  }
}

void ViewerWindow::UpdateViewerControls() {
  const ViewerControls& c = controls_;
  c.zoom->setEnabled(current_page_ > 0);
  if (current_page_ > 0) c.zone1->setText(QStringLiteral("Page %1 of %2").arg(current_page_).arg(page_count_));
  c.zoom->setText(zoomed_ ? QStringLiteral("Fit Page") : QStringLiteral("Zoom In"));
  c.zoom->setToolTip(zoomed_ ? QStringLiteral("Fit the whole page in the window")
                             : QStringLiteral("Enlarge the page and enable scrolling"));
  c.first_page->setEnabled(current_page_ >= 2);
  c.previous_page->setEnabled(current_page_ >= 2);
  const bool before_last = current_page_ > 0 && current_page_ < page_count_;
  c.next_page->setEnabled(before_last);
  c.last_page->setEnabled(before_last);
}

void ViewerWindow::ToggleZoom() {
  if (current_page_ <= 0) return;
  zoomed_ = !zoomed_;
  ShowPage();
  UpdateViewerControls();
}

int ViewerWindow::ScrollPosition() const {
  const QScrollBar* bar = controls_.zoom_image->verticalScrollBar();
  return vexbed::ScrollPosition(bar->value(), bar->maximum());
}

void ViewerWindow::SetScrollPosition(int position) {
  QScrollBar* bar = controls_.zoom_image->verticalScrollBar();
  bar->setValue(ScrollValue(position, bar->maximum()));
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
  return true;
}

void ViewerWindow::WheelStep() {
  wheel_.pending = false;
  const int notches = TakeNotches(wheel_.delta);
  if (notches == 0) return;
  const int natural_height = controls_.zoom_picture->pixmap().height();
  const int box_height = PageBox(controls_.page_area->size()).height();
  const WheelAction action = PlanWheelStep(notches, zoomed_, ScrollPosition(), natural_height, box_height);
  switch (action.move) {
    case WheelMove::kNone: break;
    case WheelMove::kPreviousPage: GoToPage(current_page_ - 1); break;
    case WheelMove::kNextPage: GoToPage(current_page_ + 1); break;
    case WheelMove::kPreviousPageAtBottom: {
      const int before = current_page_;
      GoToPage(current_page_ - 1, [this, before] {
        if (current_page_ != before) SetScrollPosition(kBottomScroll);
      });
      break;
    }
    case WheelMove::kScroll: SetScrollPosition(action.position); break;
  }
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // A find ends its wait at once; a call, message or dialog still open:
  // the viewer closes once it is done.
  StopFind();
  if (flow_.Busy()) {
    close_pending_ = true;
    event->ignore();
    return;
  }
  CleanUp();
  event->accept();
}

void ViewerWindow::CleanUp() {
  if (cleaned_) return;
  cleaned_ = true;
  if (hook_ != nullptr) hook_->Uninstall();
  controls_.page_image->clear();
  controls_.zoom_picture->clear();
  hide();
  previews_.Remove();
  if (owner_) owner_->End();
  emit Finished();
}

}  // namespace vexbed
