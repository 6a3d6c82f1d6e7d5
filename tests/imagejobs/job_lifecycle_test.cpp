// The life of an image job: ids, the states a failure leaves, the checks
// before publishing, limits, exit clean-up and concurrent use.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <thread>

#include "frame/engine_session.h"
#include "frame/test_hooks.h"
#include "imagejobs/fnv1a.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/job_limits.h"
#include "imagejobs/job_registry.h"
#include "nolvane.h"
#include "platform/reading.h"
#include "samples/bmp_files.h"
#include "samples/image_files.h"
#include "support/child_process.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"
#include "support/large_jpeg.h"
#include "support/linux_only.h"
#include "support/process_footprint.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::TempFolder;

// Tests here take jobs through the exported begin, add, finish and abort calls, on a fixture with
// its own temporary folder and a small JPEG in it. They judge a job by the codes returned, the
// names left in the folder and the images read back from the published PDF. Where the exports show
// too little, a test reads or changes the job's record in the registry under its lock, or sets a
// hook that runs before verification. The hook and the page limit belong to the whole process, so
// TearDown puts both back for the next test.
class ImageJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    jpeg_ = nvtest::JpegFile(nvtest::PatternPicture(24, 16, false));
    nvtest::WriteBytes(folder_.File("a.jpg"), jpeg_);
  }
  // This also runs after a failed ASSERT has left the test body early. The hook set by the
  // verification test captures that test's locals by reference, so it must not outlive the test.
  void TearDown() override {
    nv::hooks::Set(nv::hooks::Point::kBeforeVerify, {});
    nv::SetJobPageLimitForTest(nv::kJobPageLimit);
  }
  // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns
  // a value. After a failed begin the test therefore goes on with whatever id the call left.
  int32_t Begin(const std::string& name = "out.pdf") {
    int32_t id = -1;
    EXPECT_EQ(NV_BeginImagePDF(folder_.File(name).c_str(), &id), NV_OK);
    return id;
  }
  std::string Jpeg() const { return folder_.File("a.jpg"); }
  // Each file's header announces the size; its data are those of 1 x 1.
  void ExpectEveryHeaderReachesTheLimit(
      std::initializer_list<std::pair<const char*, std::string>> rows) {
    for (const auto& [name, header] : rows) {
      SCOPED_TRACE(name);
      // BMP and PNG headers are written under the same neutral name, so the format can only come
      // from the bytes. Getting the limit code rather than the one for an unreadable image shows
      // that the announced size is judged before the absent pixels matter.
      nvtest::WriteBytes(folder_.File("big.img"), header);
      const int32_t id = Begin();
      EXPECT_EQ(NV_AddImageFile(id, folder_.File("big.img").c_str()), NV_JOB_LIMIT_REACHED);
      EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
    }
  }
  std::set<std::string> Temporaries() const {
    std::set<std::string> found;
    for (const auto& name : folder_.Entries()) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (name.rfind("Nolvane-", 0) == 0) found.insert(name);
    }
    return found;
  }

  TempFolder folder_;
  // The same bytes as a.jpg on disk, kept so that tests can find the middle of a page's data and
  // compare stored images with their source.
  std::string jpeg_;
};

