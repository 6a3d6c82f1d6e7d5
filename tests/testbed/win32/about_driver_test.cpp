// The About window's buttons from outside: the support mail request and the
// web page handed to the shell's "open" as they are, the same on every
// press, with no message whether or not a program answers and the window
// staying open; Close and the close box both closing it with its section
// saved.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/shell_layout.h"
#include "core/window_placement.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/about_window.h"
#include "win32/command_ids.h"
#include "win32/window_font.h"

namespace vexbed::driver {
namespace {

int ButtonId(core::AboutCommand command) {
  const auto buttons = core::AboutButtons();
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    if (buttons[index].command == command) return win32::kFirstAboutButtonId + static_cast<int>(index);
  }
  return 0;
}

// The shell's "open" command of a URL scheme, pointed elsewhere for one test
// and set back afterwards. (Wine keeps the classes in its prefix's
// machine-wide part, which a test may write.)
class SchemeCommand {
 public:
  SchemeCommand(const std::wstring& scheme, const std::wstring& command)
      : key_(scheme + L"\\shell\\open\\command"), before_(Read(key_)) {
    Write(key_, command);
  }
  ~SchemeCommand() {
    if (before_) {
      Write(key_, *before_);
    } else {
      RegDeleteTreeW(HKEY_CLASSES_ROOT, key_.c_str());
    }
  }
  SchemeCommand(const SchemeCommand&) = delete;
  SchemeCommand& operator=(const SchemeCommand&) = delete;

 private:
  static std::optional<std::wstring> Read(const std::wstring& key) {
    wchar_t value[1024] = {};
    DWORD bytes = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return std::wstring(value);
  }
  static void Write(const std::wstring& key, const std::wstring& command) {
    HKEY opened = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
  }

  std::wstring key_;
  std::optional<std::wstring> before_;
};

// A command that appends what the shell hands it, quoted, as a line of
// `file`.
std::wstring Recorder(const std::filesystem::path& file) {
  wchar_t system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  return L"\"" + std::wstring(system) + L"\\cmd.exe\" /c echo \"%1\">>\"" + file.wstring() + L"\"";
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class AboutButtons : public testing::Test {
 protected:
  void SetUp() override {
    vexbed_.WaitForChildren(kTestBedCaption, 1);
    about_ = OpenAbout();
    ASSERT_NE(about_, nullptr);
  }

  HWND OpenAbout() const {
    vexbed_.ChooseAndWait(win32::kCommandAbout);
    const std::vector<HWND> open = vexbed_.Children(kAboutCaption);
    return open.size() == 1 ? open[0] : nullptr;
  }
  void TearDown() override { EXPECT_EQ(vexbed_.CloseAndWait(), 0u); }

  SampleFolder folder_;
  VexbedProcess vexbed_{folder_.Path()};
  HWND about_ = nullptr;
};

TEST_F(AboutButtons, HandTheMailRequestAndTheWebPageToTheShellAsTheyAreAndShowNoMessage) {
  const std::filesystem::path file = folder_.Path() / L"shell-targets.txt";
  const SchemeCommand mail(L"mailto", Recorder(file));
  const SchemeCommand web(L"https", Recorder(file));
  // Twice the mail, with the same recipient, subject and body, then the page.
  const std::vector<std::string> expected{Quoted(core::SupportMailRequest()), Quoted(core::SupportMailRequest()),
                                          Quoted(core::kMakerWebPage)};
  const core::AboutCommand presses[] = {core::AboutCommand::kMail, core::AboutCommand::kMail,
                                        core::AboutCommand::kWebPage};
  for (std::size_t index = 0; index < expected.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Press(about_, ButtonId(presses[index])), std::vector<SeenBox>{});
    EXPECT_TRUE(WaitUntil([&] { return Lines(file).size() > index; }));
  }
  EXPECT_EQ(Lines(file), expected);
  EXPECT_TRUE(IsWindowVisible(about_));
}

TEST_F(AboutButtons, ShowNoMessageWhenTheShellCannotStartAProgram) {
  const std::wstring missing = L"\"C:\\no such folder\\no such program.exe\" \"%1\"";
  const SchemeCommand mail(L"mailto", missing);
  const SchemeCommand web(L"https", missing);
  for (core::AboutCommand command : {core::AboutCommand::kMail, core::AboutCommand::kWebPage}) {
    SCOPED_TRACE(static_cast<int>(command));
    EXPECT_EQ(Press(about_, ButtonId(command)), std::vector<SeenBox>{});
    EXPECT_EQ(OpenBox(ThreadOf(about_)), nullptr);
    EXPECT_TRUE(IsWindowVisible(about_));
  }
}

// Close and the close box alike close the window, which saves its section.
TEST_F(AboutButtons, CloseAndTheCloseBoxCloseTheWindowWithItsSectionSaved) {
  const std::filesystem::path ini_path = folder_.Path() / core::kIniFileName;
  struct Way {
    const char* name;
    void (*close)(HWND about);
    int x_units;
  };
  const Way ways[] = {
      {"Close", [](HWND about) { Press(about, ButtonId(core::AboutCommand::kClose)); }, 24},
      {"close box", [](HWND about) { PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0); }, 36},
  };
  HWND about = about_;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_NE(about, nullptr);
    SetWindowPos(about, nullptr, win32::PixelsAcross(way.x_units), 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    way.close(about);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    std::ifstream in(ini_path, std::ios::binary);
    const core::IniLines ini{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    EXPECT_EQ(ini.Value(core::kAboutSection, "XPos"), std::to_string(way.x_units));
    about = OpenAbout();
  }
}

}  // namespace
}  // namespace vexbed::driver
