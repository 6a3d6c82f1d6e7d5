// NV_RotatePDFPage and NV_RotatePDFAllPages: a copy of the whole document
// with one page or every page turned by a multiple of 90 degrees, written as
// the source followed by an update where one can be sound.
#include "nolvane.h"

#include <optional>
#include <vector>

#include "assembly/new_document.h"
#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"
#include "platform/read_guard.h"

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

bool IsRotation(int rotation) { return rotation >= 0 && rotation < kQuarterTurnsPerTurn; }

// The present rotation of one page, 0 to 3; the page is closed again at once.
ResultCode ReadRotation(FPDF_DOCUMENT document, int index, int& rotation) {
  const ScopedPage page(FPDF_LoadPage(document, index));
  if (!page) return NV_DOC_ENGINE_REFUSED;
  rotation = FPDFPage_GetRotation(page.get());
  return IsRotation(rotation) ? NV_OK : NV_DOC_ENGINE_REFUSED;
}

ResultCode SetAndCheckRotation(FPDF_PAGE page, int rotation) {
  FPDFPage_SetRotation(page, rotation);
  return FPDFPage_GetRotation(page) == rotation ? NV_OK : NV_DOC_ENGINE_REFUSED;
}

// Loads one page once and sets its rotation: the one given, else its
// present one turned by the angle.
ResultCode TurnPage(FPDF_DOCUMENT document, int index, std::optional<int> rotation,
                    int32_t angle) {
  const ScopedPage page(FPDF_LoadPage(document, index));
  if (!page) return NV_DOC_ENGINE_REFUSED;
  const int present = FPDFPage_GetRotation(page.get());
  if (!IsRotation(present)) return NV_DOC_ENGINE_REFUSED;
  return SetAndCheckRotation(page.get(), rotation.value_or(TurnedRotation(present, angle)));
}

bool SameSize(const FS_SIZEF& a, const FS_SIZEF& b) {
  return a.width == b.width && a.height == b.height;
}

// Every page's size, read without loading any page.
bool ReadPageSizes(FPDF_DOCUMENT document, int32_t page_count, std::vector<FS_SIZEF>& sizes) {
  sizes.assign(page_count, FS_SIZEF{});
  for (int32_t index = 0; index < page_count; ++index) {
    if (!FPDF_GetPageSizeByIndexF(document, index, &sizes[index])) return false;
  }
  return true;
}

// Whether a listing whose size matched the turned page's before shares its
// dictionary. The turned page holds a probe rotation, a quarter turn from
// its present one. An oblong page shows it in the size of every listing of
// its dictionary, read without a page load; a square one needs the listing
// loaded and a second probe, since its rotation may match the first by
// chance.
ResultCode SharesDictionary(FPDF_DOCUMENT document, int listing, const FS_SIZEF& size_before,
                            FPDF_PAGE turned, int probe, bool& shared) {
  if (size_before.width != size_before.height) {
    FS_SIZEF now{};
    if (!FPDF_GetPageSizeByIndexF(document, listing, &now)) return NV_DOC_ENGINE_REFUSED;
    shared = !SameSize(now, size_before);
    return NV_OK;
  }
  const ScopedPage other(FPDF_LoadPage(document, listing));
  if (!other) return NV_DOC_ENGINE_REFUSED;
  if (FPDFPage_GetRotation(other.get()) != probe) return NV_OK;
  const int second_probe = TurnedRotation(probe, kQuarterTurn);
  FPDFPage_SetRotation(turned, second_probe);
  shared = FPDFPage_GetRotation(other.get()) == second_probe;
  FPDFPage_SetRotation(turned, probe);
  return NV_OK;
}

// Finds whether another listing of the page tree names the turned page's
// dictionary: only listings of the same size before can.
ResultCode FindOtherListing(FPDF_DOCUMENT document, const std::vector<FS_SIZEF>& sizes, int index,
                            FPDF_PAGE turned, int present, bool& found) {
  const int probe = TurnedRotation(present, kQuarterTurn);
  FPDFPage_SetRotation(turned, probe);
  for (int listing = 0; listing < static_cast<int>(sizes.size()) && !found; ++listing) {
    if (listing == index || !SameSize(sizes[listing], sizes[index])) continue;
    const ResultCode checked =
        SharesDictionary(document, listing, sizes[listing], turned, probe, found);
    if (checked != NV_OK) return checked;
  }
  return NV_OK;
}

// Replaces the listing at index by a copy of its page with a dictionary of
// its own, then turns that copy. The copy is made after the listing, so
// that the source page keeps its index while it is copied.
ResultCode TurnInOwnDictionary(FPDF_DOCUMENT document, int32_t page_count, int index,
                               int rotation) {
  const int listing[] = {index};
  if (!FPDF_ImportPagesByIndex(document, document, listing, 1, index + 1)) {
    return NV_DOC_ENGINE_REFUSED;
  }
  FPDFPage_Delete(document, index);
  if (FPDF_GetPageCount(document) != page_count) return NV_DOC_ENGINE_REFUSED;
  const ScopedPage copy(FPDF_LoadPage(document, index));
  if (!copy) return NV_DOC_ENGINE_REFUSED;
  return SetAndCheckRotation(copy.get(), rotation);
}

