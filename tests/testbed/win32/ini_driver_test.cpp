// The INI file ".\Vexbed.INI" end to end: made on close with the frame's
// place in window units, "Maximize" restored, the designed size without a
// file, and a damaged file's foreign and damaged lines kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/ini_file.h"
#include "core/shell_layout.h"
#include "core/window_placement.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/window_font.h"

namespace vexbed::driver {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Number(const core::IniLines& ini, const char* key) {
  return std::stoi(ini.Value(core::kMainSection, key).value_or("-99999"));
}

TEST(Ini, WithoutAFileTheFrameHasItsDesignedSizeAndCloseWritesItsPlaceInWindowUnits) {
  const SampleFolder folder;
  const std::filesystem::path ini_path = folder.Path() / core::kIniFileName;
  ASSERT_FALSE(std::filesystem::exists(ini_path));
  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  EXPECT_FALSE(IsZoomed(vexbed.Frame()));
  RECT client{};
  GetClientRect(vexbed.Frame(), &client);
  EXPECT_NEAR(win32::UnitsAcross(client.right), core::kFrameSize.width, 1);
  EXPECT_NEAR(win32::UnitsDown(client.bottom), core::kFrameSize.height, 1);
  WINDOWPLACEMENT placement{sizeof placement};
  GetWindowPlacement(vexbed.Frame(), &placement);
  const RECT normal = placement.rcNormalPosition;
  ASSERT_EQ(vexbed.CloseAndWait(), 0u);

  const core::IniLines ini(FileBytes(ini_path));
  EXPECT_EQ(ini.Value(core::kMainSection, "Maximize"), "No");
  EXPECT_EQ(ini.Value(core::kMainSection, "Minimize"), "No");
  EXPECT_EQ(Number(ini, "XPos"), win32::UnitsAcross(normal.left));
  EXPECT_EQ(Number(ini, "YPos"), win32::UnitsDown(normal.top));
  EXPECT_EQ(Number(ini, "Width"), win32::UnitsAcross(normal.right - normal.left));
  EXPECT_EQ(Number(ini, "Height"), win32::UnitsDown(normal.bottom - normal.top));
  EXPECT_EQ(ini.Value(core::kTestBedSection, "Maximize"), "No");
}

TEST(Ini, MaximizeIsRestoredAndDamagedAndForeignLinesAreKept) {
  const std::vector<std::string> kept = {
      "; a comment of the user", "a line without an equals sign", "[Foreign]", "Key=Value",
      "[Main", "  = no key", "[Main]", "Colour=Blue"};
  std::ostringstream written;
  for (const std::string& line : kept) written << line << "\n";
  written << "Maximize=Yes\n";
  const SampleFolder folder;
  const std::filesystem::path ini_path = folder.Path() / core::kIniFileName;
  std::ofstream(ini_path, std::ios::binary) << written.str();

  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  EXPECT_TRUE(WaitUntil([&] { return IsZoomed(vexbed.Frame()) != FALSE; }));
  ASSERT_EQ(vexbed.CloseAndWait(), 0u);

  const std::string bytes = FileBytes(ini_path);
  std::size_t from = 0;
  for (const std::string& line : kept) {
    SCOPED_TRACE(line);
    const std::size_t at = bytes.find(line + "\n", from);
    ASSERT_NE(at, std::string::npos) << bytes;
    from = at + line.size() + 1;
  }
  const core::IniLines ini(bytes);
  EXPECT_EQ(ini.Value(core::kMainSection, "Maximize"), "Yes");
  EXPECT_EQ(ini.Value(core::kMainSection, "Colour"), "Blue");
  EXPECT_EQ(ini.Value("Foreign", "Key"), "Value");
}

}  // namespace
}  // namespace vexbed::driver
