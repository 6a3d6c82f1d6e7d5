// Printing through Nolvane.dll under Wine on a real CUPS queue: the print
// dialog answered from inside the test, the device context of the chosen
// printer, and the PDF that cups-pdf writes read back page by page.
#include <windows.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_answerer.h"
#include "nolvane.h"
#include "platform/win32/wide_text.h"
#include "print_module/printed_pages.h"
#include "print_spooler.h"
#include "render/win32/printer_surface.h"
#include "render/print_pages.h"
#include "render/print_source.h"
#include "samples/temp_folder.h"
#include "windows_fixtures.h"

namespace {

using nvprinttest::BarredPdf;
using nvprinttest::PageNumbers;
using nvprinttest::PrintedPage;
using nvprinttest::ReadPrintedPages;
using nvwin::DialogAnswer;
using nvwin::DialogAnswerer;

constexpr double kTolerance = 2;  // points

// The printer's sheet and printable area in points, from its device context.
struct SheetGeometry {
  double sheet_width = 0, sheet_height = 0;
  double area_left = 0, area_top = 0, area_width = 0, area_height = 0;
};

SheetGeometry GeometryOf(HDC dc) {
  const double across = 72.0 / GetDeviceCaps(dc, LOGPIXELSX);
  const double down = 72.0 / GetDeviceCaps(dc, LOGPIXELSY);
  return {GetDeviceCaps(dc, PHYSICALWIDTH) * across,   GetDeviceCaps(dc, PHYSICALHEIGHT) * down,
          GetDeviceCaps(dc, PHYSICALOFFSETX) * across, GetDeviceCaps(dc, PHYSICALOFFSETY) * down,
          GetDeviceCaps(dc, HORZRES) * across,         GetDeviceCaps(dc, VERTRES) * down};
}

// A page of width x height points scaled whole into the printable area,
// shape kept, centred in it.
void ExpectFittedAndCentred(const PrintedPage& printed, double width, double height,
                            const SheetGeometry& sheet) {
  const double scale = std::min(sheet.area_width / width, sheet.area_height / height);
  const double left = sheet.area_left + (sheet.area_width - width * scale) / 2;
  const double top = sheet.area_top + (sheet.area_height - height * scale) / 2;
  EXPECT_NEAR(printed.sheet_width, sheet.sheet_width, kTolerance);
  EXPECT_NEAR(printed.sheet_height, sheet.sheet_height, kTolerance);
  EXPECT_NEAR(printed.left, left, kTolerance);
  EXPECT_NEAR(printed.top, top, kTolerance);
  EXPECT_NEAR(printed.right, left + width * scale, kTolerance);
  EXPECT_NEAR(printed.bottom, top + height * scale, kTolerance);
}

// A visible top-level window of this thread to own the dialog, the test
// queue as Wine's default printer, and a file named for this test alone.
class WindowsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = CreateWindowExW(0, L"STATIC", L"Nolvane print test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    if (owner_ == nullptr) GTEST_SKIP() << "no window can be created: no display for the dialog";
    ASSERT_TRUE(nvwin::QueueKnown())
        << "Wine does not list the CUPS queue (is the spooler running, libcups2:i386 installed?)";
    ASSERT_TRUE(SetDefaultPrinterW(nvwin::QueueName().c_str()));
  }
  void TearDown() override {
    if (owner_ != nullptr) DestroyWindow(owner_);
  }

  std::string Write(const std::string& bytes) {
    name_ = nvwin::NewDocumentName();
    const std::string path = folder_.File(name_);
    nvwin::WriteBytes(path, bytes);
    return path;
  }
  int32_t Print(const std::string& path) const {
    return NV_PrintPDF(path.c_str(), reinterpret_cast<intptr_t>(owner_));
  }
  // A whole job printed after the one under test; the queue prints in
  // order, so once it has landed anything sent before it has too.
  void PrintAfterwards() {
    const std::string later = Write(BarredPdf(1));
    DialogAnswerer answerer({});
    ASSERT_EQ(Print(later), NV_PRINT_DONE);
    ASSERT_TRUE(nvwin::LandedPdf(name_).has_value());
  }

  HWND owner_ = nullptr;
  nvwin::TempFolder folder_;
  std::string name_;
};

