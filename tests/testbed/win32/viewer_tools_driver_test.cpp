// The viewer's tools as a user meets them: the page buttons and keys, the
// go-to entry, Find Next, the bookmark window and Rotate 180 with its save
// dialog, each answer checked against the core's texts; and the focus back
// on the TestBed button that opened the viewer once it closes.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "core/bookmarks.h"
#include "core/find_walk.h"
#include "core/message.h"
#include "core/rotate_name.h"
#include "core/viewer_layout.h"
#include "core/viewer_rules.h"
#include "core/viewer_start.h"
#include "nolvane.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "viewer_robot.h"
#include "win32/bookmark_window.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"
#include "win32/window_robot.h"

namespace vexbed::driver {
namespace {

using win32::Utf8;
using win32::Wide;

std::string Utf8Path(const std::filesystem::path& path) { return Utf8(path.wstring()); }

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Binary mode keeps line ends untouched, so two results can be compared byte for byte. A file
  // that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The objects in effect, by number: the library may write a copy as the
// source with an update appended, whose later definitions replace earlier
// ones.
std::map<int, std::string> ObjectsInEffect(const std::string& bytes) {
  // Matches objects of generation 0 only.
  constexpr std::string_view kStart = " 0 obj";
  constexpr std::string_view kEnd = "endobj";
  std::map<int, std::string> objects;
  for (std::size_t at = bytes.find(kStart); at != std::string::npos; at = bytes.find(kStart, at + 1)) {
    // Walks back over the digits before the match: in "12 0 obj" the match is at 2 and number ends
    // at 0, giving object 12.
    std::size_t number = at;
    while (number > 0 && std::isdigit(static_cast<unsigned char>(bytes[number - 1]))) --number;
    const std::size_t end = bytes.find(kEnd, at);
    // A match with no number before it or no end after it is not an object and is passed over.
    if (number == at || end == std::string::npos) continue;
    // Assignment, not insertion: the scan runs from front to back, so a later definition of the
    // same number overwrites the earlier one.
    objects[std::stoi(bytes.substr(number, at - number))] = bytes.substr(at, end - at);
  }
  return objects;
}

// Pages turned upside down, as the library writes their rotation.
int TurnedPages(const std::filesystem::path& pdf) {
  // Counts objects rather than occurrences in the file, so a page rewritten by an appended update
  // counts once, in its latest state.
  int count = 0;
  for (const auto& [number, object] : ObjectsInEffect(Bytes(pdf))) {
    if (object.find("/Rotate 180") != std::string::npos) ++count;
  }
  return count;
}

// Puts the core's text through DisplayText so that it compares equal to what is read from a box on
// screen.
SeenBox AsSeen(const core::Message& message) { return {message.caption, core::DisplayText(message.text)}; }

std::wstring CaptionOf(HWND window) {
  // A caption over 255 units is cut; a window without one, or already gone, gives an empty string.
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  return caption;
}

// The thread's open dialog with that caption, or nullptr.
HWND DialogCaptioned(DWORD thread, const char* caption) {
  // A box with another caption counts as none, so a caller that polls keeps waiting until the
  // expected dialog is up.
  const HWND dialog = OpenBox(thread);
  return dialog != nullptr && CaptionOf(dialog) == Wide(caption) ? dialog : nullptr;
}

// Starts the program on a sample folder of its own for each test. Open must run first: it fills
// the window handles, the thread and the page count that the other helpers use. Its assertions
// only leave Open itself, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
class ViewerTools : public testing::Test {
 protected:
  // Shows the PDF Viewer tab and clicks `button` with the mouse, as a user
  // opens the viewer; waits for its first page.
  void Open(const char* button, const char* sample) {
    pdf_ = folder_.Path() / sample;
    page_count_ = NV_GetPageCount(Utf8Path(pdf_).c_str());
    // Counted before the viewer exists, as the baseline for checking that closing it leaves no
    // further previews behind.
    previews_before_ = PreviewFiles();
    testbed_ = vexbed_.WaitForChildren(kTestBedCaption, 1).at(0);
    // TCM_SETCURFOCUS notifies the parent of the tab change, which TCM_SETCURSEL would not do, so
    // the program gets to switch pages.
    SendMessageW(GetDlgItem(testbed_, win32::kSheetId), TCM_SETCURFOCUS, win32::kViewerTab, 0);
    opener_ = GetDlgItem(testbed_, win32::ControlId(button));
    ASSERT_TRUE(WaitUntil([this] { return IsWindowVisible(opener_) != FALSE; })) << "the PDF Viewer tab is shown";
    // A real mouse click rather than a posted command, so the button takes the focus that should
    // return to it when the viewer closes.
    MouseClick(opener_);
    ASSERT_TRUE(WaitUntil([this] { return (viewer_ = ViewerOf(ThreadOf(testbed_))) != nullptr; }));
    thread_ = ThreadOf(viewer_);
    ASSERT_TRUE(Shows(1)) << "the first page is shown";
  }