// Ids follow one another whatever ran before in this process, and a begin
// that fails takes none.
TEST_F(ImageJobs, AFailedBeginUsesNoId) {
  nvtest::WriteBytes(folder_.File("exists.pdf"), "x");
  const int32_t first = Begin("one.pdf");
  // The value 99 is one the call would not leave by chance: reading 0 afterwards means the failed
  // begin wrote the id itself.
  int32_t id = 99;
  EXPECT_EQ(NV_BeginImagePDF(folder_.File("exists.pdf").c_str(), &id), NV_JOB_OUTPUT_EXISTS);
  EXPECT_EQ(id, 0);
  id = 99;
  EXPECT_EQ(NV_BeginImagePDF((folder_.path().string() + "/").c_str(), &id), NV_BAD_ARGUMENT);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(NV_BeginImagePDF("", &id), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_BeginImagePDF("a|b.pdf", &id), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_BeginImagePDF(folder_.File("out.pdf").c_str(), nullptr), NV_BAD_ARGUMENT);
  // A missing parent folder is a write failure, not a bad argument, because the path itself is
  // well formed.
  EXPECT_EQ(NV_BeginImagePDF(folder_.File("missing/out.pdf").c_str(), &id), NV_JOB_WRITE_FAILED);
  // The one temporary file belongs to the job for one.pdf, so none of the failed begins left one
  // behind.
  EXPECT_EQ(Temporaries().size(), 1u);
  EXPECT_EQ(Begin("two.pdf"), first + 1);
  EXPECT_EQ(Temporaries().size(), 2u);
  EXPECT_EQ(NV_AbortImagePDF(first), NV_OK);
  EXPECT_EQ(NV_AbortImagePDF(first + 1), NV_OK);
  EXPECT_EQ(Temporaries(), std::set<std::string>{});
}

// The first id of a process is 1. Only a process that has begun no job can
// show it: the threadsafe death-test style runs the check in a new run of
// this program.
TEST(ImageJobIds, FirstIdOfAProcessIsOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempFolder folder;
  const std::string out = folder.File("out.pdf");
  // Both the return code and the id must hold for the child to exit with 0. The empty pattern
  // accepts whatever the child prints.
  EXPECT_EXIT(
      {
        int32_t id = 0;
        const int32_t begun = NV_BeginImagePDF(out.c_str(), &id);
        NV_AbortImagePDF(id);
        std::exit(begun == 0 && id == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// An empty job does not stay open for a later page. The first finish closes it, so the next finish
// and add no longer know the id, while abort answers NV_OK even for an id that is already closed.
TEST_F(ImageJobs, FinishWithoutPagesClosesTheJob) {
  const int32_t id = Begin();
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_NO_PAGES);
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"a.jpg"});
}

TEST_F(ImageJobs, AnyFailedAddClosesTheJob) {
  nvtest::WriteBytes(folder_.File("short.bin"), "abc");
  nvtest::WriteBytes(folder_.File("image.png"), nvtest::PngFile(nvtest::PatternPicture(4, 4, false)));
  nvtest::WriteBytes(folder_.File("image.gif"), nvtest::GifFile());
  // Strip data overwritten, so the LZW decoding of the frame fails.
  std::string damaged_tiff =
      nvtest::TiffFile({nvtest::PatternPicture(64, 64, false)}, false, folder_.File("scratch.tif"));
  // The first 8 bytes, the TIFF header, stay whole so that the file is still recognised and the
  // failure comes from decoding. The fill needs a file of at least 2008 bytes.
  std::fill_n(damaged_tiff.begin() + 8, 2000, '\xFF');
  nvtest::WriteBytes(folder_.File("damaged.tif"), damaged_tiff);
  const std::string bmp = nvtest::BmpFile(nvtest::PatternPicture(16, 16, false), 24);
  // The cut keeps the header, which still announces 16 x 16 pixels, and loses the end of the pixel
  // data.
  nvtest::WriteBytes(folder_.File("short.bmp"), bmp.substr(0, bmp.size() / 2));
  const struct {
    const char* name;
    std::string path;
    // Chooses the export under test: the JPEG one must refuse a valid PNG, while the other works
    // out the format from the file.
    bool as_jpeg;
    int32_t result;
  } rows[] = {
      {"missing file", folder_.File("missing.png"), false, -3},
      {"three bytes", folder_.File("short.bin"), false, -3},
      {"empty path", "", false, -1},
      {"bar in path", "a|b.png", true, -1},
      {"GIF", folder_.File("image.gif"), false, -3},
      {"PNG taken as JPEG", folder_.File("image.png"), true, -3},
      {"TIFF whose strip does not decode", folder_.File("damaged.tif"), false, -3},
      {"BMP cut short", folder_.File("short.bmp"), false, -3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t id = Begin();
    // A good page goes in first, so the failing add meets a job that already has something
    // written.
    EXPECT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_OK);
    EXPECT_EQ(row.as_jpeg ? NV_AddJPGPage(id, row.path.c_str()) : NV_AddImageFile(id, row.path.c_str()),
              row.result);
    // A valid image is refused right after the failure and before the abort, so it is the failed
    // add that closed the job. This holds for a bad argument as well as for a bad file.
    EXPECT_EQ(NV_AddImageFile(id, Jpeg().c_str()), NV_JOB_UNKNOWN);
    EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_UNKNOWN);
    EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
    EXPECT_EQ(Temporaries(), std::set<std::string>{});
  }
}

