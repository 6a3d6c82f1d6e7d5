// The INI file ".\Vexbed.INI" end to end: made on close with the frame's
// place in window units, "Maximize" and "Minimize" restored, the designed
// size without a file, a damaged file's foreign and damaged lines kept, and
// the TestBed and About windows' places written and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/ini_file.h"
#include "core/shell_layout.h"
#include "core/testbed_controls.h"
#include "core/window_placement.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/command_ids.h"
#include "win32/window_font.h"

namespace vexbed::driver {
namespace {

// Binary mode leaves line ends as they are on disk, so a search for a line plus "\n" tests the
// real bytes. A file that cannot be opened yields an empty string, which shows up later as missing
// values.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing key turns into -99999, so the comparison fails with a visible number instead of
// reading an empty optional. Text that does not start with a number makes stoi throw, which also
// fails the test.
int Number(const core::IniLines& ini, const char* key) {
  return std::stoi(ini.Value(core::kMainSection, key).value_or("-99999"));
}

TEST(Ini, WithoutAFileTheFrameHasItsDesignedSizeAndCloseWritesItsPlaceInWindowUnits) {
  // Declared before the process so that it is destroyed after it: the folder is deleted once
  // Vexbed.exe no longer runs in it.
  const SampleFolder folder;
  const std::filesystem::path ini_path = folder.Path() / core::kIniFileName;
  ASSERT_FALSE(std::filesystem::exists(ini_path));
  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  EXPECT_FALSE(IsZoomed(vexbed.Frame()));
  RECT client{};
  GetClientRect(vexbed.Frame(), &client);
  // A client rectangle starts at 0,0, so right and bottom are its width and height. The designed
  // size is that of the client area, and one unit of difference either way is accepted.
  EXPECT_NEAR(win32::UnitsAcross(client.right), core::kFrameSize.width, 1);
  EXPECT_NEAR(win32::UnitsDown(client.bottom), core::kFrameSize.height, 1);
  // The placement has to be read while the frame still exists, and its length field must be set
  // before the call. The normal position is the restored outer rectangle, the one the INI file is
  // compared with below.
  WINDOWPLACEMENT placement{sizeof placement};
  GetWindowPlacement(vexbed.Frame(), &placement);
  const RECT normal = placement.rcNormalPosition;
  // The file is read only after the process has ended. A process that is still running when the
  // wait expires gives STILL_ACTIVE rather than 0 and stops the test here.
  ASSERT_EQ(vexbed.CloseAndWait(), 0u);

  const core::IniLines ini(FileBytes(ini_path));
  EXPECT_EQ(ini.Value(core::kMainSection, "Maximize"), "No");
  EXPECT_EQ(ini.Value(core::kMainSection, "Minimize"), "No");
  EXPECT_EQ(Number(ini, "XPos"), win32::UnitsAcross(normal.left));
  EXPECT_EQ(Number(ini, "YPos"), win32::UnitsDown(normal.top));
  // The extent is subtracted in pixels and then converted. Converting both edges first could round
  // differently.
  EXPECT_EQ(Number(ini, "Width"), win32::UnitsAcross(normal.right - normal.left));
  EXPECT_EQ(Number(ini, "Height"), win32::UnitsDown(normal.bottom - normal.top));
  EXPECT_EQ(ini.Value(core::kTestBedSection, "Maximize"), "No");
}

TEST(Ini, MaximizeIsRestoredAndDamagedAndForeignLinesAreKept) {
  // The order matters: "[Main]" is the last header, so both "Colour=Blue" and the "Maximize=Yes"
  // appended below belong to that section, while "Key=Value" stays under "[Foreign]".
  const std::vector<std::string> kept = {
      "; a comment of the user", "a line without an equals sign", "[Foreign]", "Key=Value",
      "[Main", "  = no key", "[Main]", "Colour=Blue"};
  std::ostringstream written;
  for (const std::string& line : kept) written << line << "\n";
  written << "Maximize=Yes\n";
  const SampleFolder folder;
  const std::filesystem::path ini_path = folder.Path() / core::kIniFileName;
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before Vexbed.exe starts.
  std::ofstream(ini_path, std::ios::binary) << written.str();

  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  EXPECT_TRUE(WaitUntil([&] { return IsZoomed(vexbed.Frame()) != FALSE; }));
  ASSERT_EQ(vexbed.CloseAndWait(), 0u);

  const std::string bytes = FileBytes(ini_path);
  // Each search begins behind the previous match, so the kept lines must also keep their order,
  // though other lines may stand between them. The 23 characters of the first line found at 0, for
  // example, move the next search to 24, past its "\n". The "\n" in the search also stops "[Main"
  // from matching "[Main]".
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

// The frame and its two kinds of child, as the frame opens them: the
// TestBed on its own, About from its menu item.
struct Opened {
  HWND frame;
  HWND testbed;
  HWND about;
};

Opened OpenAll(const VexbedProcess& vexbed) {
  // WaitForChildren may come back with fewer windows than asked for; at(0) then throws and fails
  // the test instead of using a bad handle.
  const HWND testbed = vexbed.WaitForChildren(kTestBedCaption, 1).at(0);
  WaitUntil([&] { return IsWindowVisible(testbed) != FALSE; });
  // The command is sent, not posted, so the About window is already open on return and can be
  // looked up below without another wait.
  vexbed.ChooseAndWait(win32::kCommandAbout);
  return {vexbed.Frame(), testbed, vexbed.Children(kAboutCaption).at(0)};
}

TEST(Ini, MinimizeIsRestoredAndNoPlaceIsWrittenForAMinimisedWindow) {
  const SampleFolder folder;
  const std::filesystem::path ini_path = folder.Path() / core::kIniFileName;
  const char* const sections[] = {core::kMainSection, core::kTestBedSection, core::kAboutSection};
  {
    // The inner scope closes the file before the program starts. No section gets a place key, so a
    // place found after the run can only have been written by the program.
    std::ofstream written(ini_path, std::ios::binary);
    for (const char* section : sections) written << "[" << section << "]\nMaximize=No\nMinimize=Yes\n";
  }
  VexbedProcess vexbed(folder.Path());
  const Opened opened = OpenAll(vexbed);
  for (HWND window : {opened.frame, opened.testbed, opened.about}) {
    // Each window is polled, because it may be found before it has been minimised.
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; }));
  }
  ASSERT_EQ(vexbed.CloseAndWait(), 0u);

