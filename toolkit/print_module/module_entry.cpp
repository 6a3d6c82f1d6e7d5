// The table libnolvane.so calls. No exception leaves a function of the
// table: each answers its failure value instead.
#include <QPrinter>
#include <atomic>
#include <memory>
#include <optional>

#include "dialog_owner.h"
#include "off_gui_thread.h"
#include "print_dialog.h"
#include "print_module/print_module_interface.h"
#include "spool_file.h"

// Serves the core through one table of C functions that share a job object. OpenJob makes the job,
// ShowDialog fills in its settings, measures and sheet, StartDocument needs those settings, and
// WriteDocument and EndDocument need the spool file it opened. RunWork blocks the GUI thread's
// caller while a worker writes the document, so the stop flag, set on one thread and read on the
// other, is atomic.
struct NvPrintJob {
  // Declared first, so the application it may hold goes last.
  std::unique_ptr<nvprint::DialogOwner> owner;
  QPrinter printer{QPrinter::HighResolution};
  NvPrintMeasures measures{};
  NvPrintSheet sheet{};
  std::optional<nvprint::SpoolSettings> settings;
  // Keeps a reference to the settings above, not a copy, so it is declared after them and
  // destroyed before them.
  std::unique_ptr<nvprint::SpoolFile> spool;
  std::atomic<bool> stopped = false;
};

namespace nvprint {
namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kFailed = 0;

// The return type is deduced from the failure value; OpenJob has to name it, since nullptr alone
// would not give a job pointer.
template <class Answer, class Body>
Answer Guarded(Answer failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

int32_t Answer(bool done) { return done ? kDone : kFailed; }

NvPrintJob* OpenJob(intptr_t owner_window) {
  return Guarded<NvPrintJob*>(nullptr, [&]() -> NvPrintJob* {
    // Comes before the job is made, because it may create the QApplication that the job's QPrinter
    // needs.
    auto owner = DialogOwner::For(owner_window);
    if (owner == nullptr) return nullptr;
    auto job = std::make_unique<NvPrintJob>();
    job->owner = std::move(owner);
    return job.release();
  });
}

int32_t ShowDialog(NvPrintJob* job, int32_t page_count, NvPrintChoice* choice) {
  return Guarded(NV_PRINT_DIALOG_FAILED, [&] {
    const int32_t answer = RunPrintDialog(*job->owner, job->printer, page_count, *choice);
    // Read once, after the dialog has set the final margins, so the worker has no need of the
    // QPrinter. Without an accepted dialog the settings stay empty and StartDocument fails.
    if (answer == 0) {
      job->settings = SpoolSettingsOf(job->printer);
      job->measures = MeasuresOf(job->printer);
      job->sheet = SheetOf(job->printer);
    }
    return answer;
  });
}

void Measures(NvPrintJob* job, NvPrintMeasures* measures) { *measures = job->measures; }

void Sheet(NvPrintJob* job, NvPrintSheet* sheet) { *sheet = job->sheet; }

int32_t RunWork(NvPrintJob* job, NvPrintWork work, void* context) {
  return Guarded(NV_PRINT_JOB_FAILED, [&] {
    return RunOffGuiThread(job->owner->Widget(), job->stopped, work, context);
  });
}

int32_t StartDocument(NvPrintJob* job, const char* document_name) {
  return Guarded(kFailed, [&] {
    if (!job->settings) return kFailed;
    job->spool = std::make_unique<SpoolFile>(*job->settings, QString::fromUtf8(document_name));
    return Answer(job->spool->Start());
  });
}

int32_t WriteDocument(NvPrintJob* job, const uint8_t* bytes, uint32_t size) {
  return Guarded(kFailed, [&] {
    return Answer(!job->stopped && job->spool && job->spool->Write(bytes, size));
  });
}

int32_t Cancelled(NvPrintJob* job) { return job->stopped ? 1 : 0; }

int32_t EndDocument(NvPrintJob* job) {
  return Guarded(kFailed, [&] {
    // A stopped job keeps its spool file here; AbortDocument or CloseJob deletes it.
    if (!job->spool || job->stopped) return kFailed;
    const bool queued = job->spool->Submit();
    // Dropped whether or not it was queued, so a second EndDocument answers 0.
    job->spool.reset();
    return Answer(queued);
  });
}

void AbortDocument(NvPrintJob* job) {
  Guarded(0, [&] {
    job->spool.reset();
    return 0;
  });
}

void CloseJob(NvPrintJob* job) {
  Guarded(0, [&] {
    delete job;
    return 0;
  });
}

// The order must match the fields of NvPrintModule. Cancelled and EndDocument have the same
// signature, as do AbortDocument and CloseJob, so the compiler would accept them swapped.
constexpr NvPrintModule kModule{NV_PRINT_MODULE_VERSION,
                                sizeof(NvPrintModule),
                                &OpenJob,
                                &ShowDialog,
                                &Measures,
                                &Sheet,
                                &RunWork,
                                &StartDocument,
                                &WriteDocument,
                                &Cancelled,
                                &EndDocument,
                                &AbortDocument,
                                &CloseJob};

}  // namespace
}  // namespace nvprint

extern "C" __attribute__((visibility("default"))) const NvPrintModule* NvPrintModuleEntry(
    uint32_t wanted_version) {
  return wanted_version == NV_PRINT_MODULE_VERSION ? &nvprint::kModule : nullptr;
}
