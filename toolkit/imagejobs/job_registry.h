// The process-wide table of image jobs. Its lock is held for the whole of
// every add, finish and abort and for the id step of a begin, so all job
// operations of the process run one at a time; a thread that also needs the
// engine lock takes it second.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "frame/call_frame.h"
#include "imagejobs/image_job.h"
#include "platform/process_lock.h"

namespace nv {

class JobRegistry {
 public:
  static JobRegistry& Instance();

  // Holds the registry lock; Find and Remove need it held.
  [[nodiscard]] std::unique_lock<platform::ProcessLock> Lock();

  // Enters a new job under the next id (taking the lock itself). Ids count
  // from 1 and are never reused; NV_JOB_LIMIT_REACHED once all are handed out.
  ResultCode Register(std::unique_ptr<ImageJob> job, int32_t& id);

  ImageJob* Find(int32_t id);
  void Remove(int32_t id);  // destroys the job

  // Destroys every job still in the table, so no temporary file outlives
  // the process's orderly exit or the library's unload.
  void DestroyAll();

  // At unload: DestroyAll, unless another thread is inside a job call (a
  // process exiting under it: POSIX lets that thread run on, and its call
  // may never end, as an add reading a pipe nobody writes). Then the table
  // is left alone and the temporary files are deleted by name, under a lock
  // that is only ever held for a moment.
  void DestroyAllOrDeleteTheirFiles();

 private:
  JobRegistry() = default;
  void DestroyAllLocked();
  void ListTemporaryFile(const ImageJob& job);
  void UnlistTemporaryFile(const ImageJob& job);

  std::map<int32_t, std::unique_ptr<ImageJob>> jobs_;
  int32_t next_id_ = 1;
  // The temporary files of the jobs in the table, under their own lock.
  std::set<std::string> temporary_files_;
};

}  // namespace nv