TEST_F(WindowsPrint, TheChosenPagesLandFittedAndCentredUnderTheFileName) {
  const std::string pdf = Write(BarredPdf(4));
  DialogAnswerer answerer({.from = 2, .to = 3});
  ASSERT_EQ(Print(pdf), NV_PRINT_DONE);
  ASSERT_EQ(answerer.dialogs_seen(), 1);
  EXPECT_EQ(answerer.seen().owner, owner_);
  EXPECT_TRUE(answerer.seen().pages_enabled);
  EXPECT_FALSE(answerer.seen().selection_enabled);
  EXPECT_FALSE(answerer.seen().print_to_file_enabled);

  const auto landed = nvwin::LandedPdf(name_);
  ASSERT_TRUE(landed.has_value()) << "nothing landed for the job " << name_;
  const std::vector<PrintedPage> pages = ReadPrintedPages(*landed);
  // Wine's dialog keeps the From and To it was given but never reports
  // PD_PAGENUMS back, so there the choice reads as all pages.
  const std::vector<int> chosen =
      nvwin::RunningUnderWine() ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{2, 3};
  EXPECT_EQ(PageNumbers(pages), chosen);
  const nvwin::PrinterDc printer;
  for (const PrintedPage& page : pages) {
    SCOPED_TRACE(page.bars);
    ExpectFittedAndCentred(page, 612, 792, GeometryOf(printer.get()));
  }
}

TEST_F(WindowsPrint, ALandscapePageIsReducedToTheSheetsWidth) {
  const std::string pdf = Write(BarredPdf(1, 842, 595));
  DialogAnswerer answerer({});
  ASSERT_EQ(Print(pdf), NV_PRINT_DONE);
  const auto landed = nvwin::LandedPdf(name_);
  ASSERT_TRUE(landed.has_value());
  const std::vector<PrintedPage> pages = ReadPrintedPages(*landed);
  ASSERT_EQ(PageNumbers(pages), std::vector<int>{1});
  const nvwin::PrinterDc printer;
  ExpectFittedAndCentred(pages[0], 842, 595, GeometryOf(printer.get()));
}

// The dialog of Wine offers one From-To range; the job's range table is
// tested on the printer's device context directly.
TEST_F(WindowsPrint, RangesPrintInTheirOrderAndRepeatTheirPages) {
  const std::string pdf = Write(BarredPdf(3));
  const nvwin::PrinterDc printer;
  nv::print::gdi::PrinterSurface surface(printer.get());
  const nv::print::PrintSource source(pdf);
  ASSERT_TRUE(source);
  const NvPrintRange ranges[] = {{3, 3}, {1, 2}, {2, 2}};
  ASSERT_EQ(nv::print::PrintPages(surface, source, name_, ranges), NV_PRINT_DONE);
  const auto landed = nvwin::LandedPdf(name_);
  ASSERT_TRUE(landed.has_value());
  EXPECT_EQ(PageNumbers(ReadPrintedPages(*landed)), (std::vector<int>{3, 1, 2, 2}));
}

TEST_F(WindowsPrint, CancellingGivesOneAndNoJob) {
  const std::string pdf = Write(BarredPdf(2));
  const std::string cancelled = name_;
  {
    DialogAnswerer answerer({.print = false});
    EXPECT_EQ(Print(pdf), NV_PRINT_CANCELLED);
    EXPECT_EQ(answerer.dialogs_seen(), 1);
  }
  PrintAfterwards();
  EXPECT_FALSE(nvwin::AnythingLanded(cancelled));
}

TEST_F(WindowsPrint, AFailingPageAbortsTheWholeJob) {
  const std::string pdf = Write(BarredPdf(3, 612, 792, /*unloadable=*/2));
  const std::string aborted = name_;
  {
    DialogAnswerer answerer({});
    EXPECT_EQ(Print(pdf), NV_PRINT_PAGE_NOT_PRINTABLE);
    EXPECT_EQ(answerer.dialogs_seen(), 1);
  }
  PrintAfterwards();
  EXPECT_FALSE(nvwin::AnythingLanded(aborted));
}

TEST_F(WindowsPrint, BadOwnersAndMissingFilesShowNoDialog) {
  const std::string pdf = Write(BarredPdf(1));
  const std::string text = folder_.File("notes.pdf");
  nvwin::WriteBytes(text, "not a PDF");
  const HWND gone = CreateWindowExW(0, L"STATIC", L"gone", 0, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  struct Row {
    const char* name;
    std::string path;
    HWND owner;
    int32_t expected;
  };
  const Row rows[] = {
      {"no owner", pdf, nullptr, NV_BAD_ARGUMENT},
      {"destroyed owner", pdf, gone, NV_BAD_ARGUMENT},
      {"missing file", folder_.File("missing.pdf"), owner_, NV_PRINT_NOT_LOADABLE},
      {"not a PDF", text, owner_, NV_PRINT_NOT_LOADABLE},
  };
  DialogAnswerer answerer({.print = false});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NV_PrintPDF(row.path.c_str(), reinterpret_cast<intptr_t>(row.owner)), row.expected);
  }
  EXPECT_EQ(answerer.dialogs_seen(), 0);
}

