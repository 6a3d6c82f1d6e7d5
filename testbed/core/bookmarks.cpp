/*
 * Walks a buffer of fixed-offset bookmark records: each read also returns where the next record
 * starts, and both callers loop until they have `count` records or meet one they cannot use. At
 * that point the popup keeps what it has read, while the list is given up whole. Titles are
 * converted to UTF-8 before they are cut to length.
 */
#include "core/bookmarks.h"

#include <algorithm>
#include <cstdint>

#include "core/system_text.h"
#include "core/text.h"

namespace vexbed::core {

namespace {

constexpr std::size_t kLevelDigits = 2;
constexpr std::size_t kPageOffset = 3;
constexpr std::size_t kPageDigits = 10;
constexpr std::size_t kTitleOffset = 14;  // "LL|PPPPPPPPPP|"

int FieldNumber(std::string_view records, std::size_t start, std::size_t digits) {
  // substr throws for a start past the end, so a field that is not there counts as 0 first.
  if (start >= records.size()) return 0;
  const std::optional<long long> value = WholeNumber(records.substr(start, digits));
  return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : 0;
}

std::string Indent(int level) { return std::string(2 * static_cast<std::size_t>(std::max(level, 0)), ' '); }

std::string Title(const BookmarkRecordFields& record, std::size_t chars) {
  return Utf16Prefix(SystemTextToUtf8(record.title), chars);
}

std::string ListLabel(const BookmarkRecordFields& record) {
  const std::string title = Title(record, kBookmarkLabelChars);
  if (record.level <= 0) return title;
  // The indent adds up to 16 blanks, so the label is cut a second time to keep to 255.
  return Utf16Prefix(Indent(std::min(record.level, kDeepestIndentLevel)) + WithoutTrailingBlanks(title),
                     kBookmarkLabelChars);
}

}  // namespace

std::optional<BookmarkRecordFields> ReadBookmarkRecord(std::string_view records, std::size_t start) {
  const std::size_t title = start + kTitleOffset;
  // With "01|0000000002|Intro" and CR LF at offset 0, the title takes 14 to 18, CR LF 19 and 20,
  // and `next` is 21. The search starts at the title itself, so an empty one is found too.
  for (std::size_t end = title; end + 1 < records.size(); ++end) {
    if (records[end] != '\r' || records[end + 1] != '\n') continue;
    return BookmarkRecordFields{FieldNumber(records, start, kLevelDigits),
                                FieldNumber(records, start + kPageOffset, kPageDigits),
                                std::string(records.substr(title, end - title)), end + 2};
  }
  return std::nullopt;
}

std::string BookmarkPopup(std::string_view records, int count) {
  std::string popup = "Bookmarks found: " + std::to_string(count);
  std::size_t p = 0;
  for (int i = 0; i < count; ++i) {
    const auto record = ReadBookmarkRecord(records, p);
    if (!record) break;
    popup += "\r\n" + Indent(record->level) + WithoutTrailingBlanks(Title(*record, kBookmarkTitleChars)) +
             " (page " + std::to_string(record->page) + ")";
    p = record->next;
  }
  return WithoutTrailingBlanks(Utf16Prefix(popup, kBookmarkPopupChars));
}

std::vector<BookmarkEntry> ParseBookmarkList(std::string_view records, int count) {
  std::vector<BookmarkEntry> list;
  std::size_t p = 0;
  for (int i = 0; i < count; ++i) {
    const auto record = ReadBookmarkRecord(records, p);
    if (!record || record->title.empty()) return {};
    list.push_back({ListLabel(*record), record->page});
    p = record->next;
  }
  return list;
}

}  // namespace vexbed::core
