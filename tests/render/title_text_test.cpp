// Bookmark title conversions: lenient, so a damaged title is still listed.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "platform/ansi_text.h"

namespace {

TEST(TitleText, LenientUtf8ReplacesUnpairedSurrogates) {
  struct Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
  };
  // In the "two highs" row the first D83D is followed by another high surrogate, so it alone
  // becomes U+FFFD (EF BF BD), while the second still pairs with DE00 into the four bytes of
  // U+1F600.
  const Case cases[] = {
      {"ASCII", u"Chapter", "Chapter"},
      {"Greek and Chinese", u"\u03A9 \u4F60", "\xCE\xA9 \xE4\xBD\xA0"},
      {"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {"lone high", u"a\xD83D", "a\xEF\xBF\xBD"},
      {"lone low", u"\xDE00z", "\xEF\xBF\xBDz"},
      {"two highs", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"empty", u"", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(nv::Utf16ToUtf8Lenient(row.utf16), row.utf8);
  }
}

// Each test runs in its own process, so changing the environment is safe.
void SetEnvironmentLocale(const char* lang) {
  // Both variables take precedence over LANG, so one inherited from the caller's environment would
  // hide the locale chosen here.
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", lang, 1);
}

TEST(TitleText, CLocaleGivesAsciiWithDefaultCharacter) {
  SetEnvironmentLocale("C");
  EXPECT_EQ(nv::EnvironmentCodeSet(), "ANSI_X3.4-1968");
  nv::EnvironmentTextEncoder encoder;
  EXPECT_EQ(encoder.Encode(u"Stra\u00DFe \u4F60\xD800!"), "Stra?e ??" "!");
}

TEST(TitleText, UnknownLocaleFallsBackToAscii) {
  SetEnvironmentLocale("xx_NOWHERE.NOTHING");
  EXPECT_EQ(nv::EnvironmentCodeSet(), "ANSI_X3.4-1968");
}

TEST(TitleText, Utf8LocaleKeepsEveryCharacter) {
  SetEnvironmentLocale("C.UTF-8");
  EXPECT_EQ(nv::EnvironmentCodeSet(), "UTF-8");
  nv::EnvironmentTextEncoder encoder;
  // The split after \x9F keeps the following e from being read as another hex digit.
  EXPECT_EQ(encoder.Encode(u"Stra\u00DFe \u4F60\xD800!"), "Stra\xC3\x9F" "e \xE4\xBD\xA0\xEF\xBF\xBD!");
  // Long enough to need several rounds through the converter's output chunk.
  const std::u16string long_title(1000, u'\u00E9');
  // Each U+00E9 takes two UTF-8 bytes, so 1000 units give 2000.
  EXPECT_EQ(encoder.Encode(long_title).size(), 2000u);
}

TEST(TitleText, LcAllWinsOverLang) {
  SetEnvironmentLocale("C.UTF-8");
  // This has to follow the helper, which unsets LC_ALL.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(nv::EnvironmentCodeSet(), "ANSI_X3.4-1968");
}

}  // namespace