TEST_F(ImageJobs, UnknownIdsAndFinishedJobs) {
  // No job is open under 7, even if an earlier test in this process was given that number, because
  // those tests close the jobs they begin.
  EXPECT_EQ(NV_AddImageFile(7, Jpeg().c_str()), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_FinishImagePDF(7), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_AbortImagePDF(7), NV_OK);
  EXPECT_EQ(NV_AbortImagePDF(0), NV_OK);
  const int32_t id = Begin();
  ASSERT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_OK);
  ASSERT_EQ(NV_FinishImagePDF(id), NV_OK);
  // Kept to show that a second finish and a late abort leave the published file as it was.
  const std::string published = nvtest::ReadFile(folder_.File("out.pdf"));
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
  EXPECT_EQ(nvtest::ReadFile(folder_.File("out.pdf")), published);
  EXPECT_EQ(NV_GetPageCount(folder_.File("out.pdf").c_str()), 1);
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"a.jpg", "out.pdf"}));
}

TEST_F(ImageJobs, AFileAppearingAtTheOutputSurvives) {
  const int32_t id = Begin();
  ASSERT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_OK);
  // The file is written after the begin has found the name free, so the finish has to look at the
  // output path again.
  nvtest::WriteBytes(folder_.File("out.pdf"), "someone else's");
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_OUTPUT_EXISTS);
  EXPECT_EQ(nvtest::ReadFile(folder_.File("out.pdf")), "someone else's");
  // The refused finish leaves the job's temporary file in place; the abort below is what removes
  // it.
  EXPECT_EQ(Temporaries().size(), 1u);
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"a.jpg", "out.pdf"}));
}

// The record a job keeps of its last page, read between calls.
nv::PageRecord LastPage(int32_t id) {
  // The record is returned by value, so it is copied before the lock is released. The id must name
  // an open job with at least one page, since neither the lookup nor back() is checked.
  const auto lock = nv::JobRegistry::Instance().Lock();
  return nv::JobRegistry::Instance().Find(id)->pages.back();
}

// The byte is changed through the job's own stream: on Windows nothing else
// can open the file.
TEST_F(ImageJobs, AByteChangedBeforeTheCheckFailsVerification) {
  const int32_t id = Begin();
  ASSERT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_OK);
  // The stream and the offset are looked up before the hook is set, so the hook need not take the
  // registry lock in the middle of a finish.
  FILE* const stream = [&] {
    const auto lock = nv::JobRegistry::Instance().Lock();
    return nv::JobRegistry::Instance().Find(id)->output.stream.get();
  }();
  // Half the JPEG's length past the start of the page's data lands inside the image bytes, not in
  // the PDF structure around them.
  const uint64_t changed = LastPage(id).data_offset + jpeg_.size() / 2;
  nv::hooks::Set(nv::hooks::Point::kBeforeVerify, [&] {
    uint8_t byte = 0;
    // Reading the byte and flipping its lowest bit guarantees a different value, which writing a
    // fixed byte would not.
    ASSERT_EQ(nv::platform::ReadAt(nv::platform::DescriptorOf(stream), changed, &byte, 1), 1);
    ASSERT_TRUE(nv::platform::SeekTo(stream, changed));
    ASSERT_NE(std::fputc(byte ^ 0x01, stream), EOF);
    // Without the flush the new byte could stay in the stream's own buffer, where a read through
    // the descriptor would not see it.
    ASSERT_EQ(std::fflush(stream), 0);
  });
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_VERIFY_FAILED);
  // Checked before the abort, so the missing output is the work of the failed finish.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("out.pdf")));
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"a.jpg"});
}

