// meta, search, find, text, bookmarks: reading documents.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

constexpr const char* kFieldNames[] = {"Title",    "Author",   "Subject",      "Keywords",
                                       "Creator",  "Producer", "CreationDate", "ModDate"};

const CodeMeaning kBadPath = {-1, "bad argument"};
const CodeMeaning kNotLoadable = {
    -2, "the file does not load as a PDF (missing, damaged, not a PDF, or password-protected)"};

// Calls an export that fills a buffer, growing the buffer while the answer
// is the export's code for text that does not fit.
int32_t CallWithBuffer(const std::function<int32_t(char*, int32_t)>& call, int32_t does_not_fit,
                       std::string& text) {
  constexpr int32_t kLargest = 1 << 30;
  std::vector<char> buffer;
  int32_t code = does_not_fit;
  for (int32_t size = 1 << 16; code == does_not_fit && size <= kLargest; size *= 2) {
    buffer.assign(static_cast<size_t>(size), '\0');
    code = call(buffer.data(), size);
  }
  text = buffer.data();
  return code;
}

bool ParsePage(const std::string& text, int32_t& page, const char* command) {
  if (ParseInt32(text, page)) return true;
  std::fprintf(stderr, "nolvane: %s: \"%s\" is not a page number\n", command, text.c_str());
  return false;
}

int32_t ShowField(const std::string& pdf, const char* field) {
  std::string value;
  const int32_t code = CallWithBuffer(
      [&](char* buffer, int32_t size) { return NV_GetPDFMetadata(pdf.c_str(), field, buffer, size); },
      -3, value);
  if (code == 0) std::printf("%s: %s\n", field, value.c_str());
  if (code == 1) std::printf("%s: (none)\n", field);
  return code;
}

int RunMeta(const Invocation& invocation) {
  const auto& args = invocation.args;
  if (args.empty() || args.size() > 2) return UsageError("meta");
  std::vector<const char*> fields(std::begin(kFieldNames), std::end(kFieldNames));
  if (args.size() == 2) fields = {args[1].c_str()};
  int32_t code = 0;
  for (const char* field : fields) {
    code = ShowField(args[0], field);
    if (code < 0) break;
  }
  return Finish(invocation, "NV_GetPDFMetadata", code,
                {{-1, "bad argument: the path, or a field name other than Title, Author, Subject, "
                      "Keywords, Creator, Producer, CreationDate, ModDate"},
                 kNotLoadable,
                 {-4, "the value cannot be read as text"}});
}

const std::vector<CodeMeaning> kSearchMeanings = {
    {-1, "bad argument: the path, a page below 1, or a term that is empty, longer than 4096 "
         "bytes, only blanks or not UTF-8"},
    kNotLoadable,
    {-3, "the page lies beyond the last page"},
    {-4, "a page does not load"},
    {-5, "the page has no text (a scan without a text layer?)"},
    {-6, "the page's text cannot be read"}};

int RunSearch(const Invocation& invocation) {
  const auto& args = invocation.args;
  int32_t page = 0;
  if (args.size() != 3) return UsageError("search");
  if (!ParsePage(args[1], page, "search")) return kExitUsage;
  const int32_t code = NV_SearchPDFPage(args[0].c_str(), page, args[2].c_str());
  if (code >= 0) std::printf("%d match%s on page %d\n", code, code == 1 ? "" : "es", page);
  return Finish(invocation, "NV_SearchPDFPage", code, kSearchMeanings);
}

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
  if (code > 0) std::printf("page %d (%d match%s)\n", code, matches, matches == 1 ? "" : "es");
  if (code == 0) std::printf("no page from %d on holds the term\n", start);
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
      -7, text);
  if (code >= 0) std::printf("%s\n", text.c_str());
  return Finish(invocation, "NV_GetPDFPageText", code,
                {{-1, "bad argument: the path or a page below 1"},
                 kNotLoadable,
                 {-3, "the page lies beyond the last page"},
                 {-4, "the page does not load"},
                 {-6, "the page's text cannot be read"},
                 {-7, "the text is too large"}});
}

// "LL|PPPPPPPPPP|title" lines as an indented outline with page numbers.
void PrintOutline(const std::string& records) {
  size_t at = 0;
  for (size_t end; (end = records.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string record = records.substr(at, end - at);
    const int level = std::atoi(record.substr(0, 2).c_str());
    const int page = std::atoi(record.substr(3, 10).c_str());
    std::printf("%*s%s  (page %d)\n", level * 2, "", record.substr(14).c_str(), page);
  }
}

int RunBookmarks(const Invocation& invocation) {
  const auto& args = invocation.args;
  if (args.empty()) return UsageError("bookmarks");
  bool ansi = false, raw = false;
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
      -3, records);
  if (code >= 0 && raw) std::fwrite(records.data(), 1, records.size(), stdout);
  if (code >= 0 && !raw) PrintOutline(records);
  if (code == 0 && !raw) std::printf("(no bookmarks that lead to pages)\n");
  return Finish(invocation, "NV_GetPDFBookmarks", code,
                {{-1, "bad argument: the path"},
                 kNotLoadable,
                 {-3, "the list is too large"},
                 {-4, "the outline is damaged, cyclic, deeper than 64 levels or larger than "
                      "10000 entries"}});
}

const CommandRegistrar meta{{"meta", "PDF [FIELD]",
                             "document information: one field, or all eight", RunMeta}};
const CommandRegistrar search{{"search", "PDF PAGE TERM",
                               "count matches of a term on a page (any case, inside words)",
                               RunSearch}};
const CommandRegistrar find{{"find", "PDF TERM [--from N]",
                             "first page from N (default 1) on that holds a term", RunFind}};
const CommandRegistrar text{{"text", "PDF PAGE", "the text of a page", RunText}};
const CommandRegistrar bookmarks{{"bookmarks", "PDF [--ansi] [--raw]",
                                  "bookmarks that lead to pages, as an outline (--raw: the "
                                  "records; --ansi: titles in the locale's code set)",
                                  RunBookmarks}};

}  // namespace
}  // namespace cli
