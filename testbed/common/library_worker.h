// A thread of its own per window for calls into the library, so that a long
// call freezes neither the other windows nor the frame. Results come back on
// the GUI thread, in a slot of the window that asked.
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace vexbed {

class LibraryWorker : public QObject {
  Q_OBJECT

 public:
  explicit LibraryWorker(QObject* parent = nullptr);
  // Waits for a call still running, so that no call outlives its window.
  ~LibraryWorker() override;

  // Waits for a call still running and takes no more; results not yet
  // delivered are dropped. For a window that must know no call is left,
  // such as one deleting the files its calls write.
  void Finish();

  // Runs `work` on the worker thread, then `done` with its result on the
  // thread that owns this object. `done` is dropped if this object is gone by then.
  template <typename Result>
  void Run(std::function<Result()> work, std::function<void(Result)> done) {
    auto result = std::make_shared<Result>();
    Post([work = std::move(work), result] { *result = work(); },
         [done = std::move(done), result] { done(std::move(*result)); });
  }

 private:
  void Post(std::function<void()> work, std::function<void()> done);

  QThread thread_;
  QObject* thread_side_;  // lives on thread_
};

}  // namespace vexbed