TEST_F(ImageJobs, PageLimit) {
  // A limit of three makes the edge cheap to reach: three adds pass and the fourth is refused.
  nv::SetJobPageLimitForTest(3);
  const int32_t id = Begin();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), 0);
  EXPECT_EQ(NV_AddJPGPage(id, Jpeg().c_str()), NV_JOB_LIMIT_REACHED);
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);

  // A multi-page TIFF that does not fit is refused before any page is written.
  const auto page = nvtest::PatternPicture(8, 8, false);
  nvtest::WriteBytes(folder_.File("two.tif"), nvtest::TiffFile({page, page}, false, folder_.File("scratch.tif")));
  const int32_t second = Begin();
  ASSERT_EQ(NV_AddJPGPage(second, Jpeg().c_str()), NV_OK);
  ASSERT_EQ(NV_AddJPGPage(second, Jpeg().c_str()), NV_OK);
  const uint64_t written = [&] {
    const auto lock = nv::JobRegistry::Instance().Lock();
    return nv::JobRegistry::Instance().Find(second)->bytes_written;
  }();
  // Two pages are in and the TIFF brings two more, 4 against a limit of 3. Its first frame alone
  // would have fitted, so the unchanged byte count below shows that the frames are counted before
  // one is written.
  EXPECT_EQ(NV_AddImageFile(second, folder_.File("two.tif").c_str()), NV_JOB_LIMIT_REACHED);
  {
    // The lookup relies on the job still being registered after the limit code. The block gives
    // the lock back before the abort, which works on the same job.
    const auto lock = nv::JobRegistry::Instance().Lock();
    EXPECT_EQ(nv::JobRegistry::Instance().Find(second)->bytes_written, written);
  }
  EXPECT_EQ(NV_AbortImagePDF(second), NV_OK);
}

// Sizes past 2 and 4 GiB are read whole on every build: with one byte fewer
// left under the job's byte limit than the file holds, the add reaches the
// limit (a size cut to 32 bits would pass it and make a broken page, a
// negative one refuse the file) and nothing is written.
TEST_F(ImageJobs, JpegsOfMoreThanTwoAndFourGibibytesAreSizedWhole) {
  const struct {
    const char* name;
    // 5 << 29 is 2,684,354,560, negative when held in a signed 32-bit integer. 4 GiB + 1 MiB is
    // 4,296,015,872, which cut to 32 bits leaves only 1,048,576.
    uint64_t size;
  } sizes[] = {{"2.5 GiB", 5ull << 29}, {"4 GiB + 1 MiB", (4ull << 30) + (1ull << 20)}};
  const std::string big = folder_.File("big.jpg");
  for (const auto& row : sizes) {
    // The tail is JPEG's end-of-image marker, so the file begins and ends as a JPEG does, whatever
    // its length.
    ASSERT_TRUE(nvtest::WriteSparseFile(big, jpeg_, row.size, "\xFF\xD9"));
    for (const auto add : {&NV_AddJPGPage, &NV_AddImageFile}) {
      SCOPED_TRACE(std::string(row.name) + (add == &NV_AddJPGPage ? ", as JPEG" : ", sniffed"));
      const int32_t id = Begin();
      const uint64_t written = [&] {
        const auto lock = nv::JobRegistry::Instance().Lock();
        nv::ImageJob& job = *nv::JobRegistry::Instance().Find(id);
        // Setting the counter stands in for gigabytes of earlier pages. The job's file no longer
        // matches it, so the job is only aborted afterwards. The byte limit must be at least
        // row.size - 1, or the unsigned subtraction would wrap.
        job.bytes_written = nv::kImagePdfByteLimit - (row.size - 1);
        return job.bytes_written;
      }();
      EXPECT_EQ(add(id, big.c_str()), NV_JOB_LIMIT_REACHED);
      {
        const auto lock = nv::JobRegistry::Instance().Lock();
        EXPECT_EQ(nv::JobRegistry::Instance().Find(id)->bytes_written, written);
      }
      EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
    }
  }
}

