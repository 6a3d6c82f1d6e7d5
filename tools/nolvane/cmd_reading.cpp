// meta, search, find, text, bookmarks: reading documents.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

// The order here is the order in which meta prints all the fields.
constexpr const char* kFieldNames[] = {"Title",    "Author",   "Subject",      "Keywords",
                                       "Creator",  "Producer", "CreationDate", "ModDate"};

constexpr const char* kNotLoadable =
    "the file does not load as a PDF (missing, damaged, not a PDF, or password-protected)";

// Calls an export that fills a buffer, growing the buffer while the answer
// is the export's code for text that does not fit.
int32_t CallWithBuffer(const std::function<int32_t(char*, int32_t)>& call, int32_t does_not_fit,
                       std::string& text) {
  constexpr int32_t kLargest = 1 << 30;
  std::vector<char> buffer;
  // Starting with the "does not fit" code makes the loop condition true for the first call.
  int32_t code = does_not_fit;
  // Starts at 65536 bytes and doubles: a text of 100000 bytes is refused once and then fits into
  // 131072. A different code, success or failure, ends the loop at once.
  for (int32_t size = 1 << 16; code == does_not_fit && size <= kLargest; size *= 2) {
    // Filled with zeros on each round, so nothing from the previous try remains and the buffer
    // reads as empty text if the call writes nothing.
    buffer.assign(static_cast<size_t>(size), '\0');
    code = call(buffer.data(), size);
  }
  // Copies up to the first zero byte, not the whole buffer. This happens on failure too, so
  // callers look at the code before they use the text.
  text = buffer.data();
  return code;
}

// Prints its own message, so callers return kExitUsage directly. Only the number format is
// checked: 0 or -2 passes and is left to the library to refuse.
bool ParsePage(const std::string& text, int32_t& page, const char* command) {
  if (ParseInt32(text, page)) return true;
  std::fprintf(stderr, "nolvane: %s: \"%s\" is not a page number\n", command, text.c_str());
  return false;
}

// A missing value is an answer and is printed as "(none)". For an error nothing is printed, and
// the caller gets the code to report.
int32_t ShowField(const std::string& pdf, const char* field) {
  std::string value;
  const int32_t code = CallWithBuffer(
      [&](char* buffer, int32_t size) { return NV_GetPDFMetadata(pdf.c_str(), field, buffer, size); },
      NV_META_DOES_NOT_FIT, value);
  if (code == NV_META_COPIED) std::printf("%s: %s\n", field, value.c_str());
  if (code == NV_META_NO_VALUE) std::printf("%s: (none)\n", field);
  return code;
}

int RunMeta(const Invocation& invocation) {
  const auto& args = invocation.args;
  if (args.empty() || args.size() > 2) return UsageError("meta");
  std::vector<const char*> fields(std::begin(kFieldNames), std::end(kFieldNames));
  // The pointer leads into the invocation's own string, which outlives the loop below.
  if (args.size() == 2) fields = {args[1].c_str()};
  int32_t code = 0;
  for (const char* field : fields) {
    code = ShowField(args[0], field);
    // Fields before the failing one have already been printed. A missing value is not negative, so
    // the loop goes on to the next field.
    if (code < 0) break;
  }
  // With several fields, this code is the one from the last field asked for.
  return Finish(invocation, "NV_GetPDFMetadata", code,
                {{NV_BAD_ARGUMENT, "bad argument: the path, or a field name other than Title, "
                                   "Author, Subject, Keywords, Creator, Producer, CreationDate, ModDate"},
                 {NV_META_NOT_LOADABLE, kNotLoadable},
                 {NV_META_INTERNAL_FAILURE, "the value cannot be read as text"}});
}

// Used by search and find. The text for a page without text applies to search alone, since the
// forward find passes over such pages.
const std::vector<CodeMeaning> kSearchMeanings = {
    {NV_BAD_ARGUMENT, "bad argument: the path, a page below 1, or a term that is empty, longer "
                      "than 4096 bytes, only blanks or not UTF-8"},
    {NV_TEXT_NOT_LOADABLE, kNotLoadable},
    {NV_TEXT_PAGE_OUT_OF_RANGE, "the page lies beyond the last page"},
    {NV_TEXT_PAGE_NOT_LOADED, "a page does not load"},
    {NV_TEXT_PAGE_WITHOUT_TEXT, "the page has no text (a scan without a text layer?)"},
    {NV_TEXT_INTERNAL_FAILURE, "the page's text cannot be read"}};

int RunSearch(const Invocation& invocation) {
  const auto& args = invocation.args;
  int32_t page = 0;
  // Must come before args[1] is read.
  if (args.size() != 3) return UsageError("search");
  if (!ParsePage(args[1], page, "search")) return kExitUsage;
  const int32_t code = NV_SearchPDFPage(args[0].c_str(), page, args[2].c_str());
  // No match is a result and not an error: it prints "0 matches on page 3".
  if (code >= 0) std::printf("%d match%s on page %d\n", code, code == 1 ? "" : "es", page);
  return Finish(invocation, "NV_SearchPDFPage", code, kSearchMeanings);
}

