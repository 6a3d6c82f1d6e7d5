// The reading subcommands: meta, search, find, text, bookmarks.
#include <string>

#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::RunCli;

// Gives each test a three-page document: text on pages 1 and 3, none on page 2, two metadata
// entries and a nested outline. The expected page numbers and counts in the tests follow from this
// layout.
class ReadingCli : public ::testing::Test {
 protected:
  void SetUp() override {
    nvtest::PdfBuilder builder;
    builder.AddPage({.text = {{.text = "Alpha beta"}}});
    builder.AddPage({});
    builder.AddPage({.text = {{.text = "beta BETA gamma"}}});
    builder.SetInfo({{"Title", nvtest::PdfString::FromUtf8("Καλημέρα")},
                     {"CreationDate", nvtest::PdfString::Literal("D:20240101")}});
    // Targets are counted from 0 here but printed from 1, so Dest(2) shows as page 3.
    builder.AddOutline({.title = nvtest::PdfString::Literal("Part"),
                        .target = nvtest::OutlineTarget::Dest(0),
                        .children = {{.title = nvtest::PdfString::Literal("Section"),
                                      .target = nvtest::OutlineTarget::Dest(2)}}});
    path_ = folder_.File("doc.pdf");
    builder.WriteTo(path_);
  }

  nvtest::TempFolder folder_;
  std::string path_;
};

TEST_F(ReadingCli, Meta) {
  const auto all = RunCli({"meta", path_});
  EXPECT_EQ(all.status, 0);
  EXPECT_NE(all.out.find("Title: Καλημέρα\n"), std::string::npos);
  // The document sets no Author; a missing entry is still listed.
  EXPECT_NE(all.out.find("Author: (none)\n"), std::string::npos);
  EXPECT_NE(all.out.find("CreationDate: D:20240101\n"), std::string::npos);
  const auto one = RunCli({"meta", path_, "CreationDate"});
  EXPECT_EQ(one.out, "CreationDate: D:20240101\n");
  // Keys are case-sensitive: "title" is refused although Title exists.
  const auto wrong = RunCli({"--code", "meta", path_, "title"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.out.find("NV_GetPDFMetadata returned -1"), std::string::npos);
}

TEST_F(ReadingCli, SearchAndFind) {
  const auto search = RunCli({"search", path_, "3", "beta"});
  EXPECT_EQ(search.status, 0);
  // "beta" and "BETA" both count, so matching ignores case.
  EXPECT_EQ(search.out, "2 matches on page 3\n");
  // Searching a page that has no text is a failure, not zero matches.
  const auto no_text = RunCli({"search", path_, "2", "beta"});
  EXPECT_EQ(no_text.status, 1);
  EXPECT_NE(no_text.err.find("no text"), std::string::npos);
  // The search ends at the first page that holds the term; page 3 is not reported although it
  // matches too.
  EXPECT_EQ(RunCli({"find", path_, "beta"}).out, "page 1 (1 match)\n");
  // Starting at page 2 passes over the page without text instead of failing on it.
  EXPECT_EQ(RunCli({"find", path_, "beta", "--from", "2"}).out, "page 3 (2 matches)\n");
  // "Alpha" stands on page 1 only. Finding nothing is an answer and not an error, so the status is
  // 0.
  const auto none = RunCli({"find", path_, "alpha", "--from", "2"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "no page from 2 on holds the term\n");
  EXPECT_EQ(RunCli({"find", path_, "beta", "--from", "x"}).status, 2);
}

TEST_F(ReadingCli, Text) {
  const auto text = RunCli({"text", path_, "3"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, "beta BETA gamma\n");
  // Page 4 is one past the end; the number parses, so this is a failed export and not a usage
  // error.
  EXPECT_EQ(RunCli({"text", path_, "4"}).status, 1);
}

TEST_F(ReadingCli, Bookmarks) {
  const auto outline = RunCli({"bookmarks", path_});
  EXPECT_EQ(outline.status, 0);
  // Each outline level indents by two spaces.
  EXPECT_EQ(outline.out, "Part  (page 1)\n  Section  (page 3)\n");
  const auto raw = RunCli({"bookmarks", path_, "--raw", "--ansi"});
  // Raw lines hold the level in two digits, the page in ten, then the title, and end in CR LF; the
  // child has level 01.
  EXPECT_EQ(raw.out, "00|0000000001|Part\r\n01|0000000003|Section\r\n");
  EXPECT_EQ(RunCli({"bookmarks", path_, "--wrong"}).status, 2);
}

}  // namespace
