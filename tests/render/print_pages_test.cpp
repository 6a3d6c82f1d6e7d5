/*
 * Drives PrintPages with real PDFs and a recording device in place of a printer, and checks which
 * pages arrive, in what order, and how a job ends. The device is handed over with its failures and
 * stop point already set, and its records are read after PrintPages returns. Page widths carry the
 * page numbers, so the recorded placements are enough to tell the pages apart. The engine lock is
 * probed from inside the device to check when the engine session ends. The last tests cover
 * opening a source and validating the user's page ranges without a device.
 */
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "frame/call_frame.h"
#include "render/print_pages.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nv::print::PrintPages;
using nvtest::PdfBuilder;
using nvtest::TempFolder;

// On a 1000 x 1000 area at 100 dpi, page N of these is 100 * N points wide
// and 1000 high, and prints 100 * N pixels wide: its width tells its number.
constexpr NvPrintMeasures kSquareArea{1000, 1000, 100, 100};

// Pages count from 1, so the default of 0 for the unloadable page matches none and every page
// loads.
std::string PagesTellingTheirNumber(int count, int unloadable = 0) {
  PdfBuilder builder;
  for (int page = 1; page <= count; ++page)
    builder.AddPage({.width = 100.0 * page, .height = 1000, .loadable = page != unloadable});
  return builder.Bytes();
}

// StartPage adds an entry and DrawPage fills in its placement, so an entry may stand for a page
// that was started but not drawn.
struct PrintedPage {
  nv::print::PagePlacement placement;
};

// Records what reaches it; any step can be told to fail, and the user can
// stop the job after a number of pages.
class RecordingDevice : public nv::print::PrintSurface {
 public:
  NvPrintMeasures measures = kSquareArea;
  bool fail_start_document = false;
  int fail_start_page = 0;  // 1-based page that fails to start
  bool fail_end_document = false;
  int stop_after_pages = -1;  // the user stops once this many pages are drawn

  std::string document_name;
  std::vector<PrintedPage> pages;
  int pages_drawn = 0;
  bool ended = false;
  bool aborted = false;
  bool lock_free_at_abort = false;
  bool lock_held_at_end_of_pages = false;

  // Works only with kSquareArea, where a width of 300 pixels gives 300 / 100 = 3. Other measures
  // would scale the pages and the numbers would be wrong.
  std::vector<int> PageNumbers() const {
    std::vector<int> numbers;
    for (const PrintedPage& page : pages) numbers.push_back(page.placement.width / 100);
    return numbers;
  }

  NvPrintMeasures Measures() override { return measures; }
  bool StartDocument(const std::string& name) override {
    document_name = name;
    return !fail_start_document;
  }
  bool StartPage() override {
    // The entry is added before the result is decided, so a page that fails to start is counted
    // too. The size is then at least 1, and a fail_start_page of 0 never matches.
    pages.emplace_back();
    return static_cast<int>(pages.size()) != fail_start_page;
  }
  bool DrawPage(const nv::print::SourcePage& page, const nv::print::PagePlacement& placement) override {
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_NE(page.document, nullptr);
    EXPECT_NE(page.page, nullptr);
    // Relies on StartPage having been called first; back() on an empty vector is undefined.
    pages.back().placement = placement;
    ++pages_drawn;
    return true;
  }
  bool EndPage() override { return true; }
  bool EndPages(bool) override {
    lock_held_at_end_of_pages = !nv::EngineLock().try_lock();
    if (!lock_held_at_end_of_pages) nv::EngineLock().unlock();
    return true;
  }
  bool EndDocument() override {
    // A stop by the user counts as a refusal here as well, so ended is true only for a job handed
    // on in full.
    ended = !fail_end_document && !Cancelled();
    return ended;
  }
  void AbortDocument() override {
    aborted = true;
    lock_free_at_abort = nv::EngineLock().try_lock();
    // A lock gained by the probe is given back, otherwise the next engine session would wait for
    // it forever.
    if (lock_free_at_abort) nv::EngineLock().unlock();
  }
  // A negative limit means the user never stops, and 0 means a stop before the first page.
  // pages_drawn only grows, so once this answers true it stays true.
  bool Cancelled() override { return stop_after_pages >= 0 && pages_drawn >= stop_after_pages; }
};

class PrintPagesTest : public ::testing::Test {
 protected:
  // Always writes to the same name, so a second call in one test overwrites the earlier job file.
  std::string Write(const std::string& bytes) {
    const std::string path = folder_.File("job.pdf");
    nvtest::WriteFile(path, bytes);
    return path;
  }
  TempFolder folder_;
};

