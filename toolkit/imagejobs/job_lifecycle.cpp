// NV_BeginImagePDF, NV_FinishImagePDF and NV_AbortImagePDF: a job is begun
// for an output path, finished (tail, sync, check, rename) or thrown away.
#include "frame/call_frame.h"
#include "frame/test_hooks.h"
#include "frame/text_arguments.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/job_registry.h"
#include "imagejobs/job_result_codes.h"
#include "imagejobs/verify_image_pdf.h"
#include "nolvane.h"
#include "platform/files.h"

namespace nv {
namespace {

// The temporary file and header are made outside the registry lock; only
// the id step takes it. A failure destroys the job, which deletes the file.
ResultCode BeginImagePdf(const char* out_path, int32_t& job_id) {
  const auto path = OutputPathArgument(out_path);
  if (!path) return kBadArgument;
  auto job = std::make_unique<ImageJob>();
  const ResultCode created = CreateTempSibling(*path, job->output);
  if (created != kOk) return created;
  if (!WriteFileHeader(*job)) return jobs::kWriteFailed;
  return JobRegistry::Instance().Register(std::move(job), job_id);
}

// Everything after the tail is written into the file; the job stays in the
// table, closed, after any failure, for the caller's abort.
ResultCode CompleteAndPublish(ImageJob& job) {
  if (job.pages.empty()) return jobs::kNoPages;
  if (!WriteDocumentTail(job)) return jobs::kWriteFailed;
  if (!SyncAndClose(job.output.stream.Release())) return jobs::kWriteFailed;
  hooks::Run(hooks::Point::kBeforeVerify);
  if (!VerifyImagePdf(job)) return jobs::kVerifyFailed;
  if (CommitRename(job.output.temp.path(), job.output.target.full) != CommitResult::kDone) {
    return jobs::kOutputExists;
  }
  job.output.temp.Committed();
  return kOk;
}

ResultCode FinishImagePdf(int32_t job_id) {
  JobRegistry& registry = JobRegistry::Instance();
  const auto lock = registry.Lock();
  ImageJob* job = registry.Find(job_id);
  if (job == nullptr || job->closed) return jobs::kNoSuchJob;
  job->closed = true;
  const ResultCode result = CompleteAndPublish(*job);
  if (result == kOk) registry.Remove(job_id);
  return result;
}

ResultCode AbortImagePdf(int32_t job_id) {
  JobRegistry& registry = JobRegistry::Instance();
  const auto lock = registry.Lock();
  ImageJob* job = registry.Find(job_id);
  if (job == nullptr) return kOk;
  job->closed = true;
  if (FILE* stream = job->output.stream.Release()) std::fclose(stream);
  if (job->output.temp.created()) {
    if (!platform::DeleteFileIfPresent(job->output.temp.path())) {
      return jobs::kWriteFailed;  // a later abort tries again
    }
    job->output.temp.Committed();  // the file is gone; nothing left to delete
  }
  registry.Remove(job_id);
  return kOk;
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_BeginImagePDF(const char* outPath, int32_t* jobId) {
  return nv::CallFrame(nv::internal_failure::kListingsAndJobs).Writes(jobId).Run([&] {
    return nv::BeginImagePdf(outPath, *jobId);
  });
}

extern "C" int32_t NV_FinishImagePDF(int32_t jobId) {
  return nv::CallFrame(nv::internal_failure::kListingsAndJobs).Run([&] {
    return nv::FinishImagePdf(jobId);
  });
}

extern "C" int32_t NV_AbortImagePDF(int32_t jobId) {
  return nv::CallFrame(nv::internal_failure::kListingsAndJobs).Run([&] {
    return nv::AbortImagePdf(jobId);
  });
}
