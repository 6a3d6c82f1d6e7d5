// The library on a system without the imaging component's factory
// (CLSID_WICImagingFactory2 needs Windows 8, or Windows 7 with its Platform
// Update): COM is there, creating the factory fails. scripts/test-windows.sh
// runs this suite alone with Wine's windowscodecs.dll disabled, which gives
// exactly that; the main run leaves it out.
#include <gtest/gtest.h>

#include <string>

#include "imaging/win32/com.h"
#include "nolvane.h"
#include "platform/win32/com_apartment.h"
#include "windows_fixtures.h"

namespace {

class WithoutImagingFactory : public testing::Test {
 protected:
  void SetUp() override {
    const nv::platform::ComApartment apartment(COINIT_MULTITHREADED);
    ASSERT_TRUE(apartment.usable());
    ASSERT_FALSE(nv::imaging::wic::CreateImagingFactory())
        << "the factory is available: run this suite with windowscodecs disabled";
    ASSERT_EQ(NV_BeginImagePDF(folder_.File("out.pdf").c_str(), &job_), NV_OK);
  }

  nvwin::TempFolder folder_;
  int32_t job_ = 0;
};

// Nothing could look at the file, so it is not the file that is refused.
TEST_F(WithoutImagingFactory, DecodedImagesAnswerMinusFourAndCloseTheJob) {
  for (const char* image : {"opaque.bmp", "translucent.png", "pages.tiff"}) {
    SCOPED_TRACE(image);
    int32_t job = 0;
    ASSERT_EQ(NV_BeginImagePDF(folder_.File(std::string(image) + ".pdf").c_str(), &job), NV_OK);
    EXPECT_EQ(NV_AddImageFile(job, nvwin::Fixture(image).c_str()), NV_JOB_WRITE_FAILED);
    EXPECT_EQ(NV_FinishImagePDF(job), NV_JOB_UNKNOWN) << "the job is closed";
    EXPECT_EQ(NV_AbortImagePDF(job), NV_OK);
  }
  EXPECT_EQ(NV_AbortImagePDF(job_), NV_OK);
}

// A JPEG passes through unchanged: no decoding, so no factory is needed.
TEST_F(WithoutImagingFactory, JpegPagesStillPassThrough) {
  EXPECT_EQ(NV_AddImageFile(job_, nvwin::Fixture("photo.jpg").c_str()), NV_OK);
  EXPECT_EQ(NV_AddJPGPage(job_, nvwin::Fixture("photo.jpg").c_str()), NV_OK);
  EXPECT_EQ(NV_FinishImagePDF(job_), NV_OK);
}

// COM and the factory come before the temporary file, so a target whose
// folder is missing answers -7 as well.
TEST_F(WithoutImagingFactory, JpegExportAnswersNoEncoder) {
  EXPECT_EQ(NV_AbortImagePDF(job_), NV_OK);
  const std::string pdf = nvwin::Fixture("numbered.pdf");
  const int32_t page = 1, width = 60, quality = 88;
  for (const std::string& jpg : {folder_.File("page.jpg"), folder_.File("missing\\page.jpg")}) {
    SCOPED_TRACE(jpg);
    EXPECT_EQ(NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &quality),
              NV_JPEG_NO_ENCODER);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{}) << "nothing is left behind";
  }
}

}  // namespace
