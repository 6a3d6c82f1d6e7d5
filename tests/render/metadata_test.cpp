// NV_GetPDFMetadata: eight field names, the value as UTF-8, whole or not at
// all.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::PdfString;

constexpr const char* kFieldNames[] = {"Title",    "Author",   "Subject",      "Keywords",
                                       "Creator",  "Producer", "CreationDate", "ModDate"};

struct Answer {
  int32_t code;
  std::string text;
};

// The 'x' filler shows whether a failed call cleared the buffer: an untouched one would come back
// as a run of x.
Answer ReadField(const std::string& path, const char* field, int32_t size = 4096) {
  std::string buffer(static_cast<size_t>(size), 'x');
  const int32_t code = NV_GetPDFMetadata(path.c_str(), field, buffer.data(), size);
  return {code, std::string(buffer.c_str())};
}

// Adds one empty page so that the document has more than its information entries, and returns the
// bytes for the fixture to write.
std::string InfoPdf(std::vector<nvtest::InfoEntry> entries) {
  nvtest::PdfBuilder builder;
  builder.AddPage({});
  builder.SetInfo(std::move(entries));
  return builder.Bytes();
}

class Metadata : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    // A fresh name for each document lets one test keep two of them, as the size test does.
    const std::string path = folder_.File("doc" + std::to_string(++files_) + ".pdf");
    nvtest::WriteFile(path, bytes);
    return path;
  }

  nvtest::TempFolder folder_;
  int files_ = 0;
};

// The titles go in both as plain literals and as Unicode strings, and each must come back as the
// same UTF-8. The "Trapped" entry is written too but not asked for here; another test shows that
// its name is refused.
TEST_F(Metadata, ValuesComeBackAsUtf8) {
  const std::string path = Write(InfoPdf({
      {"Title", PdfString::FromUtf8("Καλημέρα 你好")},
      {"Author", PdfString::Literal("Ada Lovelace")},
      {"Subject", PdfString::Literal("Engines")},
      {"Keywords", PdfString::FromUtf8("alpha, beta")},
      {"Creator", PdfString::Literal("Writer")},
      {"Producer", PdfString::Literal("Press 1.0")},
      {"CreationDate", PdfString::Literal("D:20240131235959+01'00'")},
      {"ModDate", PdfString::Literal("D:20240201")},
      {"Trapped", PdfString::Literal("False")},
  }));
  struct Case {
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {"Title", "Καλημέρα 你好"},
      {"Author", "Ada Lovelace"},
      {"Subject", "Engines"},
      {"Keywords", "alpha, beta"},
      {"Creator", "Writer"},
      {"Producer", "Press 1.0"},
      {"CreationDate", "D:20240131235959+01'00'"},  // unchanged, not reformatted
      {"ModDate", "D:20240201"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.field);
    const Answer answer = ReadField(path, row.field);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, row.value);
  }
}

TEST_F(Metadata, SizeRuleCountsBytes) {
  // 8 Greek letters (2 bytes each), a space, 2 Chinese characters (3 bytes
  // each): 23 bytes for 11 characters.
  const std::string path = Write(InfoPdf({{"Title", PdfString::FromUtf8("Καλημέρα 你好")}}));
  // The size includes the final NUL, so 23 bytes of text need 24. One byte less gives -3 and an
  // empty buffer, never a shortened value that might end inside a character.
  EXPECT_EQ(ReadField(path, "Title", 24).code, 0);
  const Answer short_by_one = ReadField(path, "Title", 23);
  EXPECT_EQ(short_by_one.code, -3);
  EXPECT_EQ(short_by_one.text, "");

  const std::string ten = Write(InfoPdf({{"Author", PdfString::Literal("0123456789")}}));
  // The same rule with one byte per character: ten and the NUL need 11.
  EXPECT_EQ(ReadField(ten, "Author", 11).code, 0);
  EXPECT_EQ(ReadField(ten, "Author", 11).text, "0123456789");
  EXPECT_EQ(ReadField(ten, "Author", 10).code, -3);
}