  const core::IniLines ini(FileBytes(ini_path));
  for (const char* section : sections) {
    SCOPED_TRACE(section);
    EXPECT_EQ(ini.Value(section, "Maximize"), "No");
    EXPECT_EQ(ini.Value(section, "Minimize"), "Yes");
    for (const char* key : {"XPos", "YPos", "Width", "Height"}) EXPECT_FALSE(ini.Value(section, key)) << key;
  }
}

// A child's window rectangle in the MDI client's client area.
RECT ChildPlace(HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  // A null source means screen coordinates, and the count of 2 converts the rectangle as its two
  // corner points. The result is the outer rectangle in the coordinates SetWindowPos uses for a
  // child.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

TEST(Ini, TestBedAndAboutPlacesAreWrittenInWindowUnitsAndReadBack) {
  struct Row {
    const char* section;
    // A pointer to member lets one table serve both runs, whose window handles differ.
    HWND Opened::*window;
    core::Rect units;  // position and outer size, larger than designed
  };
  // Sizes that differ from the designed ones keep the second run from passing with windows that
  // merely opened at their defaults.
  const Row rows[] = {
      {core::kTestBedSection, &Opened::testbed, {12, 8, core::kTestBedWidth + 40, core::kTestBedHeight + 30}},
      {core::kAboutSection, &Opened::about, {30, 20, core::kAboutSize.width + 20, core::kAboutSize.height + 50}},
  };
  const SampleFolder folder;
  {
    // The scope ends the first process object before the second run starts in the same folder,
    // which is how the second run finds the first one's file.
    VexbedProcess vexbed(folder.Path());
    const Opened opened = OpenAll(vexbed);
    for (const Row& row : rows) {
      const RECT pixels = win32::PixelRect(row.units);
      // SetWindowPos takes a width and a height, not a right and bottom edge, hence the
      // subtractions. SWP_NOZORDER makes it ignore the null insert-after handle.
      SetWindowPos(opened.*row.window, nullptr, pixels.left, pixels.top, pixels.right - pixels.left,
                   pixels.bottom - pixels.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ASSERT_EQ(vexbed.CloseAndWait(), 0u);
  }
  const core::IniLines ini(FileBytes(folder.Path() / core::kIniFileName));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.section);
    EXPECT_EQ(ini.Value(row.section, "Maximize"), "No");
    EXPECT_EQ(ini.Value(row.section, "Minimize"), "No");
    // No tolerance here: a place set from 12 units must come back as exactly "12" after the way
    // through pixels and back.
    EXPECT_EQ(ini.Value(row.section, "XPos"), std::to_string(row.units.x));
    EXPECT_EQ(ini.Value(row.section, "YPos"), std::to_string(row.units.y));
    EXPECT_EQ(ini.Value(row.section, "Width"), std::to_string(row.units.width));
    EXPECT_EQ(ini.Value(row.section, "Height"), std::to_string(row.units.height));
  }

  VexbedProcess vexbed(folder.Path());
  const Opened opened = OpenAll(vexbed);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.section);
    const RECT expected = win32::PixelRect(row.units);
    // The wait allows for a window that is found before it has its stored place. The edges are
    // then read again and compared singly, so that a failure names the edge that is off.
    EXPECT_TRUE(WaitUntil([&] {
      const RECT seen = ChildPlace(opened.*row.window);
      return EqualRect(&expected, &seen) != FALSE;
    }));
    const RECT seen = ChildPlace(opened.*row.window);
    EXPECT_EQ(seen.left, expected.left);
    EXPECT_EQ(seen.top, expected.top);
    EXPECT_EQ(seen.right, expected.right);
    EXPECT_EQ(seen.bottom, expected.bottom);
  }
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

}  // namespace
}  // namespace vexbed::driver