  HWND Tool(const char* label) const { return GetDlgItem(viewer_, ToolId(label)); }

  // The page is on screen, in the entry, in status zone 1 and in the page
  // buttons that are enabled.
  bool Shows(int page) const {
    const core::Navigation expected = core::NavigationFor(page, page_count_);
    // Polled, since clicks and keys are only posted. All the conditions must hold in the same
    // pass, so a half-updated viewer is simply tried again.
    return WaitUntil([&] {
      return EntryPage(viewer_) == std::to_wstring(page) &&
             StatusZone(viewer_, 0) == Wide(core::PageStatus(page, page_count_)) &&
             (IsWindowEnabled(Tool("?FIRSTPAGE")) != FALSE) == expected.first &&
             (IsWindowEnabled(Tool("?PREVIOUSPAGE")) != FALSE) == expected.previous &&
             (IsWindowEnabled(Tool("?NEXTPAGE")) != FALSE) == expected.next &&
             (IsWindowEnabled(Tool("?LASTPAGE")) != FALSE) == expected.last;
    });
  }

  // The one message box the viewer's thread shows next, answered.
  SeenBox NextBox() const {
    HWND box = nullptr;
    // On a timeout the result is an empty SeenBox, which then fails the caller's comparison
    // instead of hanging the test.
    if (!WaitUntil([&] { return (box = OpenBox(thread_)) != nullptr; })) return {};
    return win32::AnswerBox(box);
  }

  // Returns once the viewer's thread is back in a message loop: whatever
  // its last posted command did is done.
  void Settle() const {
    DWORD_PTR ignored = 0;
    // The timeout keeps a viewer that stopped answering from blocking the test for good.
    SendMessageTimeoutW(viewer_, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &ignored);
  }

  void CloseViewer() {
    Click(viewer_, ToolId("?CLOSEVIEWER"));
    // Waits for both the window's end and the TestBed being enabled, so what follows does not meet
    // a main window that still refuses input.
    EXPECT_TRUE(WaitUntil([this] { return !IsWindow(viewer_); }));
    EXPECT_TRUE(WaitUntil([this] { return IsWindowEnabled(testbed_) != FALSE; }));
  }

