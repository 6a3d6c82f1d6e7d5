/*
 * Turns a description of pages, outlines and info entries into the bytes of a PDF. PdfBuilder only
 * collects; Bytes hands its lists to a DocumentWriter, which numbers objects in an ObjectTable,
 * fills in their bodies and serialises them. Numbers often come before bodies, since pages,
 * outline items and links refer to each other in both directions. The string helpers at the top
 * produce tokens and operators, and the free functions at the end make input for failure cases,
 * such as cut-off, random or page-less files.
 */
#include "samples/pdf_builder.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>

#include "samples/temp_folder.h"

namespace nvtest {
namespace {

// PDF has no exponent notation, so numbers are always written fixed.
std::string Num(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                              std::chars_format::fixed, 4);
  std::string text(buffer, result.ptr);
  // Four decimals guarantee a point, so this can't eat the zeros of a whole number: 100 goes from
  // 100.0000 through "100." to 100, and 841.89 from 841.8900 to 841.89.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Far past every object a fixture writes, so no file holds it.
constexpr int kMissingObject = 999999;

std::string Ref(int object_number) {
  return std::to_string(object_number) + " 0 R";
}

std::string JoinRefs(const std::vector<int>& object_numbers) {
  std::string joined;
  for (int number : object_numbers) {
    joined += (joined.empty() ? "" : " ") + Ref(number);
  }
  return "[" + joined + "]";
}

// Origin and size, as the re operator takes them; /Rect and /MediaBox want two corners instead.
std::string RectOperands(const Rect& rect) {
  return Num(rect.x) + " " + Num(rect.y) + " " + Num(rect.width) + " " +
         Num(rect.height);
}

std::string ColorOperands(const Rgb& color) {
  return Num(color.r) + " " + Num(color.g) + " " + Num(color.b);
}

// CR and LF are escaped too: readers normalise raw line ends inside
// literal strings, which would change the bytes a test asked for.
std::string LiteralToken(std::string_view bytes) {
  std::string token = "(";
  for (char c : bytes) {
    switch (c) {
      case '(':
      case ')':
      case '\\':
        token += '\\';
        token += c;
        break;
      case '\r':
        token += "\\r";
        break;
      case '\n':
        token += "\\n";
        break;
      default:
        token += c;
    }
  }
  return token + ")";
}

// Reads one code point at pos, which must be inside the text, and moves pos past it. The lead byte
// tells how many bytes follow and each adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends
// as 0x20AC.
char32_t DecodeCodePoint(std::string_view utf8, std::size_t& pos) {
  constexpr unsigned char kLeadMask[] = {0x7F, 0x1F, 0x0F, 0x07};
  const auto lead = static_cast<unsigned char>(utf8[pos++]);
  const int trailing = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2
                       : lead >= 0xC0 ? 1 : -1;
  // Rejects a continuation byte in lead position and a sequence cut off by the end, before the
  // mask table or the following bytes are indexed.
  if (trailing < 0 || pos + trailing > utf8.size()) {
    throw std::invalid_argument("malformed UTF-8");
  }
  char32_t code_point = lead & kLeadMask[trailing];
  for (int i = 0; i < trailing; ++i) {
    const auto next = static_cast<unsigned char>(utf8[pos++]);
    if ((next & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8");
    code_point = (code_point << 6) | (next & 0x3F);
  }
  return code_point;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string units;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t code_point = DecodeCodePoint(utf8, pos);
    if (code_point < 0x10000) {
      units += static_cast<char16_t>(code_point);
    } else {
      // Above the 16-bit range a surrogate pair carries 10 bits in each half: 0x1F600 leaves
      // 0xF600, which splits into 0xD83D and 0xDE00.
      code_point -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code_point >> 10));
      units += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    }
  }
  return units;
}

// Exactly 20 bytes, the fixed size readers use to jump to an entry; the two-byte line end makes up
// the length.
std::string XrefEntry(std::size_t offset) {
  char entry[21];
  std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
  return entry;
}

// Object bodies by number; numbers are handed out before bodies are known
// because pages, parents and outline items reference each other.
class ObjectTable {
 public:
  int Reserve() {
    // Object 0 heads the free list, so the first body is object 1 and number n sits at index n -
    // 1. A number reserved but not Set comes out as an object with an empty body.
    bodies_.emplace_back();
    return static_cast<int>(bodies_.size());
  }

  void Set(int number, std::string body) {
    bodies_[number - 1] = std::move(body);
  }

  int Add(std::string body) {
    const int number = Reserve();
    Set(number, std::move(body));
    return number;
  }