// How one listing of the page tree is turned. A page tree may list one page
// dictionary several times, and turning it once per listing would turn it
// again by what an earlier listing already set. Where a quarter turn of an
// oblong page is asked, that shows without loading the page: its size, read
// without parsing its content, has swapped once an earlier listing turned it.
// Every other listing has its rotation read before any is set, at the price
// of a second load.
struct ListingTurn {
  std::optional<FS_SIZEF> size_before;  // set where the turn shows in the size
  std::optional<int> rotation;          // set where it does not
};

ResultCode PlanListing(FPDF_DOCUMENT document, int index, int32_t angle, ListingTurn& plan) {
  FS_SIZEF size{};
  const bool quarter_turn = angle % (2 * kQuarterTurn) != 0;
  if (quarter_turn && FPDF_GetPageSizeByIndexF(document, index, &size) &&
      size.width != size.height) {
    plan.size_before = size;
    return NV_OK;
  }
  int rotation = 0;
  const ResultCode read = ReadRotation(document, index, rotation);
  if (read == NV_OK) plan.rotation = TurnedRotation(rotation, angle);
  return read;
}

ResultCode TurnListing(FPDF_DOCUMENT document, int index, int32_t angle,
                       const ListingTurn& plan) {
  if (plan.size_before) {
    FS_SIZEF now{};
    if (!FPDF_GetPageSizeByIndexF(document, index, &now)) return NV_DOC_ENGINE_REFUSED;
    if (!SameSize(now, *plan.size_before)) return NV_OK;  // turned through an earlier listing
  }
  return TurnPage(document, index, plan.rotation, angle);
}

ResultCode TurnEveryPage(FPDF_DOCUMENT document, int32_t page_count, int32_t angle) {
  std::vector<ListingTurn> plans(page_count);
  for (int32_t index = 0; index < page_count; ++index) {
    const ResultCode planned = PlanListing(document, index, angle, plans[index]);
    if (planned != NV_OK) return planned;
  }
  for (int32_t index = 0; index < page_count; ++index) {
    const ResultCode turned = TurnListing(document, index, angle, plans[index]);
    if (turned != NV_OK) return turned;
  }
  return NV_OK;
}

// One page turned alone. Its dictionary may be listed elsewhere in the page
// tree too; those listings must keep their rotation, so the turned listing
// then gets a dictionary of its own, as an imported page would.
ResultCode TurnOnePage(FPDF_DOCUMENT document, int32_t page_count, int index, int32_t angle) {
  std::vector<FS_SIZEF> sizes;
  if (!ReadPageSizes(document, page_count, sizes)) return NV_DOC_ENGINE_REFUSED;
  ScopedPage page(FPDF_LoadPage(document, index));
  if (!page) return NV_DOC_ENGINE_REFUSED;
  const int present = FPDFPage_GetRotation(page.get());
  if (!IsRotation(present)) return NV_DOC_ENGINE_REFUSED;
  bool listed_elsewhere = false;
  const ResultCode probed =
      FindOtherListing(document, sizes, index, page.get(), present, listed_elsewhere);
  if (probed != NV_OK) return probed;
  const int wanted = TurnedRotation(present, angle);
  if (!listed_elsewhere) return SetAndCheckRotation(page.get(), wanted);
  // The shared dictionary keeps its rotation for the other listings.
  FPDFPage_SetRotation(page.get(), present);
  page.reset();
  return TurnInOwnDictionary(document, page_count, index, wanted);
}

ResultCode RotatePagesCore(const char* pdf_path, int32_t page, int32_t angle,
                           const char* out_path) {
  if (!IsAllowedAngle(angle)) return NV_BAD_ARGUMENT;
  const auto source_path = PathArgument(pdf_path);
  const auto target_path = OutputPathArgument(out_path);
  if (!source_path || !target_path) return NV_BAD_ARGUMENT;

  // The copy begins with the source's bytes as they were loaded: held open
  // from before the load, the source cannot change meanwhile where the
  // system can deny writers, and its size tells where the update begins.
  const platform::ReadGuard source(*source_path);
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*source_path);
  if (!document) return NV_DOC_NOT_LOADABLE;
  const int32_t page_count = FPDF_GetPageCount(document.get());
  if (page_count < 1 || page > page_count) return NV_DOC_PAGE_OUT_OF_RANGE;
  const ResultCode turned = page == kEveryPage
                                ? TurnEveryPage(document.get(), page_count, angle)
                                : TurnOnePage(document.get(), page_count, page - 1, angle);
  if (turned != NV_OK) return turned;
  // Only the loaded copy changed so far; the output is made now.
  OutputFile output;
  const ResultCode created = CreateOutputFile(*target_path, output);
  if (created != NV_OK) return created;
  // Only the changed page dictionaries need writing: the copy is the source
  // with an update appended, where one can be made sound.
  if (source) {
    const auto updated = SaveUpdateVerifyCommit(document.get(), source.size(), page_count, output);
    if (updated) return *updated;
  }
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
