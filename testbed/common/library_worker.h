// A thread of its own per window for calls into the library, so that a long
// call freezes neither the other windows nor the frame. Results come back on
// the GUI thread, in a slot of the window that asked.
#pragma once

#include <QObject>
#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>

namespace vexbed {

class LibraryWorker : public QObject {
  Q_OBJECT

 public:
  explicit LibraryWorker(QObject* parent = nullptr);
  // Waits for a call still running, so that no call outlives its window,
  // unless that call was left to run on (LeaveRunningCall).
  ~LibraryWorker() override;

  // Waits for a call still running and takes no more; results not yet
  // delivered are dropped. For a window that must know no call is left,
  // such as one deleting the files its calls write.
  void Finish();

  // The call posted last has its answer dropped and writes nothing that a
  // window must wait for, such as a stopped find: while it is the only one
  // left, Finish and the destructor do not wait for it, and the thread ends
  // with the call on its own (or with the process).
  void LeaveRunningCall() { left_call_ = posted_; }

  // Runs `work` on the worker thread, then `done` with its result on the
  // thread that owns this object. `done` is dropped if this object is gone by then.
  template <typename Result>
  void Run(std::function<Result()> work, std::function<void(Result)> done) {
    auto result = std::make_shared<Result>();
    Post([work = std::move(work), result] { *result = work(); },
         [done = std::move(done), result] { done(std::move(*result)); });
  }

 private:
  struct Shared;

  void Post(std::function<void()> work, std::function<void()> done);
  bool OnlyLeftCallRuns() const;
  void LetThreadEndAlone();

  QThread* thread_;
  QObject* thread_side_;  // lives on thread_
  std::shared_ptr<Shared> shared_;
  std::uint64_t posted_ = 0;
  std::uint64_t left_call_ = 0;  // 0: none
};

}  // namespace vexbed