  int AddStream(std::string_view entries, std::string_view data) {
    // The length counts the data alone; the line end before endstream is not part of it.
    std::string body = "<< /Length " + std::to_string(data.size());
    if (!entries.empty()) body += " " + std::string(entries);
    body += " >>\nstream\n";
    body += data;
    return Add(body + "\nendstream");
  }

  std::string Serialize(int root, std::optional<int> info) const {
    // The bytes above 127 in the second line mark the file as binary for tools that would
    // otherwise treat it as text.
    std::string out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      offsets.push_back(out.size());
      out += std::to_string(i + 1) + " 0 obj\n";
      out += bodies_[i];
      out += "\nendobj\n";
    }
    const std::size_t xref_offset = out.size();
    const std::string size = std::to_string(bodies_.size() + 1);
    out += "xref\n0 " + size + "\n0000000000 65535 f\r\n";
    for (std::size_t offset : offsets) out += XrefEntry(offset);
    out += "trailer\n<< /Size " + size + " /Root " + Ref(root);
    if (info) out += " /Info " + Ref(*info);
    out += " >>\nstartxref\n" + std::to_string(xref_offset) + "\n%%EOF\n";
    return out;
  }

 private:
  std::vector<std::string> bodies_;
};

std::string ImageName(std::size_t index) {
  return "Im" + std::to_string(index);
}

std::string FillOperators(const FilledRect& fill) {
  return "q " + ColorOperands(fill.color) + " rg " + RectOperands(fill.rect) +
         " re f Q\n";
}

// An image fills a unit square, which the cm matrix scales to the placement's size and moves to
// its corner.
std::string ImageOperators(const Rect& placement, std::size_t index) {
  return "q " + Num(placement.width) + " 0 0 " + Num(placement.height) + " " +
         Num(placement.x) + " " + Num(placement.y) + " cm /" +
         ImageName(index) + " Do Q\n";
}

std::string TextOperators(const TextRun& run) {
  return "BT /F1 " + Num(run.font_size) + " Tf " + Num(run.x) + " " +
         Num(run.y) + " Td " + LiteralToken(run.text) + " Tj ET\n";
}

// Later operators paint over earlier ones: fills lie at the bottom, then images, then text, then
// raw_content. Images appear by index only, so the result doesn't depend on their pixels.
std::string PageContent(const SamplePage& page) {
  std::string content;
  for (const FilledRect& fill : page.rects) content += FillOperators(fill);
  for (std::size_t i = 0; i < page.images.size(); ++i) {
    content += ImageOperators(page.images[i].placement, i);
  }
  for (const TextRun& run : page.text) content += TextOperators(run);
  return content + page.raw_content;
}

// Counts the rows a viewer shows at first: a closed item hides its descendants but counts itself.
// An open item with two leaf children beside a closed one with three gives 3 + 1 = 4.
int VisibleCount(const std::vector<OutlineItem>& items) {
  int count = 0;
  for (const OutlineItem& item : items) {
    count += 1 + (item.open ? VisibleCount(item.children) : 0);
  }
  return count;
}

// An outline item with its object number. The pointer leads into the caller's outlines, which must
// outlive it.
struct NumberedItem {
  const OutlineItem* item;
  int number;
  std::vector<NumberedItem> children;
};

// Walks one level per index, so {1, 0} is the first child of the second top item. An index past
// its level throws out_of_range; an empty path is refused because it would leave nothing found.
int FindNumber(const std::vector<NumberedItem>& top, const OutlinePath& path) {
  if (path.empty()) throw std::invalid_argument("empty outline path");
  const std::vector<NumberedItem>* level = &top;
  const NumberedItem* found = nullptr;
  for (std::size_t index : path) {
    found = &level->at(index);
    level = &found->children;
  }
  return found->number;
}

