// SIGTERM and SIGINT stop the program cleanly instead of killing it on the
// spot: the viewers and then the other windows close, the event loop ends,
// and the program then destroys every window left, so that open viewers
// delete their preview files.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vexbed {

class StopSignals : public QObject {
 public:
  // Catches both signals for the object's life.
  StopSignals();
  ~StopSignals() override;

  // The signal that stopped the event loop; 0 when none came.
  int Received() const { return received_; }

 private:
  void OnSignal();

  QSocketNotifier* notifier_ = nullptr;
  int received_ = 0;
};

// Deletes the top-level windows that have no owner, such as viewers.
void DestroyRemainingWindows();

}  // namespace vexbed