// What a long run of adds may add to the process once it is under way:
// growing page tables and allocator regions (AddressSanitizer's allocator
// maps a few dozen as it grows), nothing per page. The fault this guards
// against added two mappings and 8 MiB per page.
constexpr size_t kMappingNoise = 64;
// This is 32 MiB, so growth of 8 MiB per page would pass it at the fifth page, and two mappings
// per page would pass the 64 above at the 33rd.
constexpr uint64_t kVmSizeNoiseKib = 32 * 1024;

void ExpectFlat(const nvtest::FootprintWatch& footprint) {
  EXPECT_LE(footprint.most_added_mappings(), kMappingNoise) << footprint.Describe();
  EXPECT_LE(footprint.most_added_kib(), kVmSizeNoiseKib) << footprint.Describe();
  // Threads get no allowance, unlike mappings and memory: one that is still running when a sample
  // is taken fails the check.
  EXPECT_EQ(footprint.most_added_threads(), 0u) << "a thread outlived an add; " << footprint.Describe();
}

// Computes from the source file's bytes the digest that the job should have recorded for the page.
// The cast is needed because the hash takes unsigned bytes.
uint64_t DigestOf(const std::string& bytes) {
  return nv::Fnv1a(nv::kFnv1aOffsetBasis, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

TEST_F(ImageJobs, APassedThroughPageHasItsDigestWhenItsAddReturns) {
  const struct {
    const char* name;
    std::string jpeg;
  } rows[] = {
      {"one pixel", nvtest::JpegFile(nvtest::PatternPicture(1, 1, false))},
      {"under one copy chunk", jpeg_},
      {"several copy chunks, the last one short", nvtest::GrainyJpeg(640, 480)},
  };
  const int32_t id = Begin();
  // Counted after the begin and before the first add, so a higher count later must come from an
  // add. Off Linux it stays 0 and is not compared.
  size_t threads_before = 0;
  NVTEST_LINUX_ONLY_CHECK("/proc/self/status") { threads_before = nvtest::CurrentFootprint().threads; }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    nvtest::WriteBytes(folder_.File("page.jpg"), row.jpeg);
    ASSERT_EQ(NV_AddImageFile(id, folder_.File("page.jpg").c_str()), 0);
    // Read straight after the add, with no finish between, so a digest still being worked out
    // elsewhere would show up as a wrong one.
    const nv::PageRecord page = LastPage(id);
    EXPECT_EQ(page.data_length, row.jpeg.size());
    EXPECT_EQ(page.digest, DigestOf(row.jpeg));
    NVTEST_LINUX_ONLY_CHECK("/proc/self/status") {
      EXPECT_EQ(nvtest::CurrentFootprint().threads, threads_before) << "a thread outlived the add";
    }
  }
  EXPECT_EQ(NV_FinishImagePDF(id), 0);
}

TEST_F(ImageJobs, AsManyOnePixelPagesAsTheLimitAllowsAddAndFinishInFlatMemory) {
  NVTEST_LINUX_ONLY("/proc/self for the process's footprint") {
    nvtest::WriteBytes(folder_.File("pixel.jpg"), nvtest::JpegFile(nvtest::PatternPicture(1, 1, false)));
    const std::string pixel = folder_.File("pixel.jpg");
    const int32_t id = Begin();
    ASSERT_EQ(NV_AddJPGPage(id, pixel.c_str()), 0);
    // The watch starts after one page, so what the first add sets up once is part of the baseline
    // and only growth from later pages counts.
    nvtest::FootprintWatch footprint;
    // Counting from 2 includes the page already added, so the job ends exactly at the limit and
    // the finish handles the largest page list allowed.
    for (size_t page = 2; page <= nv::kJobPageLimit; ++page) {
      ASSERT_EQ(NV_AddJPGPage(id, pixel.c_str()), 0) << "page " << page;
      if (page % 5000 == 0) footprint.Sample();
    }
    ExpectFlat(footprint);
    ASSERT_EQ(NV_FinishImagePDF(id), 0);
    EXPECT_EQ(NV_GetPageCount(folder_.File("out.pdf").c_str()), static_cast<int32_t>(nv::kJobPageLimit));
  }
}

// Jobs left open side by side, fed in turn; a few pages span several copy
// chunks.
TEST_F(ImageJobs, ManyOpenJobsOfManyPagesAllFinish) {
  NVTEST_LINUX_ONLY("/proc/self for the process's footprint") {
    constexpr int kJobs = 40, kPages = 1000, kLargeEvery = 200;
    const std::string large = nvtest::GrainyJpeg(640, 480);
    // Guards the test's own premise: the JPEG must exceed 327,680 bytes, or the large pages would
    // no longer span several chunks.
    ASSERT_GT(large.size(), 5 * 65536u) << "a page of several copy chunks";
    nvtest::WriteBytes(folder_.File("large.jpg"), large);
    nvtest::WriteBytes(folder_.File("pixel.jpg"), nvtest::JpegFile(nvtest::PatternPicture(1, 1, false)));
    std::vector<int32_t> ids;
    for (int job = 0; job < kJobs; ++job) ids.push_back(Begin("out" + std::to_string(job) + ".pdf"));
    std::optional<nvtest::FootprintWatch> footprint;
    for (int page = 0; page < kPages; ++page) {
      // Pages 0, 200, 400, 600 and 800 are large, five in each job's thousand. The inner loop
      // gives that page to all 40 jobs before the next one, so their writes interleave.
      const std::string image = folder_.File(page % kLargeEvery == 0 ? "large.jpg" : "pixel.jpg");
      for (const int32_t id : ids) ASSERT_EQ(NV_AddImageFile(id, image.c_str()), 0) << "job " << id << " page " << page + 1;
      // The baseline follows a first round, which has had large pages too.
      if (!footprint) footprint.emplace();
      // Samples fall on pages 99, 199 and so on up to 999, ten in all.
      if (page % 100 == 99) footprint->Sample();
    }
    ExpectFlat(*footprint);
    for (int job = 0; job < kJobs; ++job) {
      SCOPED_TRACE(job);
      const std::string out = folder_.File("out" + std::to_string(job) + ".pdf");
      ASSERT_EQ(NV_FinishImagePDF(ids[job]), 0);
      EXPECT_EQ(NV_GetPageCount(out.c_str()), kPages);
    }
    const auto images = nvtest::StoredImages(nvtest::ReadFile(folder_.File("out0.pdf")));
    ASSERT_EQ(images.size(), static_cast<size_t>(kPages));
    // Indexes 0 and 200 must be large and 1 a single pixel, which would fail if interleaved jobs
    // mixed up their pages or their order.
    EXPECT_EQ(images[0].data, large);
    EXPECT_EQ(images[kLargeEvery].data, large);
    EXPECT_EQ(images[1].data, nvtest::ReadFile(folder_.File("pixel.jpg")));
  }
}

TEST_F(ImageJobs, OversizedBmpFramesReachTheLimit) {
  // 65536 breaks the side limit of 65535. The other two stay within it and break the area limit:
  // 128 MiB at 4 bytes a pixel is 33,554,432 pixels, while 6000 x 6000 is 36,000,000 and 8192 x
  // 4097 is one row of 8192 too many.
  ExpectEveryHeaderReachesTheLimit({
      {"BMP 65536 x 1", nvtest::BmpHeaderOnly(65536, 1)},
      {"BMP 6000 x 6000", nvtest::BmpHeaderOnly(6000, 6000)},
      {"BMP 1 x 65536", nvtest::BmpHeaderOnly(1, 65536)},
      {"BMP 8192 x 4097", nvtest::BmpHeaderOnly(8192, 4097)},
  });
}

TEST_F(ImageJobs, OversizedPngFramesReachTheLimit) {
  // 2,000,000,000 is still below PNG's own ceiling of 2,147,483,647 for a side, so the header is
  // valid and the job's limit is what must refuse it.
  ExpectEveryHeaderReachesTheLimit({
      {"PNG 65536 x 1", nvtest::PngHeaderOnly(65536, 1)},
      {"PNG 6000 x 6000", nvtest::PngHeaderOnly(6000, 6000)},
      {"PNG 1000001 x 1", nvtest::PngHeaderOnly(1000001, 1)},
      {"PNG 1 x 2000000000", nvtest::PngHeaderOnly(1, 2000000000)},
      {"PNG 8192 x 4097", nvtest::PngHeaderOnly(8192, 4097)},
  });
}

// The longest sides the limit allows make pages.
TEST_F(ImageJobs, FramesWithTheLongestAllowedSideArePages) {
  // At one pixel across, the area is tiny, so only the side limit is at its edge here. The images
  // are complete, unlike the header-only ones above.
  for (const auto& [width, height] : {std::pair{65535, 1}, std::pair{1, 65535}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    nvtest::WriteBytes(folder_.File("long.png"),
                       nvtest::PngFile(nvtest::PatternPicture(width, height, false)));
    const int32_t id = Begin();
    EXPECT_EQ(NV_AddImageFile(id, folder_.File("long.png").c_str()), NV_OK);
    EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
  }
}

TEST_F(ImageJobs, AProcessExitingWithAnOpenJobLeavesNoTemporaryFile) {
  NVTEST_LINUX_ONLY("fork") {
    // The child leaves its job open on purpose. Its exit code only tells that the begin and the
    // add worked; the clean-up is judged from the folder once it has ended.
    EXPECT_EQ(nvtest::ExitCodeOfChild([&] {
                int32_t id = 0;
                const bool begun = NV_BeginImagePDF(folder_.File("out.pdf").c_str(), &id) == 0;
                const bool added = NV_AddJPGPage(id, Jpeg().c_str()) == 0;
                return begun && added ? 0 : 1;
              }),
              0);
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"a.jpg"});
  }
}