TEST_F(PrintPagesTest, RangesPrintInTheOrderGivenAndRepeat) {
  const nv::print::PrintSource source(Write(PagesTellingTheirNumber(3)));
  RecordingDevice device;
  // Expands to 3, then 1 and 2, then 2 again: ranges are neither sorted nor merged, and page 2
  // prints twice.
  const NvPrintRange ranges[] = {{3, 3}, {1, 2}, {2, 2}};
  EXPECT_EQ(PrintPages(device, source, "job.pdf", ranges), NV_PRINT_DONE);
  EXPECT_EQ(device.PageNumbers(), (std::vector<int>{3, 1, 2, 2}));
  EXPECT_EQ(device.document_name, "job.pdf");
  EXPECT_TRUE(device.ended);
  EXPECT_FALSE(device.aborted);
  EXPECT_TRUE(device.lock_held_at_end_of_pages) << "the pages end inside the engine session";
  for (const PrintedPage& page : device.pages) EXPECT_EQ(page.placement.height, 1000);
}

// The user's stop between pages, or while the finished job is written,
// aborts the job before it reaches the printer and answers "cancelled".
TEST_F(PrintPagesTest, AStopAbortsTheJobBeforeItIsHandedOn) {
  const nv::print::PrintSource source(Write(PagesTellingTheirNumber(3)));
  // 0 stops before anything is drawn and 1 stops between pages. With 3 the whole range has been
  // drawn, and the job must still be cancelled instead of ending normally.
  for (const int stop_after : {0, 1, 3}) {
    SCOPED_TRACE(stop_after);
    RecordingDevice device;
    device.stop_after_pages = stop_after;
    const NvPrintRange all[] = {{1, 3}};
    EXPECT_EQ(PrintPages(device, source, "job.pdf", all), NV_PRINT_CANCELLED);
    EXPECT_EQ(device.pages_drawn, stop_after);
    EXPECT_FALSE(device.ended);
    EXPECT_TRUE(device.aborted);
    EXPECT_TRUE(device.lock_free_at_abort);
  }
}

TEST_F(PrintPagesTest, FailuresAbortTheWholeJob) {
  struct FailureCase {
    const char* name;
    int unloadable_page;
    int failing_start_page;
    bool failing_end;
    int32_t code;
    size_t pages_started;
  };
  // The last column tells where each failure strikes. A page that does not load is found before
  // StartPage, which leaves 1 started; a page that does not start has already been recorded, which
  // makes 2; a refusal at the end comes after all 3.
  const FailureCase cases[] = {
      {"page 2 does not load", 2, 0, false, NV_PRINT_PAGE_NOT_PRINTABLE, 1},
      {"page 2 does not start", 0, 2, false, NV_PRINT_JOB_FAILED, 2},
      {"the finished job is refused", 0, 0, true, NV_PRINT_JOB_FAILED, 3},
  };
  for (const FailureCase& row : cases) {
    SCOPED_TRACE(row.name);
    const nv::print::PrintSource source(Write(PagesTellingTheirNumber(3, row.unloadable_page)));
    RecordingDevice device;
    device.fail_start_page = row.failing_start_page;
    device.fail_end_document = row.failing_end;
    const NvPrintRange all[] = {{1, 3}};
    EXPECT_EQ(PrintPages(device, source, "job.pdf", all), row.code);
    EXPECT_EQ(device.pages.size(), row.pages_started);
    EXPECT_FALSE(device.ended);
    EXPECT_TRUE(device.aborted);
    EXPECT_TRUE(device.lock_free_at_abort) << "the engine session ends before the abort";
  }
}

TEST_F(PrintPagesTest, NothingStartsOnUnusableMeasuresOrARefusedDocument) {
  const nv::print::PrintSource source(Write(PagesTellingTheirNumber(1)));
  const NvPrintRange all[] = {{1, 1}};
  // Each row makes one of the four measures zero or negative and leaves the others usable.
  const NvPrintMeasures unusable[] = {{0, 10, 10, 10}, {10, 0, 10, 10}, {10, 10, 0, 10},
                                      {10, 10, 10, -1}};
  for (const NvPrintMeasures& measures : unusable) {
    RecordingDevice device;
    device.measures = measures;
    EXPECT_EQ(PrintPages(device, source, "job.pdf", all), NV_PRINT_DIALOG_FAILED);
    // The device records the name in StartDocument, so an empty one shows that the job was never
    // opened. With nothing opened there is nothing to abort.
    EXPECT_TRUE(device.document_name.empty());
    EXPECT_FALSE(device.aborted);
  }
  RecordingDevice refusing;
  refusing.fail_start_document = true;
  EXPECT_EQ(PrintPages(refusing, source, "job.pdf", all), NV_PRINT_JOB_FAILED);
  EXPECT_TRUE(refusing.pages.empty());
  // A document that was refused is not an open job, so no abort may follow it either.
  EXPECT_FALSE(refusing.aborted);
}

