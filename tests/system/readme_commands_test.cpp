// Every command line that the README's command-line-tool section shows runs
// as printed, in a folder holding the files it names, and succeeds: a README
// example that fails is the first thing a new user meets.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "samples/fixtures.h"
#include "samples/image_files.h"
#include "samples/pdf_builder.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace {

std::string ReadmeSection(const std::string& heading) {
  const std::string readme = nvtest::ReadFile(NOLVANE_README);
  const size_t start = readme.find("\n## " + heading + "\n");
  if (start == std::string::npos) return {};
  const size_t end = readme.find("\n## ", start + 1);
  return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The indented example lines and the `nolvane ...` spans of the prose, with
// their trailing comments removed.
std::vector<std::string> CommandLines(const std::string& section) {
  std::vector<std::string> lines;
  const std::regex example(R"(\n {4}(nolvane [^\n#]*[^\n# ]))");
  const std::regex inline_span("`(nolvane [^`]+)`");
  for (const std::regex& pattern : {example, inline_span}) {
    for (std::sregex_iterator it(section.begin(), section.end(), pattern), end; it != end; ++it) {
      lines.push_back((*it)[1]);
    }
  }
  return lines;
}

// "[...]" marks an optional part: the line runs without any of them and once
// with each of them.
std::vector<std::string> Variants(const std::string& line) {
  const std::regex optional(R"( \[([^\]]+)\])");
  const std::string bare = std::regex_replace(line, optional, "");
  std::vector<std::string> variants{bare};
  for (std::sregex_iterator it(line.begin(), line.end(), optional), end; it != end; ++it) {
    std::string one = std::regex_replace(line.substr(0, it->position()), optional, "") + " " +
                      (*it)[1].str() +
                      std::regex_replace(line.substr(it->position() + it->length()), optional, "");
    variants.push_back(one);
  }
  return variants;
}

// The files the examples name: a document whose pages from 2 on speak of an
// orbit and which has a title and bookmarks, its copies, and images.
void WriteExampleFiles(const nvtest::TempFolder& folder) {
  nvtest::PdfBuilder doc;
  for (int page = 1; page <= 6; ++page) {
    const std::string text = page == 1 ? "Contents" : "Page " + std::to_string(page) + " orbit";
    doc.AddPage({.text = {{.text = text}}});
  }
  doc.SetInfo({{.key = "Title", .value = nvtest::PdfString::Literal("Orbits")}});
  doc.AddOutline({.title = nvtest::PdfString::Literal("Second page"),
                  .target = nvtest::OutlineTarget::Dest(1)});
  doc.WriteTo(folder.File("doc.pdf"));
  for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
    nvtest::WriteFile(folder.File(name), nvtest::NumberedPdf(2));
  }
  const nvtest::Picture picture = nvtest::PatternPicture(24, 16, false);
  nvtest::WriteBytes(folder.File("a.jpg"), nvtest::JpegFile(picture));
  nvtest::WriteBytes(folder.File("c.jpg"), nvtest::JpegFile(nvtest::PatternPicture(9, 7, false)));
  nvtest::WriteBytes(folder.File("b.png"), nvtest::PngFile(picture));
  nvtest::WriteBytes(folder.File("scan.tif"),
                     nvtest::TiffFile({picture, picture}, false, folder.File("scratch.tif")));
}

TEST(Readme, EveryCommandLineToolExampleRuns) {
  const auto lines = CommandLines(ReadmeSection("The command-line tool"));
  ASSERT_GE(lines.size(), 10u) << "the README's command-line section was not found";
  for (const std::string& line : lines) {
    for (const std::string& variant : Variants(line)) {
      SCOPED_TRACE(variant);
      nvtest::TempFolder folder;
      WriteExampleFiles(folder);
      const std::string command = "cd " + nvtest::ShellQuote(folder.path().string()) + " && " +
                                  nvtest::ShellQuote(NOLVANE_CLI) + variant.substr(7) +
                                  " >/dev/null 2>&1";
      EXPECT_TRUE(nvtest::CommandSucceeds(command));
    }
  }
}

}  // namespace
