#include "platform/system_fonts.h"

#include <cstdio>
#include <cstring>

#include "pdfium_api.h"
#include "platform/posix/system_fonts/font_matching.h"

namespace nv::fonts {
namespace {

// The list of the current session, looked up when PDFium first asks for a
// face (most documents embed their fonts and never ask); PDFium asks only
// inside calls made with the engine lock held.
const FontList* session_list = nullptr;

const FontList& SessionList() {
  if (session_list == nullptr) session_list = &CurrentFontList();
  return *session_list;
}

const InstalledFace* Face(void* font) { return static_cast<const InstalledFace*>(font); }
void* Handle(const InstalledFace* face) {
  return const_cast<void*>(static_cast<const void*>(face));
}

void Release(FPDF_SYSFONTINFO*) {}

// Every face with the charsets its file supports, in the order of the scan.
void EnumFonts(FPDF_SYSFONTINFO*, void* mapper) {
  for (const InstalledFace& face : SessionList().faces) {
    for (const Charset charset : face.charsets) {
      FPDF_AddInstalledFont(mapper, face.name.c_str(), charset);
    }
  }
}

void* MapFont(FPDF_SYSFONTINFO*, int weight, FPDF_BOOL italic, int charset, int pitch_family,
              const char* face, FPDF_BOOL*) {
  const FontRequest request{weight, italic != 0, charset, pitch_family, face ? face : ""};
  return Handle(MapInstalledFont(SessionList(), request));
}

void* GetFont(FPDF_SYSFONTINFO*, const char* face) {
  return Handle(InstalledFaceNamed(SessionList(), face ? face : ""));
}

// Where the data asked for lie in the file: all of a single face's file
// (table 0), all of a collection ('ttcf'), or one table.
TableLocation DataLocation(const InstalledFace& face, unsigned int table) {
  if (table == 0) return {0, face.offset != 0 ? 0 : face.file_size};
  if (table == kTagCollection) return {0, face.offset != 0 ? face.file_size : 0};
  return FindTable(face.tables, table).value_or(TableLocation{});
}

unsigned long GetFontData(FPDF_SYSFONTINFO*, void* font, unsigned int table,
                          unsigned char* buffer, unsigned long buffer_size) {
  if (font == nullptr) return 0;
  const TableLocation where = DataLocation(*Face(font), table);
  if (where.length == 0 || buffer == nullptr || buffer_size < where.length) return where.length;
  const ScopedFile file = OpenFontFile(Face(font)->path);
  if (!file || fseeko(file.get(), where.offset, SEEK_SET) != 0 ||
      std::fread(buffer, where.length, 1, file.get()) != 1) {
    return 0;
  }
  return where.length;
}

// The size needed (with the terminating NUL) when the buffer is short;
// otherwise the name's length, written with its NUL.
unsigned long GetFaceName(FPDF_SYSFONTINFO*, void* font, char* buffer,
                          unsigned long buffer_size) {
  if (font == nullptr) return 0;
  const std::string& name = Face(font)->name;
  if (buffer == nullptr || buffer_size <= name.size()) return name.size() + 1;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return name.size();
}

int GetFontCharset(FPDF_SYSFONTINFO*, void* font) {
  return font == nullptr ? kAnsi : MostSpecificCharset(*Face(font));
}

void DeleteFont(FPDF_SYSFONTINFO*, void*) {}

// Plain function pointers, never changed; PDFium holds the address only
// until FPDF_DestroyLibrary.
FPDF_SYSFONTINFO handler = {1,           Release,     EnumFonts,      MapFont,   GetFont,
                            GetFontData, GetFaceName, GetFontCharset, DeleteFont};

}  // namespace

void InstallSystemFontHandler() {
  session_list = nullptr;
  FPDF_SetSystemFontInfo(&handler);
}

}  // namespace nv::fonts