// Builds one file. It keeps references to the builder's lists, so it must not outlive them, and a
// second Write would add the document's objects to the table again.
class DocumentWriter {
 public:
  DocumentWriter(const std::vector<SamplePage>& pages,
                 const std::vector<OutlineItem>& outlines,
                 const std::vector<OutlineRedirect>& redirects)
      : pages_(pages), outlines_(outlines), redirects_(redirects) {
    font_ = table_.Add(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
        "/Encoding /WinAnsiEncoding >>");
    // Page i gets object i + 2, after the font. All are reserved now so that destinations and
    // annotations can name a page by number.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      page_numbers_.push_back(table_.Reserve());
    }
  }

  std::string Write(const std::optional<std::vector<InfoEntry>>& info) {
    const int catalog = table_.Reserve();
    // The tree and outlines create their objects while this body is being put together, so the
    // catalog is set only once their numbers are known. Without outlines, redirects have no
    // effect.
    std::string body = "<< /Type /Catalog /Pages " + Ref(WritePageTree());
    if (!outlines_.empty()) body += " /Outlines " + Ref(WriteOutlines());
    table_.Set(catalog, body + " >>");
    std::optional<int> info_number;
    if (info) info_number = table_.Add(InfoDictionary(*info));
    return table_.Serialize(catalog, info_number);
  }

 private:
  static std::string InfoDictionary(const std::vector<InfoEntry>& entries) {
    std::string body = "<<";
    for (const InfoEntry& entry : entries) {
      // Values go in as they are, so each token must already be valid PDF.
      body += " /" + entry.key + " " + entry.value.token;
    }
    return body + " >>";
  }

  int WritePageTree() {
    const int root = table_.Reserve();
    std::vector<int> kids;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      const int entry = WritePageTreeEntry(pages_[i], page_numbers_[i], root);
      // A page listed twice appears twice in /Kids and in /Count; with 0 listings its object is
      // written but not in the tree.
      kids.insert(kids.end(), pages_[i].listings, entry);
    }
    table_.Set(root, "<< /Type /Pages /Kids " + JoinRefs(kids) + " /Count " +
                         std::to_string(kids.size()) + " >>");
    return root;
  }

  // Returns the object that goes into the root's /Kids.
  int WritePageTreeEntry(const SamplePage& page, int number, int root) {
    if (!page.loadable) {
      // A bare number in place of a page dictionary: the tree still counts the page, but there is
      // nothing to load.
      table_.Set(number, "0");
      return number;
    }
    if (page.rotate && page.rotate_on == RotateOn::kParent) {
      // The page hangs under a node of its own and inherits /Rotate from it, so the root must list
      // the node and not the page.
      const int node = table_.Add(
          "<< /Type /Pages /Parent " + Ref(root) + " /Kids [" + Ref(number) +
          "] /Count 1 /Rotate " + std::to_string(*page.rotate) + " >>");
      WritePage(page, number, node);
      return node;
    }
    WritePage(page, number, root);
    return number;
  }

  void WritePage(const SamplePage& page, int number, int parent) {
    std::string body = "<< /Type /Page /Parent " + Ref(parent) +
                       " /MediaBox [0 0 " + Num(page.width) + " " +
                       Num(page.height) + "]";
    if (page.rotate && page.rotate_on == RotateOn::kPage) {
      body += " /Rotate " + std::to_string(*page.rotate);
    }
    body += " /Resources " + Resources(page);
    body += " /Contents " + ContentsEntry(page);
    if (!page.annotations.empty()) {
      body += " /Annots " + Annotations(page, number);
    }
    table_.Set(number, body + " >>");
  }

  std::string Resources(const SamplePage& page) {
    std::string resources = "<< /Font << /F1 " + Ref(font_) + " >>";
    if (!page.images.empty()) {
      resources += " /XObject <<";
      for (std::size_t i = 0; i < page.images.size(); ++i) {
        // Writes the image object here, so calling this again for a page would duplicate its
        // images.
        const int image = WriteImage(page.images[i]);
        resources += " /" + ImageName(i) + " " + Ref(image);
      }
      resources += " >>";
    }
    return resources + " >>";
  }

  int WriteImage(const PlacedImage& image) {
    // Three bytes per pixel: 4 x 2 needs 24. The cast makes the multiplication run in size_t, not
    // int.
    if (image.rgb_pixels.size() !=
        static_cast<std::size_t>(image.width) * image.height * 3) {
      throw std::invalid_argument("image pixel data does not match its size");
    }
    return table_.AddStream(
        "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) +
            " /Height " + std::to_string(image.height) +
            " /ColorSpace /DeviceRGB /BitsPerComponent 8",
        image.rgb_pixels);
  }

  std::string ContentsEntry(const SamplePage& page) {
    const std::string stream = Ref(ContentObject(page));
    if (!page.contents_name_a_missing_object) return stream;
    return "[" + stream + " " + Ref(kMissingObject) + "]";
  }

  // Identical pages share one content stream, which keeps documents with
  // thousands of pages small and fast to build.
  int ContentObject(const SamplePage& page) {
    // The content text is the key and 0 a placeholder for a new entry. Pages with different images
    // can share too, since the names resolve through each page's own resources.
    auto [entry, inserted] = shared_contents_.try_emplace(PageContent(page), 0);
    if (inserted) entry->second = table_.AddStream("", entry->first);
    return entry->second;
  }

  std::string Annotations(const SamplePage& page, int page_number) {
    std::vector<int> annotations;
    for (const SquareAnnotation& annotation : page.annotations) {
      annotations.push_back(WriteAnnotation(annotation, page_number));
    }
    return JoinRefs(annotations);
  }

  int WriteAnnotation(const SquareAnnotation& annotation, int page_number) {
    const Rect& rect = annotation.rect;
    const Rect local{0, 0, rect.width, rect.height};
    const int appearance = table_.AddStream(
        "/Type /XObject /Subtype /Form /BBox [0 0 " + Num(rect.width) + " " +
            Num(rect.height) + "]",
        FillOperators({local, annotation.fill}));
    const std::string color = "[" + ColorOperands(annotation.fill) + "]";
    // /Rect holds corners, so x 10 with width 50 becomes 10 and 60.
    return table_.Add(
        "<< /Type /Annot /Subtype /Square /P " + Ref(page_number) +
        " /Rect [" + Num(rect.x) + " " + Num(rect.y) + " " +
        Num(rect.x + rect.width) + " " + Num(rect.y + rect.height) +
        "] /F 4 /C " + color + " /IC " + color + " /AP << /N " +
        Ref(appearance) + " >> >>");
  }

  int WriteOutlines() {
    const int root = table_.Reserve();
    // Order matters: the whole tree is numbered first so that redirects can name any item, and
    // links_ is filled before the first LinkEntry call reads it.
    const std::vector<NumberedItem> top = NumberOutline(outlines_);
    for (const OutlineRedirect& redirect : redirects_) {
      links_[{FindNumber(top, redirect.from), redirect.link}] =
          FindNumber(top, redirect.to);
    }
    table_.Set(root, "<< /Type /Outlines" +
                         ChildEntries(root, top, VisibleCount(outlines_)) +
                         " >>");
    WriteOutlineLevel(top, root);
    return root;
  }

  std::vector<NumberedItem> NumberOutline(
      const std::vector<OutlineItem>& items) {
    std::vector<NumberedItem> numbered;
    for (const OutlineItem& item : items) {
      const int number = table_.Reserve();
      numbered.push_back({&item, number, NumberOutline(item.children)});
    }
    return numbered;
  }

  void WriteOutlineLevel(const std::vector<NumberedItem>& level, int parent) {
    for (std::size_t i = 0; i < level.size(); ++i) {
      const NumberedItem& current = level[i];
      const OutlineItem& item = *current.item;
      std::string body = "<<";
      if (item.title) body += " /Title " + item.title->token;
      body += " /Parent " + Ref(parent);
      if (i > 0) body += " /Prev " + Ref(level[i - 1].number);
      std::optional<int> next;
      if (i + 1 < level.size()) next = level[i + 1].number;
      body += LinkEntry("/Next", current.number, OutlineLink::kNext, next);
      // Negated for a closed item: the absolute value is the rows that opening it would show, so
      // two leaf children give 2 when open and -2 when closed.
      const int count = VisibleCount(item.children);
      body += ChildEntries(current.number, current.children,
                           item.open ? count : -count);
      table_.Set(current.number, body + TargetEntries(item.target) + " >>");
      WriteOutlineLevel(current.children, current.number);
    }
  }

  std::string ChildEntries(int owner, const std::vector<NumberedItem>& children,
                           int count) const {
    std::optional<int> first;
    if (!children.empty()) first = children.front().number;
    std::string entries =
        LinkEntry("/First", owner, OutlineLink::kFirst, first);
    // A childless owner can still have a redirected /First, but gets no /Last or /Count.
    if (children.empty()) return entries;
    return entries + " /Last " + Ref(children.back().number) + " /Count " +
           std::to_string(count);
  }

  // A redirect wins over the link the tree structure implies.
  std::string LinkEntry(std::string_view key, int owner, OutlineLink link,
                        std::optional<int> natural) const {
    const auto redirect = links_.find({owner, link});
    const std::optional<int> target =
        redirect != links_.end() ? redirect->second : natural;
    if (!target) return "";
    return " " + std::string(key) + " " + Ref(*target);
  }

  std::string TargetEntries(const OutlineTarget& target) const {
    switch (target.kind) {
      case OutlineTarget::Kind::kNone:
        return "";
      case OutlineTarget::Kind::kDest:
        return " /Dest " + DestArray(target);
      case OutlineTarget::Kind::kGoTo:
        return " /A << /S /GoTo /D " + DestArray(target) + " >>";
      case OutlineTarget::Kind::kUri:
        return " /A << /S /URI /URI " + LiteralToken(target.uri) + " >>";
    }
    throw std::logic_error("unknown outline target");
  }

  // The font stands in for pages outside the document: a real object that
  // is not a page, so the destination resolves to no page.
  std::string DestArray(const OutlineTarget& target) const {
    const bool in_range = target.page_index >= 0 &&
                          static_cast<std::size_t>(target.page_index) <
                              page_numbers_.size();
    const int object = in_range ? page_numbers_[target.page_index] : font_;
    // The nulls leave the viewer's position and zoom as they are.
    const char* view =
        target.view == DestView::kFit ? " /Fit]" : " /XYZ null null null]";
    return "[" + Ref(object) + view;
  }

  const std::vector<SamplePage>& pages_;
  const std::vector<OutlineItem>& outlines_;
  const std::vector<OutlineRedirect>& redirects_;
  ObjectTable table_;
  int font_ = 0;
  std::vector<int> page_numbers_;
  // Content text to the number of its stream object.
  std::map<std::string, int> shared_contents_;
  // Outline object number and link to the object that link is redirected to.
  std::map<std::pair<int, OutlineLink>, int> links_;
};

}  // namespace