// A ten-digit offset, as cross-reference entries and offsets past 4 GiB
// have.
std::string TenDigits(uint64_t value) {
  const std::string digits = std::to_string(value);
  return std::string(10 - std::min<size_t>(10, digits.size()), '0') + digits;
}

// The PDF moved to the end of a sparse file of `size` bytes: only its header
// stays at the start, so a reader whose positions are cut to 32 bits finds
// zeros there; the cross-reference offsets move with the objects.
void WriteStretchedPdf(const std::string& path, const std::string& pdf, uint64_t size) {
  const size_t body = pdf.find("1 0 obj");
  const size_t start_mark = pdf.rfind("startxref\n") + std::string("startxref\n").size();
  const size_t table = std::stoull(pdf.substr(start_mark));
  ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
  std::string moved = pdf.substr(body, start_mark - body);
  const uint64_t gap = size - (moved.size() + 10 + std::string("\n%%EOF\n").size()) - body;
  // Entries of 20 bytes after the "xref" and "0 N" lines; in use ends in "n".
  for (size_t at = moved.find('\n', table - body + 5) + 1; moved.compare(at, 7, "trailer") != 0;
       at += 20) {
    if (moved[at + 17] == 'n') moved.replace(at, 10, TenDigits(std::stoull(moved.substr(at, 10)) + gap));
  }
  moved += TenDigits(table + gap) + "\n%%EOF\n";
  ASSERT_TRUE(nvtest::WriteSparseFile(path, pdf.substr(0, body), size, moved));
}

// PDFium's reader interface counts in 32 bits on Windows: a file of more
// than 4 GiB that the page count opens reaches the dialog too.
TEST_F(WindowsPrint, AFileOfMoreThanFourGibibytesReachesTheDialog) {
  const std::string pdf = Write("");
  WriteStretchedPdf(pdf, BarredPdf(2), (4ull << 30) + (1ull << 20));
  ASSERT_EQ(NV_GetPageCount(pdf.c_str()), 2);
  {
    DialogAnswerer answerer({.print = false});
    EXPECT_EQ(Print(pdf), NV_PRINT_CANCELLED);
    EXPECT_EQ(answerer.dialogs_seen(), 1);
  }
}

// The dialog runs in the thread's own apartment when it has one, and the
// call leaves the thread's COM as it found it.
TEST_F(WindowsPrint, TheDialogRunsInTheThreadsApartment) {
  const std::string pdf = Write(BarredPdf(1));
  struct Row {
    const char* name;
    bool multithreaded_first;
    HRESULT entering_afterwards;  // COINIT_MULTITHREADED once the call is over
  };
  const Row rows[] = {{"no apartment", false, S_OK}, {"multithreaded apartment", true, S_FALSE}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.multithreaded_first) {
      ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    }
    DialogAnswerer answerer({.print = false});
    EXPECT_EQ(Print(pdf), NV_PRINT_CANCELLED);
    EXPECT_EQ(answerer.dialogs_seen(), 1);
    const HRESULT entered = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(entered, row.entering_afterwards);
    if (SUCCEEDED(entered)) CoUninitialize();
    if (row.multithreaded_first) CoUninitialize();
  }
}

// Another Windows program, run while the dialog is open: it may read the
// file but neither overwrite, rename nor delete it.
int ProbeFromAnotherProcess(const std::string& path) {
  wchar_t own[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring probe(own, length);
  probe = probe.substr(0, probe.find_last_of(L"\\/") + 1) + L"nolvane_share_probe.exe";
  std::wstring command = L"\"" + probe + L"\" \"" + nv::platform::Widen(path).value() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(probe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

TEST_F(WindowsPrint, WhileTheDialogIsOpenOtherProgramsCanOnlyReadTheFile) {
  const std::string bytes = BarredPdf(2);
  const std::string pdf = Write(bytes);
  int probed = -1;
  DialogAnswerer answerer(
      {.print = false, .while_open = [&] { probed = ProbeFromAnotherProcess(pdf); }});
  EXPECT_EQ(Print(pdf), NV_PRINT_CANCELLED);
  ASSERT_EQ(answerer.dialogs_seen(), 1);
  constexpr int kRead = 1;  // and not 2 write, 4 rename, 8 delete
  EXPECT_EQ(probed, kRead);
  EXPECT_EQ(nvtest::ReadFile(pdf), bytes);
  // Once the call is over the file is free again.
  EXPECT_EQ(ProbeFromAnotherProcess(pdf) & 8, 8);
}

}  // namespace
