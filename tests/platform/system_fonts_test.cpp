// The installed-font list served to PDFium after each start: pages whose
// fonts are not embedded render exactly as with PDFium's own scan of the
// font folders, and the list is read again when a font folder changes.
#include <filesystem>
#include <mutex>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "pdfium_api.h"
#include "platform/posix/system_fonts/font_matching.h"
#include "platform/posix/system_fonts/font_tables.h"
#include "platform/posix/system_fonts/installed_fonts.h"
#include "platform/system_fonts.h"
#include "samples/pdf_builder.h"
#include "samples/font_pdfs.h"
#include "samples/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nvtest::FontRequestPage;

// SubstituteFontPagesArePixelIdentical expects one page per row, in this order, and pairs row i
// with page i. In PDF names #20 is an escaped space, so Liberation#20Sans asks for "Liberation
// Sans" while LiberationMono is asked for without spaces.
std::vector<FontRequestPage> Requests() {
  return {
      {"DejaVuSans", 32, 400},          {"DejaVuSerif-Bold", 34, 700},
      {"LiberationSans-Italic", 96, 400}, {"LiberationMono", 33, 400},
      {"Arial", 32, 400},               {"Arial,Bold", 32, 700},
      {"TimesNewRoman,Italic", 98, 400}, {"CourierNew", 33, 400},
      {"Verdana", 32, 400},             {"Georgia,BoldItalic", 98, 700},
      {"Wingdings", 4, 400},            {"Univers", 32, 400},
      {"LiberationSerif", 34, 400},     {"LiberationMono-Bold", 33, 700},
      {"Liberation#20Sans", 32, 400},   {"DejaVu#20Sans", 32, 400},
      {"DejaVu#20Serif,Bold", 34, 700}, {"DejaVu#20Sans#20Mono", 33, 400},
  };
}

// PDFium must be started and stopped by hand here: the engine lock keeps
// every other session of the process out meanwhile.
std::vector<std::string> RenderEveryPage(const std::string& pdf_path, FPDF_SYSFONTINFO* fonts,
                                         bool our_handler) {
  const std::lock_guard lock(nv::EngineLock());
  FPDF_InitLibrary();
  // our_handler wins over fonts; with neither, PDFium keeps its own scan of the font folders. The
  // choice has to come after the library starts and before a page is loaded, since loading and
  // drawing pages looks fonts up.
  if (our_handler) {
    nv::fonts::InstallSystemFontHandler();
  } else if (fonts != nullptr) {
    FPDF_SetSystemFontInfo(fonts);
  }
  std::vector<std::string> pages;
  // A file that does not load gives an empty vector, which callers notice by comparing the size
  // with the number of pages they wrote.
  FPDF_DOCUMENT document = FPDF_LoadDocument(pdf_path.c_str(), nullptr);
  for (int i = 0; document != nullptr && i < FPDF_GetPageCount(document); ++i) {
    FPDF_PAGE page = FPDF_LoadPage(document, i);
    // With no buffer passed in, PDFium allocates one and picks the row length. A row needs at
    // least 900 * 3 = 2700 bytes, and the copy below uses the real stride.
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(900, 120, FPDFBitmap_BGR, nullptr, 0);
    FPDFBitmap_FillRect(bitmap, 0, 0, 900, 120, 0xFFFFFFFF);
    FPDF_RenderPageBitmap(bitmap, page, 0, 0, 900, 120, 0, 0);
    const auto* bytes = static_cast<const char*>(FPDFBitmap_GetBuffer(bitmap));
    // The buffer belongs to the bitmap, so its bytes are copied out before the bitmap is
    // destroyed.
    pages.emplace_back(bytes, static_cast<size_t>(FPDFBitmap_GetStride(bitmap)) * 120);
    FPDFBitmap_Destroy(bitmap);
    FPDF_ClosePage(page);
  }
  if (document != nullptr) FPDF_CloseDocument(document);
  FPDF_DestroyLibrary();
  return pages;
}

// A handler that knows no installed face: PDFium falls back to its own.
FPDF_SYSFONTINFO NoInstalledFonts() {
  // The entries fill the struct by position, after the interface version: release, enumerate, map,
  // get font, get data, face name, charset, delete. Mapping and lookup return null, so no handle
  // is ever given out and the data callback has nothing to read. Release does nothing because the
  // caller owns the struct.
  return {1,
          [](FPDF_SYSFONTINFO*) {},
          [](FPDF_SYSFONTINFO*, void*) {},
          [](FPDF_SYSFONTINFO*, int, FPDF_BOOL, int, int, const char*, FPDF_BOOL*) -> void* { return nullptr; },
          [](FPDF_SYSFONTINFO*, const char*) -> void* { return nullptr; },
          [](FPDF_SYSFONTINFO*, void*, unsigned int, unsigned char*, unsigned long) -> unsigned long { return 0; },
          nullptr,
          nullptr,
          [](FPDF_SYSFONTINFO*, void*) {}};
}