PdfString PdfString::Literal(std::string_view bytes) {
  return {LiteralToken(bytes)};
}

PdfString PdfString::FromUtf8(std::string_view utf8) {
  return FromUtf16(Utf8ToUtf16(utf8));
}

// Hex digits after the byte order mark FEFF, which tells readers the text is big-endian UTF-16:
// the unit 0x00E9 gives <FEFF00E9>. Units aren't checked, so an unpaired surrogate goes through
// unchanged.
PdfString PdfString::FromUtf16(std::u16string_view units) {
  std::string token = "<FEFF";
  for (char16_t unit : units) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
    token += hex;
  }
  return {token + ">"};
}

// The page index counts from 0 and is checked when the file is written, so it may name a page not
// added yet.
OutlineTarget OutlineTarget::Dest(int page_index, DestView view) {
  return {.kind = Kind::kDest, .page_index = page_index, .view = view};
}

OutlineTarget OutlineTarget::GoTo(int page_index, DestView view) {
  return {.kind = Kind::kGoTo, .page_index = page_index, .view = view};
}

OutlineTarget OutlineTarget::Uri(std::string uri) {
  return {.kind = Kind::kUri, .uri = std::move(uri)};
}

int PdfBuilder::AddPage(SamplePage page) {
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

void PdfBuilder::SetInfo(std::vector<InfoEntry> entries) {
  info_ = std::move(entries);
}

std::size_t PdfBuilder::AddOutline(OutlineItem item) {
  outlines_.push_back(std::move(item));
  // This position serves as the first step of an OutlinePath.
  return outlines_.size() - 1;
}

void PdfBuilder::AddOutlineRedirect(OutlineRedirect redirect) {
  redirects_.push_back(std::move(redirect));
}

std::string PdfBuilder::Bytes() const {
  // A fresh writer each time, so repeated calls give the same bytes and more can be added in
  // between.
  return DocumentWriter(pages_, outlines_, redirects_).Write(info_);
}

void PdfBuilder::WriteTo(const std::filesystem::path& path) const {
  WriteFile(Utf8Name(path), Bytes());
}

void WriteFile(const std::string& utf8_path, std::string_view bytes) {
  std::ofstream out(Utf8Path(utf8_path), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so a failure at that point, such as a full disk, is seen by
  // the test below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + utf8_path);
}

std::string TruncatedPdf(std::string_view pdf, std::size_t length) {
  // A length beyond the end gives the whole file.
  return std::string(pdf.substr(0, length));
}

std::string GarbageBytes(std::size_t size, std::uint32_t seed) {
  // mt19937 output is fully specified, so the bytes match on every platform.
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
  return bytes;
}

std::string PdfWithNoPages() { return PdfBuilder().Bytes(); }

std::string PdfWithUnloadableFirstPage(int page_count) {
  PdfBuilder builder;
  builder.AddPage({.loadable = false});
  // Text starts at Page 2 to match the page's position; a page_count below 2 leaves only the
  // unloadable page.
  for (int page = 2; page <= page_count; ++page) {
    builder.AddPage({.text = {{.text = "Page " + std::to_string(page)}}});
  }
  return builder.Bytes();
}

}  // namespace nvtest