  // Declared before vexbed_, whose initializer uses its path. Members are destroyed in reverse
  // order, so the process object goes before the folder it was given.
  SampleFolder folder_;
  VexbedProcess vexbed_{folder_.Path()};
  std::filesystem::path pdf_;
  int page_count_ = 0;
  HWND testbed_ = nullptr;
  HWND opener_ = nullptr;
  HWND viewer_ = nullptr;
  DWORD thread_ = 0;
  int previews_before_ = 0;  // left by programs that did not end on their own
};

// Posted, not sent, so that the key passes through the thread's message loop, where it can be
// translated before reaching a window.
void Key(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 0); }

TEST_F(ViewerTools, PageButtonsAndKeysTurnPagesAndTheFocusGoesBackOnClose) {
  ASSERT_NO_FATAL_FAILURE(Open("?BUTTON1:22", "Good.pdf"));
  ASSERT_EQ(page_count_, 6) << "Good.pdf as the sample set makes it";
  struct Step {
    const char* name;
    std::function<void()> act;
    int page;
  };
  // These build actions to run later: the label or key code is copied, while viewer_ is read
  // through the fixture when the step runs.
  const auto button = [this](const char* label) { return [this, label] { Click(viewer_, ToolId(label)); }; };
  const auto key = [this](WPARAM code) { return [this, code] { Key(viewer_, code); }; };
  const Step steps[] = {
      {"?NEXTPAGE", button("?NEXTPAGE"), 2},       {"?NEXTPAGE again", button("?NEXTPAGE"), 3},
      {"?PREVIOUSPAGE", button("?PREVIOUSPAGE"), 2}, {"?LASTPAGE", button("?LASTPAGE"), 6},
      {"?FIRSTPAGE", button("?FIRSTPAGE"), 1},     {"PgDn", key(VK_NEXT), 2},
      {"End", key(VK_END), 6},                     {"PgUp", key(VK_PRIOR), 5},
      {"Home", key(VK_HOME), 1},
  };
  // The steps build on each other, each starting from the page the previous one left: PgUp expects
  // 5 because End went to 6 just before. Reordering the table changes the expected pages.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_TRUE(Shows(step.page)) << "page " << step.page;
  }
  EXPECT_NE(FocusOf(thread_), opener_) << "the viewer, on the TestBed's thread, has the focus";
  CloseViewer();
  // Polled, because the focus may move only after the TestBed has been enabled again.
  EXPECT_TRUE(WaitUntil([this] { return FocusOf(thread_) == opener_; }))
      << "the focus is back on the button that opened the viewer";
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(ViewerTools, TheGoToEntryTakesEnterAndRefusesPagesOutsideTheDocument) {
  ASSERT_NO_FATAL_FAILURE(Open("?BUTTON1:22", "Good.pdf"));
  const HWND entry = Tool("?JUMPPAGE");
  MouseClick(entry);
  ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread_) == entry; })) << "a click puts the caret into the entry";
  struct Row {
    const wchar_t* entered;
    bool enter;  // else the Go button
    int page;    // on screen afterwards
    bool refused;
  };
  // Rows run in order on one viewer. The first goes to page 4, so 0 and 7, just outside the range
  // 1 to 6, must both leave 4 on screen; 2 then shows that the entry still works after a refusal.
  const Row rows[] = {{L"4", true, 4, false}, {L"0", true, 4, true}, {L"7", false, 4, true}, {L"2", false, 2, false}};
  const SeenBox refusal = AsSeen(core::PageOutsideDocument(page_count_));
  for (const Row& row : rows) {
    SCOPED_TRACE(Utf8(row.entered));
    // The system carries WM_SETTEXT's string across processes, so a local pointer works here. The
    // message is sent, so the text is in place before the posted key or click is handled.
    SendMessageW(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(row.entered));
    if (row.enter) {
      Key(entry, VK_RETURN);
    } else {
      Click(viewer_, ToolId("?JUMPGO"));
    }
    if (row.refused) {
      // The box has to be answered first: the entry can take the focus back only once it is gone.
      EXPECT_EQ(NextBox(), refusal);
      EXPECT_TRUE(WaitUntil([&] { return FocusOf(thread_) == entry; })) << "the entry has the focus again";
      EXPECT_EQ(TextOf(entry), row.entered) << "the entry keeps what was entered";
      EXPECT_EQ(StatusZone(viewer_, 0), Wide(core::PageStatus(row.page, page_count_))) << "the page stays";
    } else {
      EXPECT_TRUE(Shows(row.page));
    }
  }
  CloseViewer();
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(ViewerTools, FindGoesToTheMatchingPageOrSaysThereIsNone) {
  ASSERT_NO_FATAL_FAILURE(Open("?BUTTON1:13", "Textsearch.Pdf"));
  const HWND entry = Tool("?FINDTEXTC");
  constexpr int kMatchPage = 3;  // "the moon keeps its orbit"
  // The library is asked directly for the number of matches, so the expected status text holds the
  // real count.
  const int matches = NV_SearchPDFPage(Utf8Path(pdf_).c_str(), kMatchPage, "orbit");
  ASSERT_GT(matches, 0);
  // The page is 3 in all three rows: the first search moves there from page 1, and the blank and
  // unmatched ones must stay.
  struct Row {
    const wchar_t* entered;
    const wchar_t* searched;  // the entry afterwards
    int page;
    std::string status;
    bool enter;  // else the Find Next button
  };
  // Nothing to find puts the focus into the entry, where Enter then finds.
  const Row rows[] = {
      {L"  orbit ", L"orbit", kMatchPage, core::FindStatus({core::FindOutcome::Kind::kFound, kMatchPage, matches}),
       false},
      {L"   ", L"", kMatchPage, core::kEnterFindText, false},
      {L"zebra", L"zebra", kMatchPage, core::FindStatus({core::FindOutcome::Kind::kNone}), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Utf8(row.entered));
    SendMessageW(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(row.entered));
    // Index 1 is the zone the messages call zone 2. It is read without waiting, so the old status
    // must be gone by the time WM_SETTEXT returns.
    EXPECT_EQ(StatusZone(viewer_, 1), L"") << "a changed find text empties zone 2";
    if (row.enter) {
      Key(entry, VK_RETURN);
    } else {
      Click(viewer_, ToolId("?FINDPAGE"));
    }
    EXPECT_TRUE(WaitUntil([&] { return StatusZone(viewer_, 1) == Wide(row.status); }))
        << "zone 2 says " << row.status << ", not " << Utf8(StatusZone(viewer_, 1));
    EXPECT_TRUE(Shows(row.page));
    // The entry is rewritten with the spaces around the text removed: "  orbit " becomes "orbit",
    // and three spaces become an empty entry.
    EXPECT_EQ(TextOf(entry), row.searched);
    if (*row.searched == L'\0') {
      EXPECT_TRUE(WaitUntil([&] { return FocusOf(thread_) == entry; })) << "the entry has the focus";
    }
  }
  CloseViewer();
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

class ViewerToolsBookmarks : public ViewerTools {
 protected:
  // The list the core makes of the sample's bookmarks.
  std::vector<core::BookmarkEntry> Expected() const {
    std::string records(core::kBookmarkBufferBytes, '\0');
    const int count = NV_GetPDFBookmarks(Utf8Path(pdf_).c_str(), records.data(), core::kBookmarkBufferBytes, 1);
    // The library fills a fixed buffer; cutting it at the first null leaves only the records to
    // parse.
    records.resize(records.find('\0'));
    return core::ParseBookmarkList(records, count);
  }

  HWND OpenBookmarks() {
    Click(viewer_, ToolId("?CONTENTS"));
    HWND window = nullptr;
    // A timeout leaves the handle null, which callers assert on, so the result of the wait itself
    // is not needed.
    WaitUntil([&] { return (window = win32::ThreadWindow(thread_, win32::kBookmarkClass)) != nullptr; });
    return window;
  }

  static std::vector<std::wstring> Rows(HWND list) {
    std::vector<std::wstring> rows;
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      // Unlike the status bar, a list box has its text carried across processes by the system, so
      // a local buffer will do. For "abc" it holds 4 units, one for the terminator, and is then
      // cut to the 3 returned.
      std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
      const LRESULT units = SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<std::size_t>(units));
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(ViewerToolsBookmarks, ListTheBookmarksGoToTheChosenPageAndCloseWithTheViewer) {
  ASSERT_NO_FATAL_FAILURE(Open("?BUTTON1:21", "Bookmarks.pdf"));
  const std::vector<core::BookmarkEntry> expected = Expected();
  ASSERT_GE(expected.size(), 2u);
  EXPECT_TRUE(IsWindowVisible(Tool("?CONTENTS")));
  std::vector<std::wstring> labels;
  for (const core::BookmarkEntry& entry : expected) labels.push_back(Wide(entry.label));
  // The deepest bookmark.
  std::size_t row = 0;
  for (std::size_t at = 0; at < expected.size(); ++at) {
    // Depth shows as leading spaces in the label. The strict comparison keeps the first of several
    // equally deep bookmarks.
    if (expected[at].label.find_first_not_of(' ') > expected[row].label.find_first_not_of(' ')) row = at;
  }
  // The viewer opens on page 1, so a bookmark pointing there could not show that choosing it
  // turned the page.
  ASSERT_NE(expected[row].page, 1);
  const HWND window = OpenBookmarks();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CaptionOf(window), Wide(core::kBookmarkWindowCaption));
  EXPECT_FALSE(IsWindowEnabled(viewer_)) << "the viewer waits for the bookmark window";
  const HWND list = GetDlgItem(window, win32::kBookmarkListId);
  EXPECT_EQ(Rows(list), labels);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << "the first row is chosen at first";
  // Sent, so the row is selected before the posted click on the go button is handled.
  SendMessageW(list, LB_SETCURSEL, row, 0);
  Click(window, win32::kBookmarkGoId);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window); }));
  EXPECT_TRUE(Shows(expected[row].page)) << expected[row].label;
  EXPECT_TRUE(IsWindowEnabled(viewer_));
  const HWND closed = OpenBookmarks();
  ASSERT_NE(closed, nullptr);
  Click(closed, win32::kBookmarkCloseId);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(closed); }));
  // The page is expected not to change, so there is no new state to poll for; the viewer is given
  // time to finish before the entry is read.
  Settle();
  EXPECT_EQ(EntryPage(viewer_), std::to_wstring(expected[row].page)) << "closing picks nothing";
  // A close request reaching the viewer while its bookmark window is open.
  const HWND open = OpenBookmarks();
  ASSERT_NE(open, nullptr);
  // Sent past CloseViewer on purpose: the viewer is disabled here, and its close request must take
  // the open bookmark window down too.
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(viewer_) && !IsWindow(open); }));
  EXPECT_TRUE(WaitUntil([this] { return IsWindowEnabled(testbed_) != FALSE; })) << "the TestBed works again";
  EXPECT_EQ(PreviewFiles(), previews_before_) << "the viewer's previews went with it";
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

