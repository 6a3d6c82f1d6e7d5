#include "common/library_worker.h"

#include <atomic>
#include <mutex>

namespace vexbed {

// What the worker thread shares with the worker: where answers go (nowhere
// once the worker is gone) and how many calls have ended.
struct LibraryWorker::Shared {
  std::mutex mutex;
  LibraryWorker* answers_to = nullptr;
  std::atomic<std::uint64_t> ended{0};
};

LibraryWorker::LibraryWorker(QObject* parent)
    : QObject(parent), thread_(new QThread), thread_side_(new QObject), shared_(std::make_shared<Shared>()) {
  shared_->answers_to = this;
  thread_side_->moveToThread(thread_);
  thread_->setObjectName(QStringLiteral("vexbed library worker"));
  thread_->start();
}

LibraryWorker::~LibraryWorker() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->answers_to = nullptr;
  }
  if (OnlyLeftCallRuns()) {
    LetThreadEndAlone();
    return;
  }
  Finish();
  delete thread_side_;  // its thread has ended, so it can go from here
  delete thread_;
}

void LibraryWorker::Finish() {
  if (OnlyLeftCallRuns()) return;
  thread_->quit();
  thread_->wait();
}

bool LibraryWorker::OnlyLeftCallRuns() const {
  return left_call_ != 0 && left_call_ == posted_ && shared_->ended.load() + 1 == posted_;
}

void LibraryWorker::LetThreadEndAlone() {
  QThread* thread = thread_;
  QObject* side = thread_side_;
  // Queued to this thread, which owns both; at exit the process ends first.
  connect(thread, &QThread::finished, thread, [thread, side] {
    delete side;
    thread->deleteLater();
  });
  thread->quit();
}

void LibraryWorker::Post(std::function<void()> work, std::function<void()> done) {
  ++posted_;
  // The answer goes back only while this worker is there; the lock keeps it
  // from going while the answer is posted.
  QMetaObject::invokeMethod(
      thread_side_,
      [shared = shared_, work = std::move(work), done = std::move(done)] {
        work();
        const std::lock_guard lock(shared->mutex);
        ++shared->ended;
        if (shared->answers_to != nullptr) QMetaObject::invokeMethod(shared->answers_to, done, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace vexbed
