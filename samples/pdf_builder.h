// Builds PDF fixtures in code so that tests never depend on checked-in
// binary files. Output is PDF 1.7 with uncompressed objects and an exact
// cross-reference table, so strict readers open it without repair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvtest {

// Every member has a default so designated initializers can leave any of
// them out without -Wmissing-field-initializers noise.

// A PDF string value, stored in its serialized form.
struct PdfString {
  // Literal string "(...)" holding exactly these bytes.
  static PdfString Literal(std::string_view bytes);
  // UTF-16BE hex string with byte order mark, converted from UTF-8.
  static PdfString FromUtf8(std::string_view utf8);
  // UTF-16BE hex string with byte order mark from raw code units, so tests
  // can write unpaired surrogates.
  static PdfString FromUtf16(std::u16string_view units);

  std::string token = {};  // e.g. "(Title)" or "<FEFF0041>"
};

struct Rgb {
  double r = 0;  // components in 0..1
  double g = 0;
  double b = 0;
};

// Rectangle in user space points; (x, y) is the lower-left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// One line of Helvetica text; the bytes are WinAnsi encoded.
struct TextRun {
  double x = 72;
  double y = 720;
  double font_size = 12;
  std::string text = {};
};

struct FilledRect {
  Rect rect = {};
  Rgb color = {};
};

// Uncompressed 8-bit DeviceRGB image drawn into `placement`.
struct PlacedImage {
  int width = 0;
  int height = 0;
  std::string rgb_pixels = {};  // width * height * 3 bytes, top row first
  Rect placement = {};
};

// Square annotation whose normal appearance fills its rectangle.
struct SquareAnnotation {
  Rect rect = {};
  Rgb fill = {};
};

enum class RotateOn {
  kPage,    // /Rotate on the page dictionary
  kParent,  // /Rotate on an intermediate /Pages node holding only this page
};

struct SamplePage {
  double width = 612;
  double height = 792;
  // Written verbatim, so odd values such as -90 or 450 are possible.
  std::optional<int> rotate = {};
  RotateOn rotate_on = RotateOn::kPage;
  // Drawn in this order: rectangles, images, text, then raw_content.
  std::vector<FilledRect> rects = {};
  std::vector<PlacedImage> images = {};
  std::vector<TextRun> text = {};
  std::vector<SquareAnnotation> annotations = {};
  std::string raw_content = {};  // appended verbatim to the content stream
  // When false the page tree entry is an integer object: it is counted in
  // /Count but readers cannot load it as a page.
  bool loadable = true;
  // How many times the page tree's /Kids lists this one page object, each
  // listing counted in /Count, so readers see that many pages sharing one
  // dictionary.
  int listings = 1;
  // When true /Contents is an array of the content stream and a reference to
  // an object the file does not hold, as damaged files have it.
  bool contents_name_a_missing_object = false;
};

enum class DestView { kXyz, kFit };

// Where an outline item leads. A page index outside the document is written
// as a reference to a non-page object, so it resolves to no page.
struct OutlineTarget {
  enum class Kind { kNone, kDest, kGoTo, kUri };

  static OutlineTarget Dest(int page_index, DestView view = DestView::kXyz);
  static OutlineTarget GoTo(int page_index, DestView view = DestView::kXyz);
  static OutlineTarget Uri(std::string uri);

  Kind kind = Kind::kNone;
  int page_index = 0;
  DestView view = DestView::kXyz;
  std::string uri = {};
};

struct OutlineItem {
  std::optional<PdfString> title = {};  // no /Title key when unset
  OutlineTarget target = {};
  bool open = true;  // sign of /Count
  std::vector<OutlineItem> children = {};
};

// Indices from the top level down: {1, 0} is the first child of the second
// top-level item.
using OutlinePath = std::vector<std::size_t>;

enum class OutlineLink { kFirst, kNext };

// Replaces one link of an outline item, to build cycles that a consistent
// tree cannot express.
struct OutlineRedirect {
  OutlinePath from = {};
  OutlineLink link = OutlineLink::kNext;
  OutlinePath to = {};
};

struct InfoEntry {
  std::string key = {};  // name without the leading slash, e.g. "Title"
  PdfString value = {};
};

class PdfBuilder {
 public:
  // Returns the index of the new page.
  int AddPage(SamplePage page);
  // Without a call the document has no info dictionary.
  void SetInfo(std::vector<InfoEntry> entries);
  // Appends a top-level item and returns its index.
  std::size_t AddOutline(OutlineItem item);
  void AddOutlineRedirect(OutlineRedirect redirect);

  // A builder without pages yields a page tree with /Count 0 and /Kids [].
  std::string Bytes() const;
  void WriteTo(const std::filesystem::path& path) const;

 private:
  std::vector<SamplePage> pages_;
  std::optional<std::vector<InfoEntry>> info_;
  std::vector<OutlineItem> outlines_;
  std::vector<OutlineRedirect> redirects_;
};

// Throws std::runtime_error when the file cannot be written.
void WriteFile(const std::string& utf8_path, std::string_view bytes);

std::string TruncatedPdf(std::string_view pdf, std::size_t length);
// Pseudo-random bytes, the same for a given seed.
std::string GarbageBytes(std::size_t size, std::uint32_t seed = 1);
std::string PdfWithNoPages();
// The first of `page_count` pages is counted but cannot be loaded; the
// others carry the text "Page N".
std::string PdfWithUnloadableFirstPage(int page_count);

}  // namespace nvtest