TEST(SystemFonts, SubstituteFontPagesArePixelIdentical) {
  {
    // The font list is read under the engine lock, as in SomeInstalledFontFile. The inner block
    // releases it before RenderEveryPage takes it again.
    const std::lock_guard lock(nv::EngineLock());
    if (nv::fonts::CurrentFontList().faces.empty()) GTEST_SKIP() << "no fonts installed";
  }
  const auto requests = Requests();
  nvtest::TempFolder folder;
  const std::string pdf = folder.File("fonts.pdf");
  nvtest::WriteFile(pdf, nvtest::SubstituteFontPdf(requests));
  const auto pdfium_scan = RenderEveryPage(pdf, nullptr, false);
  const auto served = RenderEveryPage(pdf, nullptr, true);
  const auto served_again = RenderEveryPage(pdf, nullptr, true);  // the list kept from before
  // PDFium keeps the pointer to this struct until the library is destroyed, so it must live
  // through the whole call below.
  FPDF_SYSFONTINFO none = NoInstalledFonts();
  const auto builtin_only = RenderEveryPage(pdf, &none, false);
  // These are assertions because the loop below indexes the vectors by request; a short one must
  // end the test here.
  ASSERT_EQ(pdfium_scan.size(), requests.size());
  ASSERT_EQ(served.size(), requests.size());
  ASSERT_EQ(served_again.size(), requests.size());
  int served_by_installed_faces = 0;
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i].base_font);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole pixel buffers; the
    // trace names the font instead.
    EXPECT_TRUE(served[i] == pdfium_scan[i]);
    EXPECT_TRUE(served_again[i] == pdfium_scan[i]);
    // Adds 1 when the page looks different without installed faces, which means an installed face
    // drew it.
    served_by_installed_faces += builtin_only[i] != pdfium_scan[i];
  }
  // Otherwise the rows would prove nothing about installed faces.
  EXPECT_GE(served_by_installed_faces, 4);
  std::printf("%d of %zu pages drawn with installed faces\n", served_by_installed_faces,
              requests.size());
}

// The first installed TrueType face file, to copy into a test folder.
std::optional<fs::path> SomeInstalledFontFile() {
  const std::lock_guard lock(nv::EngineLock());
  for (const auto& face : nv::fonts::CurrentFontList().faces) {
    // A nonzero offset means the face starts further inside its file; at offset 0 a plain copy of
    // the file has the face at its start.
    if (face.path.ends_with(".ttf") && face.offset == 0) return face.path;
  }
  return std::nullopt;
}

TEST(SystemFonts, ListIsReadAgainWhenAFolderChanges) {
  const auto font = SomeInstalledFontFile();
  if (!font) GTEST_SKIP() << "no TrueType font installed";
  nvtest::TempFolder folder;
  const fs::path sub = folder.path() / "sub";
  fs::create_directories(sub);
  fs::copy_file(*font, sub / "a.ttf");
  // Both copies hold the same bytes and differ in name and folder. The face expected below comes
  // from the subfolder, so the scan has to descend into it.
  fs::copy_file(*font, folder.path() / "ignored.txt");
  const auto first = nv::fonts::ScanFontFolders({folder.path().string()});
  ASSERT_EQ(first->faces.size(), 1u);
  EXPECT_EQ(first->faces[0].path, (sub / "a.ttf").string());
  EXPECT_FALSE(nv::fonts::FoldersChanged(*first));

  fs::copy_file(*font, sub / "b.TTF");  // the same face again: kept once
  // The new file lies in the subfolder, not in the folder that was passed in, so a change below
  // the root must be noticed too. It counts as a change even though the face count stays at 1.
  EXPECT_TRUE(nv::fonts::FoldersChanged(*first));
  const auto second = nv::fonts::ScanFontFolders({folder.path().string()});
  EXPECT_EQ(second->faces.size(), 1u);
  EXPECT_FALSE(nv::fonts::FoldersChanged(*second));
  // The second list still refers to this folder; its disappearance has to be reported as a change.
  fs::remove_all(sub);
  EXPECT_TRUE(nv::fonts::FoldersChanged(*second));
  // Just ignored.txt is left, so an empty list shows that font data under that extension is not
  // read.
  EXPECT_TRUE(nv::fonts::ScanFontFolders({folder.path().string()})->faces.empty());
}

