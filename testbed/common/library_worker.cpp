#include "common/library_worker.h"

namespace vexbed {

LibraryWorker::LibraryWorker(QObject* parent) : QObject(parent), thread_side_(new QObject) {
  thread_side_->moveToThread(&thread_);
  thread_.setObjectName(QStringLiteral("vexbed library worker"));
  thread_.start();
}

LibraryWorker::~LibraryWorker() {
  Finish();
  delete thread_side_;  // its thread has ended, so it can go from here
}

void LibraryWorker::Finish() {
  thread_.quit();
  thread_.wait();
}

void LibraryWorker::Post(std::function<void()> work, std::function<void()> done) {
  // The destructor waits for this thread, so `this` outlives the work; a
  // `done` still queued when it goes is discarded with its other events.
  QMetaObject::invokeMethod(
      thread_side_,
      [this, work = std::move(work), done = std::move(done)] {
        work();
        QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace vexbed
