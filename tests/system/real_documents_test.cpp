// The five reading exports over real documents from other producers (the PDF
// manuals two Debian packages install), checked against independent readers:
// the outline as mutool prints it, the information as pdfinfo prints it.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/shell_command.h"

namespace {

using nvtest::CommandOutput;
using nvtest::ShellQuote;

constexpr const char* kDocumentPackages = "texlive-fonts-recommended-doc auto-multiple-choice-doc-pdf";
constexpr const char* kFieldNames[] = {"Title",    "Author",   "Subject",      "Keywords",
                                       "Creator",  "Producer", "CreationDate", "ModDate"};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> InstalledDocuments() {
  std::vector<std::string> documents;
  const auto listing = CommandOutput(std::string("dpkg -L ") + kDocumentPackages);
  if (!listing) return documents;
  for (const std::string& line : Lines(*listing)) {
    if (line.size() > 4 && line.compare(line.size() - 4, 4, ".pdf") == 0) documents.push_back(line);
  }
  return documents;
}

using LevelAndPage = std::pair<int, int>;

// mutool prints one line per entry: a marker, one tab per level (one for the
// top level), the quoted title, a tab, and "#page=N..." for a page of the
// file itself.
std::vector<LevelAndPage> MutoolOutline(const std::string& path, int page_count) {
  std::vector<LevelAndPage> entries;
  for (const std::string& line : Lines(CommandOutput("mutool show " + ShellQuote(path) + " outline").value_or(""))) {
    const size_t tabs = line.find_first_not_of('\t', 1) - 1;
    const size_t link = line.rfind("\t#page=");
    if (link == std::string::npos) continue;
    const int page = std::atoi(line.c_str() + link + 7);
    if (page >= 1 && page <= page_count) entries.emplace_back(static_cast<int>(tabs) - 1, page);
  }
  return entries;
}

std::vector<LevelAndPage> OurOutline(const std::string& listing) {
  std::vector<LevelAndPage> entries;
  for (const std::string& line : Lines(listing)) {
    entries.emplace_back(std::atoi(line.substr(0, 2).c_str()), std::atoi(line.substr(3, 10).c_str()));
  }
  return entries;
}

// pdfinfo pads "Name:" to 17 columns; an empty value counts as none.
std::optional<std::string> PdfinfoField(const std::string& info, const std::string& field) {
  for (const std::string& line : Lines(info)) {
    if (line.rfind(field + ":", 0) == 0 && line.size() > 17) return line.substr(17);
  }
  return std::nullopt;
}

// The first word of plain ASCII letters, long enough to be worth finding.
std::string SomeWord(const std::string& text) {
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    bool letters = word.size() >= 5;
    for (char c : word) letters = letters && std::isalpha(static_cast<unsigned char>(c));
    if (letters) return word;
  }
  return {};
}

void CheckMetadata(const std::string& path) {
  const std::string info = CommandOutput("pdfinfo -rawdates " + ShellQuote(path)).value_or("");
  ASSERT_FALSE(info.empty());
  std::vector<char> buffer(1 << 16);
  for (const char* field : kFieldNames) {
    SCOPED_TRACE(field);
    const int32_t code = NV_GetPDFMetadata(path.c_str(), field, buffer.data(), buffer.size());
    const auto expected = PdfinfoField(info, field);
    if (expected) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(std::string(buffer.data()), *expected);
    } else {
      EXPECT_EQ(code, 1);
    }
  }
}

void CheckBookmarks(const std::string& path, int page_count) {
  std::vector<char> buffer(1 << 22);
  const int32_t code = NV_GetPDFBookmarks(path.c_str(), buffer.data(), buffer.size(), 0);
  ASSERT_GE(code, 0);
  const std::vector<LevelAndPage> ours = OurOutline(buffer.data());
  EXPECT_EQ(static_cast<int32_t>(ours.size()), code);
  EXPECT_EQ(ours, MutoolOutline(path, page_count));
  EXPECT_EQ(NV_GetPDFBookmarks(path.c_str(), buffer.data(), buffer.size(), 1), code);
}

// Every page's text comes out whole; a word of the last page with text is
// found there by both searches.
void CheckTextAndSearch(const std::string& path, int page_count) {
  std::vector<char> buffer(1 << 22);
  std::string word;
  int word_page = 0;
  for (int page = 1; page <= page_count; ++page) {
    const int32_t length = NV_GetPDFPageText(path.c_str(), page, buffer.data(), buffer.size());
    ASSERT_GE(length, 0) << "page " << page;
    EXPECT_EQ(std::strlen(buffer.data()), static_cast<size_t>(length));
    if (const std::string found = SomeWord(buffer.data()); !found.empty()) {
      word = found;
      word_page = page;
    }
  }
  if (word.empty()) return;
  SCOPED_TRACE("word \"" + word + "\" of page " + std::to_string(word_page));
  EXPECT_GT(NV_SearchPDFPage(path.c_str(), word_page, word.c_str()), 0);
  int32_t matches = 0;
  const int32_t first = NV_FindPDFText(path.c_str(), 1, word.c_str(), &matches);
  EXPECT_GE(first, 1);
  EXPECT_LE(first, word_page);
  EXPECT_GT(matches, 0);
  EXPECT_EQ(NV_FindPDFText(path.c_str(), word_page, word.c_str(), &matches), word_page);
}

TEST(RealDocuments, ReadingExportsAgreeWithIndependentReaders) {
  const std::vector<std::string> documents = InstalledDocuments();
  if (documents.empty()) {
    GTEST_SKIP() << "no real documents: install the Debian packages " << kDocumentPackages
                 << " (listed in scripts/packages/reading.txt)";
  }
  if (!CommandOutput("command -v mutool") || !CommandOutput("command -v pdfinfo")) {
    GTEST_SKIP() << "mutool (mupdf-tools) and pdfinfo (poppler-utils) are needed";
  }
  for (const std::string& path : documents) {
    SCOPED_TRACE(path);
    const int32_t page_count = NV_GetPageCount(path.c_str());
    ASSERT_GT(page_count, 0);
    CheckMetadata(path);
    CheckBookmarks(path, page_count);
    CheckTextAndSearch(path, page_count);
  }
}

}  // namespace
