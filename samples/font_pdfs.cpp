/*
 * Writes small PDFs as text: each page's four objects are built with their final numbers already
 * inside, then Document puts the catalog and page tree in front and Assemble adds the
 * cross-reference table. Numbering is by position, so the public functions and Document must
 * agree: catalog 1, page tree 2, pages from 3 in steps of four, and extra objects after the last
 * page.
 */
#include "samples/font_pdfs.h"

#include <cstdio>

namespace nvtest {
namespace {

// Goes into the content stream unescaped, so it must hold no backslash or unbalanced parenthesis,
// and its characters must lie in the 32 to 126 that Widths covers.
constexpr const char* kText = "Sphinx of black quartz, judge my vow 0123456789";

// Objects numbered from 1 in order, then the cross-reference table.
std::string Assemble(const std::vector<std::string>& objects) {
  std::string pdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const size_t offset : offsets) {
    char entry[21];
    // Readers find entry n by multiplying, so each must be exactly 20 bytes; the array has one
    // more for the terminator.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

std::string Content() {
  const std::string text = std::string("BT /F1 28 Tf 20 60 Td (") + kText + ") Tj ET";
  return "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream";
}

std::string Widths() {
  std::string widths = "[";
  // 95 entries, one for each code from FirstChar 32 to LastChar 126.
  for (int c = 32; c < 127; ++c) widths += " 600";
  return widths + " ]";
}

// Objects of one page from `first` on: page, content, font, descriptor.
std::vector<std::string> PageObjects(int first, const std::string& base_font, int flags,
                                     int weight, const std::string& font_file_reference) {
  const std::string n = std::to_string(first);
  return {
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 900 120] /Contents " + std::to_string(first + 1) +
          " 0 R /Resources << /Font << /F1 " + std::to_string(first + 2) + " 0 R >> >> >>",
      Content(),
      "<< /Type /Font /Subtype /TrueType /BaseFont /" + base_font +
          " /FirstChar 32 /LastChar 126 /Widths " + Widths() +
          " /Encoding /WinAnsiEncoding /FontDescriptor " + std::to_string(first + 3) + " 0 R >>",
      "<< /Type /FontDescriptor /FontName /" + base_font + " /Flags " + std::to_string(flags) +
          " /FontBBox [-200 -250 1200 950] /ItalicAngle " + ((flags & 64) ? "-12" : "0") +
          " /Ascent 900 /Descent -250 /CapHeight 700 /StemV 80 /FontWeight " +
          std::to_string(weight) + font_file_reference + " >>",
  };
}

std::string Document(const std::vector<std::vector<std::string>>& pages,
                     const std::vector<std::string>& extra_objects) {
  std::string kids;
  // The page tree is left empty to hold number 2 until the kids are known.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  for (const auto& page : pages) {
    // The next free number belongs to the page object, which PageObjects puts first in its four.
    kids += " " + std::to_string(objects.size() + 1) + " 0 R";
    objects.insert(objects.end(), page.begin(), page.end());
  }
  objects[1] = "<< /Type /Pages /Count " + std::to_string(pages.size()) + " /Kids [" + kids + " ] >>";
  objects.insert(objects.end(), extra_objects.begin(), extra_objects.end());
  return Assemble(objects);
}

}  // namespace

std::string SubstituteFontPdf(const std::vector<FontRequestPage>& pages) {
  std::vector<std::vector<std::string>> objects;
  int next = 3;
  for (const FontRequestPage& page : pages) {
    objects.push_back(PageObjects(next, page.base_font, page.flags, page.weight, ""));
    // Must equal the number of objects PageObjects returns.
    next += 4;
  }
  return Document(objects, {});
}

std::string EmbeddedFontPdf(const std::string& font_file) {
  // Catalog, pages, the page's four objects, then the font file (object 7).
  const auto page = PageObjects(3, "Embedded", 32, 400, " /FontFile2 7 0 R");
  // Length1 is the size of the font once decoded, the same as Length because the stream has no
  // filter.
  const std::string file = "<< /Length " + std::to_string(font_file.size()) + " /Length1 " +
                           std::to_string(font_file.size()) + " >>\nstream\n" + font_file +
                           "\nendstream";
  return Document({page}, {file});
}

}  // namespace nvtest