// Code 1 means the document was read but has no such value, which is different from a failure. The
// buffer still holds an empty string, so a caller can use it without checking first.
TEST_F(Metadata, WithoutInformationDictionaryEveryFieldIsAbsent) {
  const std::string path = Write(nvtest::NumberedPdf(1));
  for (const char* field : kFieldNames) {
    SCOPED_TRACE(field);
    const Answer answer = ReadField(path, field);
    EXPECT_EQ(answer.code, 1);
    EXPECT_EQ(answer.text, "");
  }
}

// An entry with an empty string and an entry that is not there both answer 1, so a caller cannot
// tell them apart.
TEST_F(Metadata, EmptyAndMissingValuesAreAbsent) {
  const std::string path = Write(InfoPdf({{"Title", PdfString::Literal("")}}));
  EXPECT_EQ(ReadField(path, "Title").code, 1);
  EXPECT_EQ(ReadField(path, "Author").code, 1);
}

TEST_F(Metadata, UnpairedSurrogateIsUnreadable) {
  // The literal is split because B is a hexadecimal digit and would otherwise be read as part of
  // the escape. A lone surrogate is refused here, while the bookmark list replaces it with U+FFFD.
  const std::string path = Write(InfoPdf({{"Title", PdfString::FromUtf16(u"A\xD800" u"B")}}));
  const Answer answer = ReadField(path, "Title");
  EXPECT_EQ(answer.code, -4);
  EXPECT_EQ(answer.text, "");
}

// The comparison is exact: other letter case, added blanks, a shortened name and a longer one are
// refused. "Trapped" is in the document, so its refusal comes from the list of names and not from
// an absent entry.
TEST_F(Metadata, OnlyTheEightNamesAreAccepted) {
  const std::string path = Write(InfoPdf({{"Title", PdfString::Literal("T")},
                                          {"Trapped", PdfString::Literal("True")}}));
  const char* const refused[] = {"title", "Title ", " Title", "Trapped", "TITLE",
                                 "CreationDate1", "", "Tit"};
  for (const char* field : refused) {
    SCOPED_TRACE(field);
    const Answer answer = ReadField(path, field);
    EXPECT_EQ(answer.code, -1);
    EXPECT_EQ(answer.text, "");  // the first byte was cleared
  }
  // Nine characters and the NUL make the 10 bytes passed as the size. A null field name still
  // clears the buffer, because the buffer itself is usable.
  std::string buffer = "unchanged";
  EXPECT_EQ(NV_GetPDFMetadata(path.c_str(), nullptr, buffer.data(), 10), NV_BAD_ARGUMENT);
  EXPECT_EQ(std::strlen(buffer.c_str()), 0u);
}

TEST_F(Metadata, BadBufferAndPath) {
  const std::string path = Write(InfoPdf({{"Title", PdfString::Literal("T")}}));
  char buffer[8] = "keep";
  // A size of zero or less gives no room even for a NUL, so the buffer must stay as it was.
  EXPECT_EQ(NV_GetPDFMetadata(path.c_str(), "Title", buffer, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFMetadata(path.c_str(), "Title", buffer, -5), NV_BAD_ARGUMENT);
  EXPECT_STREQ(buffer, "keep");  // nothing written, not even the first NUL
  EXPECT_EQ(NV_GetPDFMetadata(path.c_str(), "Title", nullptr, 8), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFMetadata(nullptr, "Title", buffer, 8), NV_BAD_ARGUMENT);
  // A bar in the path makes it a bad argument, which differs from the answer for a well-formed
  // path to a file that does not exist.
  EXPECT_EQ(NV_GetPDFMetadata("a|b.pdf", "Title", buffer, 8), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFMetadata(folder_.File("missing.pdf").c_str(), "Title", buffer, 8), NV_META_NOT_LOADABLE);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
