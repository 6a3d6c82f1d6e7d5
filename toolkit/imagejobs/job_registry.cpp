#include "imagejobs/job_registry.h"

#include <limits>

#include "frame/call_frame.h"
#include "platform/files.h"
#include "platform/library_unload.h"

namespace nv {
namespace {

// Constant-initialised and never destroyed, like the engine lock, so a
// thread still running at exit never meets a destroyed lock.
constinit platform::ProcessLock registry_lock;
// Held only to list or unlist a file name, never across any other work.
constinit platform::ProcessLock temporary_files_lock;

}  // namespace

// The jobs go, but the table itself stays valid and empty for any call that
// still arrives.
void OnLibraryUnload() { JobRegistry::Instance().DestroyAllOrDeleteTheirFiles(); }

JobRegistry& JobRegistry::Instance() {
  static JobRegistry* const registry = [] {
    platform::ArmLibraryUnload();
    return new JobRegistry;
  }();
  return *registry;
}

std::unique_lock<platform::ProcessLock> JobRegistry::Lock() {
  return std::unique_lock(registry_lock);
}

ResultCode JobRegistry::Register(std::unique_ptr<ImageJob> job, int32_t& id) {
  const auto lock = Lock();
  if (next_id_ < 1) return NV_JOB_LIMIT_REACHED;
  id = next_id_;
  next_id_ = id == std::numeric_limits<int32_t>::max() ? -1 : id + 1;
  ListTemporaryFile(*job);
  jobs_.emplace(id, std::move(job));
  return NV_OK;
}

ImageJob* JobRegistry::Find(int32_t id) {
  const auto found = jobs_.find(id);
  return found == jobs_.end() ? nullptr : found->second.get();
}

void JobRegistry::Remove(int32_t id) {
  const auto found = jobs_.find(id);
  if (found == jobs_.end()) return;
  UnlistTemporaryFile(*found->second);
  jobs_.erase(found);
}

void JobRegistry::DestroyAll() {
  const auto lock = Lock();
  DestroyAllLocked();
}

void JobRegistry::DestroyAllOrDeleteTheirFiles() {
  std::unique_lock lock(registry_lock, std::try_to_lock);
  if (lock.owns_lock()) {
    DestroyAllLocked();
    return;
  }
  const std::lock_guard files(temporary_files_lock);
  for (const std::string& path : temporary_files_) platform::DeleteFileIfPresent(path);
}

void JobRegistry::DestroyAllLocked() {
  {
    const std::lock_guard files(temporary_files_lock);
    temporary_files_.clear();
  }
  jobs_.clear();
}

void JobRegistry::ListTemporaryFile(const ImageJob& job) {
  const std::lock_guard files(temporary_files_lock);
  temporary_files_.insert(job.output.temp.path());
}

void JobRegistry::UnlistTemporaryFile(const ImageJob& job) {
  const std::lock_guard files(temporary_files_lock);
  temporary_files_.erase(job.output.temp.path());
}

}  // namespace nv
