// The way a window of the test bed runs a button: the window is disabled
// with a busy cursor while the library works on its worker thread and while
// each resulting message is open, and accepts input again only afterwards.
// Other windows go on working meanwhile. No nested event loop is involved:
// every step goes on in a slot. Afterwards the keyboard focus is back on
// the control that had it and its window is the active one again, unless
// the user has gone on in another window meanwhile. A window manager
// activates some other window whenever a box closes; such moves of the
// focus are not the user's and are undone.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "common/library_worker.h"
#include "common/message_sink.h"

class QWidget;

namespace vexbed {

class WindowFlow : public QObject {
  Q_OBJECT

 public:
  explicit WindowFlow(QWidget* window);

  // Runs `work` on the worker thread and shows the messages it returns in
  // order, each after the previous one was answered; `after` runs last, on
  // the GUI thread.
  void Run(std::function<Messages()> work, std::function<void()> after = {});
  void Show(Messages messages, std::function<void()> after = {});

  // Keeps the window disabled from Begin to the matching End, for work that
  // spans more than one step (a dialog or another window it opened).
  void Begin();
  void End();
  bool Busy() const { return depth_ > 0; }

  LibraryWorker& Worker() { return worker_; }

 signals:
  // The window accepts input again.
  void Idle();

 private:
  void ShowFrom(std::shared_ptr<Messages> messages, std::size_t index,
                std::function<void()> after);

  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether `widget` lies in the window or in a window shown while it was
  // busy (its messages, its dialogs, the viewer it opened).
  bool InWindow(const QWidget* widget) const;
  // The window and its control come forward again, now and once more when
  // the window manager has activated the top-level window.
  void GiveFocusBack();
  void ActivateWindow();
  // `from` or the first control after it in the tab chain that can take
  // the focus; null when none can.
  QWidget* FirstTakingFocus(QWidget* from) const;

  QWidget* window_;
  QPointer<QWidget> focus_;  // the control that had the focus at Begin
  bool user_left_ = false;   // the user put the focus elsewhere while busy
  std::vector<QPointer<QWidget>> opened_;  // windows shown while busy
  bool awaiting_activation_ = false;
  LibraryWorker worker_;
  int depth_ = 0;
};

}  // namespace vexbed