// exit() runs the library's static destructor while the process's other
// threads run on; one may be inside a job call that never ends (an add
// opening a pipe that nobody writes), holding the job registry. The exit
// waits for no call and still deletes the job's temporary file.
TEST_F(ImageJobs, AnExitWithAnotherThreadInsideAJobCallEndsAndLeavesNoTemporaryFile) {
  NVTEST_LINUX_ONLY("fork, pipes") {
    const std::string pipe = folder_.File("pipe.png");
    ASSERT_TRUE(nvtest::MakeNamedPipe(pipe));
    // The add is stuck either alone or with a finish or an abort of the same job called behind it,
    // and the exit must wait for none of them.
    for (const char* second_call : {"none", "finish", "abort"}) {
      SCOPED_TRACE(std::string("then ") + second_call);
      const int ended = nvtest::ExitCodeOfChildWithin(std::chrono::seconds(60), [&] {
        int32_t id = 0;
        if (NV_BeginImagePDF(folder_.File("out.pdf").c_str(), &id) != NV_OK) return 1;
        // Detached because a join would never return, and destroying a joinable thread would
        // terminate the process. The open blocks as long as no writer opens the pipe.
        std::thread([&] { NV_AddImageFile(id, pipe.c_str()); }).detach();
        // Gives the thread time to get into the blocking open before the next call or the exit.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (std::string(second_call) == "finish") std::thread([&] { NV_FinishImagePDF(id); }).detach();
        if (std::string(second_call) == "abort") std::thread([&] { NV_AbortImagePDF(id); }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return 0;
      });
      EXPECT_EQ(ended, 0) << nvtest::kChildKilled << ": the exit waited for the call in flight";
      // Neither a temporary file nor out.pdf may remain, even when a finish was called. The next
      // round also needs the output name free.
      EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"a.jpg", "pipe.png"}));
    }
  }
}

