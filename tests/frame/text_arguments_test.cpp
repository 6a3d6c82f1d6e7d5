/*
 * Pins where the text-argument helpers draw the line between accepted and refused: path length,
 * strict UTF-8, output paths, UTF-16 conversion and copying into a buffer of fixed size. Length is
 * tested right at the limit, with guarded memory behind the text so that reading too far shows.
 * The encoding rules run as tables whose rows put their name in SCOPED_TRACE, so a failure tells
 * which row broke. The tests share no state and can run in any order.
 */
#include "frame/text_arguments.h"

#include <cstring>

#include <gtest/gtest.h>

#include "frame/output_text.h"
#include "base/unicode.h"
#include "support/guarded_text.h"

namespace nv {
namespace {

TEST(MeasureText, PathOfLimitPassesAndOneMoreIsRefused) {
  EXPECT_TRUE(PathArgument(std::string(32767, 'a').c_str()));
  EXPECT_FALSE(PathArgument(std::string(32768, 'a').c_str()));
}

TEST(MeasureText, NeverReadsPastLimitPlusOne) {
  // 32768 bytes and no terminator before the guard page: the count must stop
  // at the limit + 1 bytes it may read.
  const nvtest::GuardedText unterminated(std::string(kPathLimit + 1, 'a'));
  EXPECT_FALSE(MeasureText(unterminated.get(), kPathLimit));
  // Here the terminator is the last byte, at index kPathLimit, so a text of exactly the limit
  // needs limit + 1 bytes read and no more.
  const nvtest::GuardedText exact(std::string(kPathLimit, 'a') + '\0');
  ASSERT_TRUE(MeasureText(exact.get(), kPathLimit));
  EXPECT_EQ(MeasureText(exact.get(), kPathLimit)->size(), kPathLimit);
}

TEST(MeasureText, EmptyAndNullAreRefused) {
  EXPECT_FALSE(MeasureText("", kPathLimit));
  EXPECT_FALSE(MeasureText(nullptr, kPathLimit));
}

struct PathCase {
  const char* name;
  std::string bytes;
  bool accepted;
};

// The rows sit on both sides of each edge: F4 8F BF BF is U+10FFFF and passes, while F4 90 80 80
// would be U+110000 and fails.
TEST(Utf8PathArgument, Table) {
  const PathCase cases[] = {
      {"plain", "out.pdf", true},
      {"non-ASCII letters", "r\xC3\xA9sum\xC3\xA9-\xE6\x96\x87\xE4\xBB\xB6.pdf", true},
      {"four-byte character", "\xF0\x9F\x93\x84.pdf", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"bar first", "|a.pdf", false},
      {"bar inside", "a|b.pdf", false},
      {"bar last", "a.pdf|", false},
      {"byte FF", "a\xFF.pdf", false},
      {"bytes F5", "\xF5\x80\x80\x80", false},
      {"lone lead byte at the end", "a\xC3", false},
      {"stray continuation", "a\x80.pdf", false},
      {"overlong slash C0 AF", "\xC0\xAF", false},
      {"overlong C1", "\xC1\xBF", false},
      {"overlong E0 80-9F", "\xE0\x9F\xBF", false},
      {"overlong F0 80-8F", "\xF0\x8F\xBF\xBF", false},
      {"encoded surrogate ED A0 80", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"truncated three-byte", "\xE6\x96", false},
      {"continuation missing", "\xE6\x41\x41", false},
  };
  for (const PathCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8PathArgument(row.bytes).has_value(), row.accepted);
    // Strict UTF-8 without a bar must give the same answer, so the path check and IsStrictUtf8
    // cannot drift apart on these rows unnoticed.
    EXPECT_EQ(IsStrictUtf8(row.bytes) && row.bytes.find('|') == std::string::npos, row.accepted);
  }
}

TEST(OutputPathArgument, TrailingSeparatorsAreRefused) {
  EXPECT_FALSE(OutputPathArgument("out/"));
  EXPECT_FALSE(OutputPathArgument("C:\\out\\"));
  EXPECT_FALSE(OutputPathArgument("C:/out/"));
  EXPECT_TRUE(OutputPathArgument("out/file.pdf"));
}

struct Utf16Case {
  const char* name;
  std::u16string text;
  // nullopt means the text must be refused; an empty string is an accepted result.
  std::optional<std::string> utf8;
};

// The pair D83D DCC4 gives 0x10000 + (0x3D << 10) + 0xC4 = U+1F4C4, four bytes in UTF-8. Half a
// pair, or a pair in reverse order, has no such value.
TEST(Utf16ToUtf8, StrictTable) {
  const Utf16Case cases[] = {
      {"empty", u"", ""},
      {"ASCII", u"Title", "Title"},
      {"Greek", u"\u0391\u03b8\u03ae\u03bd\u03b1", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},
      {"pair", u"\U0001F4C4", "\xF0\x9F\x93\x84"},
      {"lone high", std::u16string(1, char16_t(0xD83D)), std::nullopt},
      {"lone low", std::u16string(1, char16_t(0xDCC4)), std::nullopt},
      {"high then letter", std::u16string{char16_t(0xD83D), u'a'}, std::nullopt},
      {"reversed pair", std::u16string{char16_t(0xDCC4), char16_t(0xD83D)}, std::nullopt},
  };
  for (const Utf16Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf16ToUtf8(row.text), row.utf8);
    if (row.utf8) {
      EXPECT_EQ(Utf8ToUtf16(*row.utf8), row.text);
    }
  }
  // These bytes would decode to U+D800, a lone surrogate, so the way back is as strict.
  EXPECT_FALSE(Utf8ToUtf16("\xED\xA0\x80"));
}

TEST(CopyTextToBuffer, WholeTextOrNothing) {
  char buffer[8];
  // The filler makes each byte the copy touches visible, so a partly copied text would show in
  // buffer[1].
  std::memset(buffer, 'x', sizeof buffer);
  buffer[0] = '\0';
  EXPECT_FALSE(CopyTextToBuffer("abcd", buffer, 4));  // one short of the NUL
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');
  EXPECT_TRUE(CopyTextToBuffer("abcd", buffer, 5));  // length + 1
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(buffer[5], 'x');  // bytes after the NUL stay as they were
}

}  // namespace
}  // namespace nv
