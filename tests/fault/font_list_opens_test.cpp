// The installed-font list is read the first time a page asks for a face that
// is not embedded, not at every engine start: a call on a document that
// embeds its fonts opens no installed font file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fault/libc_opens.h"
#include "nolvane.h"
#include "samples/font_pdfs.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A TrueType file in the folder the list is read from.
std::optional<std::string> InstalledTrueTypeFile() {
  std::error_code error;
  for (fs::recursive_directory_iterator it("/usr/share/fonts", error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".ttf") return it->path().string();
  }
  return std::nullopt;
}

// The opens of the font file while the first page is rendered; -1 if the
// render fails.
int FontOpensWhileRendering(const std::string& pdf, const std::string& jpg,
                            const std::string& font) {
  const std::string command = pdf + "|1|" + jpg + "|200|80";
  nvtest::opens::Watch(font);
  const int32_t result = NV_ExtractTest(command.c_str());
  const int opens = nvtest::opens::StopWatching();
  return result == NV_OK ? opens : -1;
}

TEST(FontListOpens, ReadWhenAPageFirstAsksForAFaceThatIsNotEmbedded) {
  const auto font = InstalledTrueTypeFile();
  if (!font) GTEST_SKIP() << "no TrueType font installed";
  const nvtest::TempFolder folder;
  const std::string embedded = folder.File("embedded.pdf"), substitute = folder.File("arial.pdf");
  nvtest::WriteFile(embedded, nvtest::EmbeddedFontPdf(nvtest::ReadFile(*font)));
  nvtest::WriteFile(substitute, nvtest::SubstituteFontPdf({{"Arial", 32, 400}}));
  // In a process of its own, where no earlier call has read the list.
  EXPECT_EXIT(
      {
        const int embedded_opens = FontOpensWhileRendering(embedded, folder.File("a.jpg"), *font);
        const int substitute_opens =
            FontOpensWhileRendering(substitute, folder.File("b.jpg"), *font);
        std::fprintf(stderr, "font file opens: embedded font %d, substitute face %d\n",
                     embedded_opens, substitute_opens);
        std::exit(embedded_opens == 0 && substitute_opens >= 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
