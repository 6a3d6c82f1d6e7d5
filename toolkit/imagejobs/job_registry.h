// The process-wide table of image jobs. Its lock is held for the whole of
// every add, finish and abort and for the id step of a begin, so all job
// operations of the process run one at a time; a thread that also needs the
// engine lock takes it second.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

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

 private:
  JobRegistry() = default;
  std::map<int32_t, std::unique_ptr<ImageJob>> jobs_;
  int32_t next_id_ = 1;
};

}  // namespace nv