TEST_F(ImageJobs, AddingNeverWaitsForTheEngineLock) {
  nvtest::WriteBytes(folder_.File("b.png"), nvtest::PngFile(nvtest::PatternPicture(9, 9, true)));
  std::mutex gate;
  std::condition_variable changed;
  bool holding = false, done = false;
  std::thread long_session([&] {
    // Held until the lambda returns. Waiting on the condition releases only the gate, so the
    // engine stays locked throughout the adds.
    const std::lock_guard engine(nv::EngineLock());
    std::unique_lock lock(gate);
    holding = true;
    changed.notify_all();
    changed.wait(lock, [&] { return done; });
  });
  {
    std::unique_lock lock(gate);
    // The adds must not start before the engine lock is really taken. The predicate also covers a
    // notification sent before this wait begins.
    changed.wait(lock, [&] { return holding; });
  }
  const int32_t id = Begin();
  // These checks are EXPECTs because leaving the test here would destroy a running thread and
  // terminate the process. An add that needed the engine lock would make the test hang rather than
  // fail.
  EXPECT_EQ(NV_AddImageFile(id, folder_.File("b.png").c_str()), NV_OK);
  EXPECT_EQ(NV_AddImageFile(id, Jpeg().c_str()), NV_OK);
  {
    const std::lock_guard lock(gate);
    done = true;
  }
  changed.notify_all();
  // The engine lock is free again before the finish, so the test says nothing about finishing
  // while it is held.
  long_session.join();
  EXPECT_EQ(NV_FinishImagePDF(id), NV_OK);
}