TEST_F(PrintPagesTest, ReplacingOrDeletingTheFileChangesNothingPrinted) {
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "replaced" : "deleted");
    const std::string path = Write(PagesTellingTheirNumber(3));
    const nv::print::PrintSource source(path);
    ASSERT_EQ(nv::print::CountPages(source), 3);
    if (replace) {
      const std::string other = folder_.File("other.pdf");
      nvtest::WriteFile(other, PagesTellingTheirNumber(1));
      // The path now leads to a one-page file. Had printing gone back to the path, pages 2 and 3
      // could not be found, so three printed pages prove that the source kept its own hold on the
      // first file.
      ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    } else {
      ASSERT_EQ(std::remove(path.c_str()), 0);
    }
    RecordingDevice device;
    const NvPrintRange all[] = {{1, 3}};
    EXPECT_EQ(PrintPages(device, source, "job.pdf", all), NV_PRINT_DONE);
    EXPECT_EQ(device.PageNumbers(), (std::vector<int>{1, 2, 3}));
  }
}

TEST(PrintSource, MissingAndDamagedFiles) {
  TempFolder folder;
  EXPECT_FALSE(nv::print::PrintSource(folder.File("missing.pdf")));
  EXPECT_FALSE(nv::print::PrintSource(folder.path().string())) << "a folder is not a file";
  const std::string garbage = folder.File("garbage.pdf");
  nvtest::WriteFile(garbage, "not a PDF at all");
  const nv::print::PrintSource source(garbage);
  // A source is true once the file can be opened, whatever it contains. Damage shows only in the
  // page count, so a caller has to check both.
  ASSERT_TRUE(source);
  EXPECT_LT(nv::print::CountPages(source), 1);
}

TEST(PrintRanges, ChosenRanges) {
  struct RangeCase {
    const char* name;
    NvPrintChoice choice;
    std::optional<std::vector<std::pair<uint32_t, uint32_t>>> expected;
  };
  // A count left negative is taken from the list. The row with 65 ranges passes its count
  // separately, so that it claims 65 while only 64 entries are written to the array.
  auto choice = [](std::vector<NvPrintRange> ranges, int32_t count = -1) {
    NvPrintChoice made{};
    made.range_count = count < 0 ? static_cast<int32_t>(ranges.size()) : count;
    for (size_t i = 0; i < ranges.size(); ++i) made.ranges[i] = ranges[i];
    return made;
  };
  NvPrintChoice all{};
  all.all_pages = 1;
  const RangeCase cases[] = {
      {"all pages", all, {{{1, 5}}}},
      {"given order kept", choice({{4, 5}, {1, 1}, {1, 2}}), {{{4, 5}, {1, 1}, {1, 2}}}},
      {"no range", choice({}), std::nullopt},
      {"first page 0", choice({{0, 2}}), std::nullopt},
      {"reversed", choice({{3, 2}}), std::nullopt},
      {"past the last page", choice({{5, 6}}), std::nullopt},
      {"64 ranges", choice(std::vector<NvPrintRange>(64, {2, 2})),
       std::vector<std::pair<uint32_t, uint32_t>>(64, {2, 2})},
      {"65 ranges", choice(std::vector<NvPrintRange>(64, {2, 2}), 65), std::nullopt},
  };
  for (const RangeCase& row : cases) {
    SCOPED_TRACE(row.name);
    // The document has five pages, so {5, 6} runs past the end. One bad range refuses the whole
    // choice; nothing is trimmed to fit.
    const auto ranges = nv::print::ChosenRanges(row.choice, 5);
    ASSERT_EQ(ranges.has_value(), row.expected.has_value());
    // The assertion above has made both sides agree, so past this line the expected value is
    // present and can be dereferenced.
    if (!ranges) continue;
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const NvPrintRange& r : *ranges) got.emplace_back(r.first, r.last);
    EXPECT_EQ(got, *row.expected);
  }
}

}  // namespace
