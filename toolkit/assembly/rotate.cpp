// NV_RotatePDFPage and NV_RotatePDFAllPages: a copy of the whole document
// with one page or every page turned by a multiple of 90 degrees.
#include "nolvane.h"

#include <vector>

#include "assembly/new_document.h"
#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"

namespace nv {
namespace {

// RotatePagesCore's page number that means every page.
constexpr int32_t kEveryPage = 0;
constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kMostDegrees = 270;
// The engine's rotation counts quarter turns clockwise, 0 to 3.
constexpr int kQuarterTurnsPerTurn = 4;

bool IsAllowedAngle(int32_t angle) {
  return angle != 0 && angle >= -kMostDegrees && angle <= kMostDegrees &&
         angle % kQuarterTurn == 0;
}

int TurnedRotation(int rotation, int32_t angle) {
  return (rotation + angle / kQuarterTurn + kQuarterTurnsPerTurn) % kQuarterTurnsPerTurn;
}

// The present rotation of one page, 0 to 3; the page is closed again at once.
ResultCode ReadRotation(FPDF_DOCUMENT document, int index, int& rotation) {
  const ScopedPage page(FPDF_LoadPage(document, index));
  if (!page) return NV_DOC_ENGINE_REFUSED;
  rotation = FPDFPage_GetRotation(page.get());
  return rotation >= 0 && rotation < kQuarterTurnsPerTurn ? NV_OK : NV_DOC_ENGINE_REFUSED;
}

ResultCode SetRotation(FPDF_DOCUMENT document, int index, int rotation) {
  const ScopedPage page(FPDF_LoadPage(document, index));
  if (!page) return NV_DOC_ENGINE_REFUSED;
  FPDFPage_SetRotation(page.get(), rotation);
  return FPDFPage_GetRotation(page.get()) == rotation ? NV_OK : NV_DOC_ENGINE_REFUSED;
}

// Every new rotation is worked out before any is set: a page tree may list
// one page dictionary several times, and turning it once per listing would
// turn it again by what an earlier listing already set.
ResultCode TurnPages(FPDF_DOCUMENT document, int32_t first, int32_t last, int32_t angle) {
  std::vector<int> turned;
  for (int32_t index = first; index <= last; ++index) {
    int rotation = 0;
    const ResultCode read = ReadRotation(document, index, rotation);
    if (read != NV_OK) return read;
    turned.push_back(TurnedRotation(rotation, angle));
  }
  for (int32_t index = first; index <= last; ++index) {
    const ResultCode set = SetRotation(document, index, turned[index - first]);
    if (set != NV_OK) return set;
  }
  return NV_OK;
}

ResultCode RotatePagesCore(const char* pdf_path, int32_t page, int32_t angle,
                           const char* out_path) {
  if (!IsAllowedAngle(angle)) return NV_BAD_ARGUMENT;
  const auto source_path = PathArgument(pdf_path);
  const auto target_path = OutputPathArgument(out_path);
  if (!source_path || !target_path) return NV_BAD_ARGUMENT;

  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*source_path);
  if (!document) return NV_DOC_NOT_LOADABLE;
  const int32_t page_count = FPDF_GetPageCount(document.get());
  if (page_count < 1 || page > page_count) return NV_DOC_PAGE_OUT_OF_RANGE;
  const int32_t first = page == kEveryPage ? 0 : page - 1;
  const int32_t last = page == kEveryPage ? page_count - 1 : page - 1;
  const ResultCode turned = TurnPages(document.get(), first, last, angle);
  if (turned != NV_OK) return turned;
  // Only the loaded copy changed so far; the output is made now.
  OutputFile output;
  const ResultCode created = CreateOutputFile(*target_path, output);
  if (created != NV_OK) return created;
  return SaveVerifyCommit(document.get(), page_count, output);
}

// Page 0 would mean every page to the core, so it is refused here.
ResultCode RotatePdfPage(const char* pdf_path, int32_t page, int32_t angle, const char* out_path) {
  if (page < 1) return NV_BAD_ARGUMENT;
  return RotatePagesCore(pdf_path, page, angle, out_path);
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_RotatePDFPage(const char* pdfPath, int32_t page, int32_t angle,
                                    const char* outPath) {
  return nv::CallFrame(NV_DOC_OUTPUT_FAILED).Run([&] {
    return nv::RotatePdfPage(pdfPath, page, angle, outPath);
  });
}

extern "C" int32_t NV_RotatePDFAllPages(const char* pdfPath, int32_t angle, const char* outPath) {
  return nv::CallFrame(NV_DOC_OUTPUT_FAILED).Run([&] {
    return nv::RotatePagesCore(pdfPath, nv::kEveryPage, angle, outPath);
  });
}
