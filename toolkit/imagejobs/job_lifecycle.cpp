// NV_BeginImagePDF, NV_FinishImagePDF and NV_AbortImagePDF: a job is begun
// for an output path, finished (tail, sync, check, rename) or thrown away.
#include <cstdio>

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/test_hooks.h"
#include "frame/text_arguments.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/job_registry.h"
#include "imagejobs/verify_image_pdf.h"
#include "nolvane.h"
#include "platform/files.h"
#include "platform/rename.h"

namespace nv {
namespace {

// The temporary file and header are made outside the registry lock; only
// the id step takes it. A failure destroys the job, which deletes the file.
// The file lives between calls, so it is one the system removes with its
// stream: a process that ends with the job unfinished, however it ends,
// leaves none behind.
ResultCode BeginImagePdf(const char* out_path, int32_t& job_id) {
  const auto path = OutputPathArgument(out_path);
  if (!path) return NV_BAD_ARGUMENT;
  auto job = std::make_unique<ImageJob>();
  const ResultCode created = CreateTempSibling(*path, job->output, NV_JOB_WRITE_FAILED,
                                               TempRemoval::kAlsoWithItsStream);
  if (created != NV_OK) return created;
  if (!WriteFileHeader(*job)) return NV_JOB_WRITE_FAILED;
  return JobRegistry::Instance().Register(std::move(job), job_id);
}

// The file is checked and committed through its open stream, so that it
// stays the system's to remove until the moment it is renamed. Its data
// were flushed and forced to disk before the check; a close that still
// fails after the commit takes the new file away again, since a failed
// close is never answered with an output.
ResultCode CheckAndCommitOpenFile(ImageJob& job) {
  if (!VerifyImagePdfThroughStream(job)) return NV_JOB_VERIFY_FAILED;
  const CommitResult committed = platform::CommitOpenFile(
      job.output.stream.get(), job.output.temp.path(), job.output.target.full);
  if (committed != CommitResult::kDone) return NV_JOB_OUTPUT_EXISTS;
  job.output.temp.Committed();
  if (std::fclose(job.output.stream.release()) != 0) {
    platform::DeleteFileIfPresent(job.output.target.full);
    return NV_JOB_WRITE_FAILED;
  }
  platform::SyncParentFolder(job.output.target.full);
  return NV_OK;
}

// A file too long for PDFium's reader interface (Windows, past 4 GiB) is
// kept, closed and read back by its name, then renamed.
ResultCode CheckAndCommitClosedFile(ImageJob& job) {
  if (!platform::KeepWhenClosed(job.output.stream.get()) ||
      !SyncAndClose(job.output.stream.release())) {
    return NV_JOB_WRITE_FAILED;
  }
  if (!VerifyImagePdf(job)) return NV_JOB_VERIFY_FAILED;
  if (CommitRename(job.output.temp.path(), job.output.target.full) != CommitResult::kDone) {
    return NV_JOB_OUTPUT_EXISTS;
  }
  job.output.temp.Committed();
  return NV_OK;
}

// Everything after the tail is written into the file; the job stays in the
// table, closed, after any failure, for the caller's abort.
ResultCode CompleteAndPublish(ImageJob& job) {
  if (job.pages.empty()) return NV_JOB_NO_PAGES;
  if (!WriteDocumentTail(job)) return NV_JOB_WRITE_FAILED;
  if (!platform::FlushToDisk(job.output.stream.get())) {
    job.output.stream.reset();
    return NV_JOB_WRITE_FAILED;
  }
  hooks::Run(hooks::Point::kBeforeVerify);
  return FitsReaderInterface(job.bytes_written) ? CheckAndCommitOpenFile(job)
                                                : CheckAndCommitClosedFile(job);
}

ResultCode FinishImagePdf(int32_t job_id) {
  JobRegistry& registry = JobRegistry::Instance();
  const auto lock = registry.Lock();
  ImageJob* job = registry.Find(job_id);
  if (job == nullptr || job->closed) return NV_JOB_UNKNOWN;
  job->closed = true;
  const ResultCode result = CompleteAndPublish(*job);
  if (result == NV_OK) registry.Remove(job_id);
  return result;
}

ResultCode AbortImagePdf(int32_t job_id) {
  JobRegistry& registry = JobRegistry::Instance();
  const auto lock = registry.Lock();
  ImageJob* job = registry.Find(job_id);
  if (job == nullptr) return NV_OK;
  job->closed = true;
  job->output.stream.reset();
  if (job->output.temp.created()) {
    if (!platform::DeleteFileIfPresent(job->output.temp.path())) {
      return NV_JOB_WRITE_FAILED;  // a later abort tries again
    }
    job->output.temp.Committed();  // the file is gone; nothing left to delete
  }
  registry.Remove(job_id);
  return NV_OK;
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_BeginImagePDF(const char* outPath, int32_t* jobId) {
  return nv::CallFrame(NV_JOB_WRITE_FAILED).Writes(jobId).Run([&] {
    return nv::BeginImagePdf(outPath, *jobId);
  });
}

extern "C" int32_t NV_FinishImagePDF(int32_t jobId) {
  return nv::CallFrame(NV_JOB_WRITE_FAILED).Run([&] {
    return nv::FinishImagePdf(jobId);
  });
}

extern "C" int32_t NV_AbortImagePDF(int32_t jobId) {
  return nv::CallFrame(NV_JOB_WRITE_FAILED).Run([&] {
    return nv::AbortImagePdf(jobId);
  });
}
