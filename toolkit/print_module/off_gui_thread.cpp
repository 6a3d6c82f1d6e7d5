#include "off_gui_thread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace nvprint {

int32_t RunOffGuiThread(NvPrintWork work, void* context) {
  QEventLoop loop;
  int32_t result = 0;
  // The quit is queued, so it also ends a loop that starts after the work.
  std::thread worker([&] {
    result = work(context);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  return result;
}

}  // namespace nvprint