TEST_F(ImageJobs, ManyThreadsRunSeparateJobs) {
  nvtest::WriteBytes(folder_.File("b.png"), nvtest::PngFile(nvtest::PatternPicture(17, 5, true)));
  nvtest::WriteBytes(folder_.File("c.bmp"), nvtest::BmpFile(nvtest::PatternPicture(6, 7, false), 24));
  // A page of several copy chunks in every job.
  const std::string large = nvtest::GrainyJpeg(640, 480);
  nvtest::WriteBytes(folder_.File("large.jpg"), large);
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    // The number is captured by value, since the loop changes t while the threads run; each thread
    // so keeps an output name of its own.
    threads.emplace_back([&, t] {
      const auto run = nvtest::RunImageJob(folder_.File("out" + std::to_string(t) + ".pdf"),
                                           {Jpeg(), folder_.File("b.png"), folder_.File("c.bmp"), Jpeg(),
                                            folder_.File("large.jpg")});
      // Failures are counted in an atomic and checked after the joins, so threads do not race on
      // the result.
      if (run.result != 0) ++failures;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    const std::string out = folder_.File("out" + std::to_string(t) + ".pdf");
    EXPECT_EQ(NV_GetPageCount(out.c_str()), 5);
    const auto images = nvtest::StoredImages(nvtest::ReadFile(out));
    ASSERT_EQ(images.size(), 5u);
    // Places 0, 3 and 4 are the JPEGs, which must be stored byte for byte in the order given. The
    // PNG and the BMP at 1 and 2 are only counted.
    EXPECT_EQ(images[0].data, jpeg_);
    EXPECT_EQ(images[3].data, jpeg_);
    EXPECT_EQ(images[4].data, large);
  }
  EXPECT_EQ(Temporaries(), std::set<std::string>{});
}

}  // namespace