class ViewerToolsRotate : public ViewerTools {
 protected:
  // Rotate 180: answers its question with `button` and its save dialog
  // with `name`.
  void Rotate(win32::RotateButton button, const std::wstring& name) {
    // The click is posted because the command opens dialogs, and a sent message would not return
    // until they were closed.
    Click(viewer_, ToolId("?ROTATEPDF"));
    HWND question = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (question = DialogCaptioned(thread_, core::kRotateCaption)) != nullptr; }))
        << "the question";
    SendMessageW(question, TDM_CLICK_BUTTON, button, 0);
    // The question must be gone before the next search, which looks at the thread's open dialog.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = DialogCaptioned(thread_, core::kRotateSaveTitle)) != nullptr; }))
        << "the save dialog";
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), viewer_);
    // The name field: a combo box in the newer dialog template, an edit
    // control in the older one.
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == nullptr) field = GetDlgItem(dialog, edt1);
    ASSERT_NE(field, nullptr) << "the file name field";
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // Posted, since accepting the name may bring up a message box that the test itself has to
    // answer.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  }
};

TEST_F(ViewerToolsRotate, SavesATurnedCopyBesideAndShowsItOrSaysWhyNot) {
  ASSERT_NO_FATAL_FAILURE(Open("?BUTTON1:22", "Good.pdf"));
  // Taken before any rotation and compared after the saves, to prove that the source file is never
  // written to.
  const std::string original = Bytes(pdf_);
  ASSERT_EQ(TurnedPages(pdf_), 0);
  // Leaves page 1, so that turning the current page can be told from turning the first one.
  Click(viewer_, ToolId("?NEXTPAGE"));
  ASSERT_TRUE(Shows(2));

  // A lone surrogate has no UTF-8 form: refused, nothing saved.
  const std::wstring unencodable = (folder_.Path() / L"Turned").wstring() + L'\xD800';
  // The expected refusal comes from the core's own name rule, fed the same units; wchar_t is 16
  // bits wide on Windows, so they copy one to one.
  const core::RotatedName refused = core::RotatedSaveName(std::u16string(unencodable.begin(), unencodable.end()));
  // An empty refusal would mean the core accepts the name, and the box awaited below would never
  // come.
  ASSERT_FALSE(refused.refusal.empty());
  ASSERT_NO_FATAL_FAILURE(Rotate(win32::kCurrentPageButton, unencodable));
  EXPECT_EQ(NextBox(), (SeenBox{core::kRotateCaption, refused.refusal}));
  EXPECT_EQ(StatusZone(viewer_, 1), L"");

  // No extension: ".pdf" is added.
  const std::filesystem::path turned = folder_.Path() / L"Turned.pdf";
  ASSERT_NO_FATAL_FAILURE(Rotate(win32::kCurrentPageButton, (folder_.Path() / L"Turned").wstring()));
  // The status names the new file, which shows that the viewer has moved on to the copy; later
  // rotations therefore start from it.
  EXPECT_TRUE(WaitUntil([&] { return StatusZone(viewer_, 1) == Wide(core::ViewingSavedCopy(Utf8Path(turned))); }))
      << "zone 2 says " << Utf8(StatusZone(viewer_, 1));
  EXPECT_TRUE(Shows(2)) << "the page number stays";
  EXPECT_EQ(CaptionOf(viewer_), Wide(core::kViewingCaption));
  ASSERT_TRUE(std::filesystem::exists(turned));
  EXPECT_EQ(NV_GetPageCount(Utf8Path(turned).c_str()), page_count_);
  EXPECT_EQ(TurnedPages(turned), 1) << "page 2 alone is turned";
  EXPECT_EQ(Bytes(pdf_), original) << "the original stays as it was";

  // The same name again: refused, and the copy stays as it was.
  const std::string copy = Bytes(turned);
  // The box appears after the save dialog has closed, so Rotate returns normally and NextBox picks
  // up the refusal.
  ASSERT_NO_FATAL_FAILURE(Rotate(win32::kCurrentPageButton, turned.wstring()));
  EXPECT_EQ(NextBox(), AsSeen(*core::RotateFailure(NV_DOC_OUTPUT_EXISTS)));
  EXPECT_EQ(Bytes(turned), copy);
  EXPECT_TRUE(Shows(2));

  // Every page of the copy on screen, into a name ending in ".PDF".
  const std::filesystem::path all = folder_.Path() / L"All.PDF";
  ASSERT_NO_FATAL_FAILURE(Rotate(win32::kAllPagesButton, all.wstring()));
  EXPECT_TRUE(WaitUntil([&] { return StatusZone(viewer_, 1) == Wide(core::ViewingSavedCopy(Utf8Path(all))); }))
      << "zone 2 says " << Utf8(StatusZone(viewer_, 1));
  // Half a turn on top of half a turn is upright: with 6 pages and page 2 already turned, 5 end up
  // at 180.
  EXPECT_EQ(TurnedPages(all), page_count_ - 1) << "page 2 of the copy turned back upright, the others over";
  EXPECT_EQ(Bytes(turned), copy);
  EXPECT_EQ(Bytes(pdf_), original);
  // The program is closed with the viewer still open, and must end with 0 all the same.
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

}  // namespace
}  // namespace vexbed::driver