// Two shapes are accepted: two arguments, or four with --from in third place. Three arguments, or
// four with another word there, end in the usage text.
int RunFind(const Invocation& invocation) {
  const auto& args = invocation.args;
  int32_t start = 1;
  if (args.size() == 4 && args[2] == "--from") {
    if (!ParsePage(args[3], start, "find")) return kExitUsage;
  } else if (args.size() != 2) {
    return UsageError("find");
  }
  int32_t matches = 0;
  const int32_t code = NV_FindPDFText(args[0].c_str(), start, args[1].c_str(), &matches);
  // The return value is the page and matches holds the count on it, so 7 with 3 matches prints
  // "page 7 (3 matches)".
  if (code > 0) std::printf("page %d (%d match%s)\n", code, matches, matches == 1 ? "" : "es");
  // Names the start page because earlier pages were not searched and may hold the term.
  if (code == NV_FIND_NO_PAGE) std::printf("no page from %d on holds the term\n", start);
  return Finish(invocation, "NV_FindPDFText", code, kSearchMeanings);
}

int RunText(const Invocation& invocation) {
  const auto& args = invocation.args;
  int32_t page = 0;
  if (args.size() != 2) return UsageError("text");
  if (!ParsePage(args[1], page, "text")) return kExitUsage;
  std::string text;
  const int32_t code = CallWithBuffer(
      [&](char* buffer, int32_t size) {
        return NV_GetPDFPageText(args[0].c_str(), page, buffer, size);
      },
      NV_TEXT_DOES_NOT_FIT, text);
  // An answer of 0 is a page without text and prints an empty line.
  if (code >= 0) std::printf("%s\n", text.c_str());
  return Finish(invocation, "NV_GetPDFPageText", code,
                {{NV_BAD_ARGUMENT, "bad argument: the path or a page below 1"},
                 {NV_TEXT_NOT_LOADABLE, kNotLoadable},
                 {NV_TEXT_PAGE_OUT_OF_RANGE, "the page lies beyond the last page"},
                 {NV_TEXT_PAGE_NOT_LOADED, "the page does not load"},
                 {NV_TEXT_INTERNAL_FAILURE, "the page's text cannot be read"},
                 {NV_TEXT_DOES_NOT_FIT, "the text is too large"}});
}

// "LL|PPPPPPPPPP|title" lines as an indented outline with page numbers.
void PrintOutline(const std::string& records) {
  // Fields are cut by position, not at the bars, so a title may hold "|" itself.
  // "02|0000000015|Intro" gives level 2, page 15 and the title from index 14, printed as four
  // spaces and "Intro  (page 15)". A record needs at least 14 bytes, as substr throws beyond the
  // end.
  size_t at = 0;
  // Only text closed by CR LF counts as a record; a rest without it is not printed.
  for (size_t end; (end = records.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string record = records.substr(at, end - at);
    const int level = std::atoi(record.substr(0, 2).c_str());
    const int page = std::atoi(record.substr(3, 10).c_str());
    // An empty string padded to a width of level * 2 makes the indent; level 0 starts at the
    // margin.
    std::printf("%*s%s  (page %d)\n", level * 2, "", record.substr(14).c_str(), page);
  }
}

int RunBookmarks(const Invocation& invocation) {
  const auto& args = invocation.args;
  if (args.empty()) return UsageError("bookmarks");
  bool ansi = false, raw = false;
  // Options may come in either order and be repeated, but only after the path. An unknown word
  // stops the command before the document is opened.
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--ansi") ansi = true;
    else if (args[i] == "--raw") raw = true;
    else return UsageError("bookmarks");
  }
  std::string records;
  const int32_t code = CallWithBuffer(
      [&](char* buffer, int32_t size) {
        return NV_GetPDFBookmarks(args[0].c_str(), buffer, size, ansi ? 1 : 0);
      },
      NV_BOOKMARKS_DO_NOT_FIT, records);
  // Writes the records byte for byte with no added line end, so other programs can parse them.
  if (code >= 0 && raw) std::fwrite(records.data(), 1, records.size(), stdout);
  if (code >= 0 && !raw) PrintOutline(records);
  // Raw output stays empty in this case, so the note is not taken for a record.
  if (code == 0 && !raw) std::printf("(no bookmarks that lead to pages)\n");
  return Finish(invocation, "NV_GetPDFBookmarks", code,
                {{NV_BAD_ARGUMENT, "bad argument: the path"},
                 {NV_BOOKMARKS_NOT_LOADABLE, kNotLoadable},
                 {NV_BOOKMARKS_DO_NOT_FIT, "the list is too large"},
                 {NV_BOOKMARKS_REFUSED, "the outline is damaged, cyclic, deeper than 64 levels or larger than "
                      "10000 entries"}});
}

const CommandRegistrar meta{{"meta", "PDF [FIELD]",
                             "document information: one field, or all eight", RunMeta}};
const CommandRegistrar search{{"search", "PDF PAGE TERM",
                               "count matches of a term on a page (any case, inside words)",
                               RunSearch}};
// The default named here is the initial value of start in RunFind; change both together.
const CommandRegistrar find{{"find", "PDF TERM [--from N]",
                             "first page from N (default 1) on that holds a term", RunFind}};
const CommandRegistrar text{{"text", "PDF PAGE", "the text of a page", RunText}};
const CommandRegistrar bookmarks{{"bookmarks", "PDF [--ansi] [--raw]",
                                  "bookmarks that lead to pages, as an outline (--raw: the "
                                  "records; --ansi: titles in the locale's code set)",
                                  RunBookmarks}};

}  // namespace
}  // namespace cli