// Builds a TrueType name table: a 6-byte header, 12 bytes per record, then the strings. strings[i]
// belongs to records[i], so both vectors need the same length. One record with "Liberation" puts
// the strings at 6 + 12 = 18, with length 10 and offset 0, 28 bytes in all.
std::string NameTable(const std::vector<std::array<uint16_t, 4>>& records,
                      const std::vector<std::string>& strings) {
  std::string table, pool;
  // Font tables are big-endian, so the high byte goes first.
  auto put16 = [&](uint16_t v) { table += static_cast<char>(v >> 8), table += static_cast<char>(v & 0xFF); };
  put16(0), put16(static_cast<uint16_t>(records.size())), put16(static_cast<uint16_t>(6 + 12 * records.size()));
  for (size_t i = 0; i < records.size(); ++i) {
    for (const uint16_t field : records[i]) put16(field);  // platform, encoding, language, name id
    // The offset is the pool's size before this string is added, so it counts from the start of
    // the string area.
    put16(static_cast<uint16_t>(strings[i].size())), put16(static_cast<uint16_t>(pool.size()));
    pool += strings[i];
  }
  return table + pool;
}

// The span does not own the bytes: text must outlive it. A temporary argument lasts until the end
// of the full expression, long enough for a call inside an EXPECT.
std::span<const uint8_t> Bytes(const std::string& text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(FontTables, NamesFromTheNameTable) {
  // The length is given because the text contains zero bytes. The surrogates D83D DE00 combine as
  // 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which is F0 9F 98 80 in UTF-8.
  const std::string utf16 = std::string("\0D\0e\xD8\x3D\xDE\x00", 8);  // "De" and U+1F600
  const struct {
    const char* name;
    std::string table;
    std::string expected;
  } rows[] = {
      {"Mac Roman", NameTable({{1, 0, 0, 1}}, {"Liberation"}), "Liberation"},
      {"Windows Unicode", NameTable({{3, 1, 1033, 1}}, {utf16}), "De\xF0\x9F\x98\x80"},
      {"other platforms skipped", NameTable({{3, 10, 0, 1}, {1, 0, 0, 1}}, {"x", "Mac"}), "Mac"},
      {"first fit wins", NameTable({{1, 0, 0, 1}, {3, 1, 1033, 1}}, {"Mac", utf16}), "Mac"},
      {"other ids skipped", NameTable({{1, 0, 0, 2}, {1, 0, 0, 1}}, {"Bold", "Family"}), "Family"},
      {"odd UTF-16 length", NameTable({{3, 1, 1033, 1}, {1, 0, 0, 1}}, {"abc", "Mac"}), ""},
      {"none", NameTable({{1, 0, 0, 2}}, {"Bold"}), ""},
      {"too short", "\0\0\0", ""},
  };
  for (const auto& row : rows) {
    // The 1 is the name id looked for. In the odd-length row the Windows record fits but cannot be
    // decoded, and the result is empty: the Mac record after it is not tried.
    EXPECT_EQ(nv::fonts::NameFromTable(Bytes(row.table), 1), row.expected) << row.name;
  }
  std::string past_end = NameTable({{1, 0, 0, 1}}, {"Family"});
  // The table is 18 + 6 = 24 bytes long; without the last one the string ends past the table. The
  // result must be empty, not a shortened "Famil".
  past_end.resize(past_end.size() - 1);
  EXPECT_EQ(nv::fonts::NameFromTable(Bytes(past_end), 1), "");
}

TEST(FontTables, StylesAndCharsets) {
  using namespace nv::fonts;
  // The serif style can come from the first name alone, since the second says just "Bold Italic".
  // In the next check "Oblique" counts as italic and "Sans" adds no style.
  EXPECT_EQ(StylesFromNames("DejaVu Serif Bold Italic", "Bold Italic"),
            kStyleForceBold | kStyleItalic | kStyleSerif);
  EXPECT_EQ(StylesFromNames("Liberation Sans Oblique", "Oblique"), kStyleItalic);
  std::string os2(86, '\0');
  // The code page bits are a big-endian 32-bit field at offset 78, so byte 78 holds bits 31 to 24
  // and byte 79 bits 23 to 16. 0x80 sets bit 31 and 0x02 sets bit 17. The ANSI charset is expected
  // last although its bit is clear.
  os2[78] = '\x80', os2[79] = '\x02';  // symbol and Shift-JIS code pages
  EXPECT_EQ(CharsetsFromOs2(Bytes(os2)), (std::vector<Charset>{kShiftJis, kSymbol, kAnsi}));
  // One byte short of the 86 that reach the end of the code page fields: the bits are ignored and
  // ANSI alone remains.
  EXPECT_EQ(CharsetsFromOs2(Bytes(os2.substr(0, 85))), (std::vector<Charset>{kAnsi}));
}

}  // namespace
