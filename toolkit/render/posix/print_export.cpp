// NV_PrintPDF: the checks, the guard on the file, its page count and the
// making of the job's PDF run in the core; the dialog, the spool file and the
// spooler belong to the print module, which the job below drives through its
// table.
#include "nolvane.h"

#include <cstdint>
#include <string>

#include "frame/call_frame.h"
#include "render/posix/print_module_loader.h"
#include "render/print_pages.h"
#include "render/print_request.h"
#include "render/posix/sheet_document.h"

namespace nv::print {
namespace {

// One call's job in the module, closed on every way out; it is also the
// surface the pages are printed on.
class ModuleJob final : public SheetDocument {
 public:
  ModuleJob(const NvPrintModule& module, intptr_t owner_window)
      : module_(module), job_(module.open_job(owner_window)) {}
  ~ModuleJob() override {
    if (job_ != nullptr) module_.close_job(job_);
  }
  ModuleJob(const ModuleJob&) = delete;
  ModuleJob& operator=(const ModuleJob&) = delete;

  explicit operator bool() const { return job_ != nullptr; }

  ResultCode ShowDialog(int page_count, NvPrintChoice& choice) {
    return module_.show_dialog(job_, page_count, &choice);
  }

  // Runs the job's work where the module wants it (off the GUI thread);
  // nothing thrown there leaves the work.
  template <class Work>
  ResultCode Run(Work& work) {
    return module_.run_work(job_, &Trampoline<Work>, &work);
  }

  NvPrintMeasures Measures() override {
    NvPrintMeasures measures{};
    module_.measures(job_, &measures);
    return measures;
  }
  NvPrintSheet Sheet() override {
    NvPrintSheet sheet{};
    module_.sheet(job_, &sheet);
    return sheet;
  }
  bool StartDocument(const std::string& name) override {
    return module_.start_document(job_, name.c_str()) != 0;
  }
  bool WriteBytes(const uint8_t* bytes, size_t size) override {
    // PDFium hands over blocks of unsigned long; each fits 32 bits.
    return size <= UINT32_MAX &&
           module_.write_document(job_, bytes, static_cast<uint32_t>(size)) != 0;
  }
  bool Cancelled() override { return module_.cancelled(job_) != 0; }
  bool EndDocument() override { return module_.end_document(job_) != 0; }
  void AbortDocument() override { module_.abort_document(job_); }

 private:
  template <class Work>
  static int32_t Trampoline(void* work) {
    try {
      return (*static_cast<Work*>(work))();
    } catch (...) {
      return NV_PRINT_JOB_FAILED;
    }
  }

  const NvPrintModule& module_;
  NvPrintJob* job_;
};

ResultCode PrintPdf(const char* pdf_path, intptr_t owner_window) {
  // The argument checks that need no window system come before the module
  // (and Qt) is loaded, so a missing module never hides a bad argument.
  if (owner_window == 0) return NV_BAD_ARGUMENT;
  const auto request = CheckPrintPath(pdf_path);
  if (!request) return NV_BAD_ARGUMENT;

  const NvPrintModule* module = LoadedPrintModule();
  if (module == nullptr) return NV_PRINT_DIALOG_FAILED;
  ModuleJob job(*module, owner_window);  // refuses an owner that is no window
  if (!job) return NV_BAD_ARGUMENT;

  const PrintSource source(request->full_path);
  if (!source) return NV_PRINT_NOT_LOADABLE;
  const int page_count = CountPages(source);
  if (page_count < 1) return NV_PRINT_NOT_LOADABLE;

  NvPrintChoice choice{};
  const ResultCode answered = job.ShowDialog(page_count, choice);
  if (answered != NV_PRINT_DONE) return answered;
  const auto ranges = ChosenRanges(choice, page_count);
  if (!ranges) return NV_PRINT_BAD_RANGES;
  auto print = [&] { return PrintPages(job, source, request->document_name, *ranges); };
  return job.Run(print);
}

}  // namespace
}  // namespace nv::print

extern "C" int32_t NV_PrintPDF(const char* pdfPath, intptr_t ownerWindow) {
  return nv::CallFrame(NV_PRINT_JOB_FAILED).Run([&] {
    return nv::print::PrintPdf(pdfPath, ownerWindow);
  });
}
