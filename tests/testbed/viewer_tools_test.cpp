// The viewer's tools on real PDFs: Find Next, go-to, the bookmark window and
// Rotate 180 with its save dialog.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "nolvane.h"
#include "shell/message_log.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Builds small PDFs in memory, opens each in a viewer window and works that window's controls as a
// user would. Outcomes are read from the page shown, the text of zone 2, the recorded messages and
// the files left on disk. Two numbered PDFs are written once and shared by path, while tests with
// special needs write their own. Where a tool opens a further window or must be seen at work, the
// test clicks the control directly, deals with what appears, and waits for the viewer before
// checking the result.
std::string PdfWithoutText(int pages) {
  nvtest::PdfBuilder builder;
  for (int page = 0; page < pages; ++page) {
    builder.AddPage({.rects = {{.rect = {100, 100, 200, 200}, .color = {0.2, 0.4, 0.6}}}});
  }
  return builder.Bytes();
}

// "orbit" only on page 2, whose 1400-pixel render is refused.
std::string PdfWithUnrenderableMatch() {
  nvtest::PdfBuilder builder;
  builder.AddPage({.text = {{.text = "alpha"}}});
  // The page is nearly 17 times as tall as it is wide: scaled to a width of 1400 it would be about
  // 23,300 high. Its text can still be searched, so the match is found and only showing it fails.
  builder.AddPage({.width = 72, .height = 1200, .text = {{.x = 5, .y = 600, .text = "orbit"}}});
  builder.AddPage({.text = {{.text = "gamma"}}});
  return builder.Bytes();
}

// Ten levels deep, each bookmark leading to page level + 1 (mod 3).
nvtest::OutlineItem Nested(int level, int deepest) {
  // Destinations count pages from zero: level 4 gives 4 % 3 = 1, which is page 2.
  nvtest::OutlineItem item{.title = nvtest::PdfString::Literal("Level " + std::to_string(level)),
                           .target = nvtest::OutlineTarget::Dest(level % 3)};
  // Each item gets at most one child, so the outline is a single chain. Nested(0, 10) yields
  // eleven bookmarks, Level 0 to Level 10, because both ends are included.
  if (level < deepest) item.children.push_back(Nested(level + 1, deepest));
  return item;
}

// Three pages are needed because Nested points at destinations 0, 1 and 2.
std::string PdfWithDeepBookmarks() {
  nvtest::PdfBuilder builder;
  for (int page = 1; page <= 3; ++page) builder.AddPage({.text = {{.text = "Page " + std::to_string(page)}}});
  builder.AddOutline(Nested(0, 10));
  return builder.Bytes();
}

// Tests read zone 2 and the current page straight after this, so it must not return before the
// search has ended. Calling it again with the same text continues the search from the page after
// the one shown.
void Find(ViewerWindow* viewer, const QString& text) {
  auto* entry = viewer->Controls().find_text;
  entry->setText(text);
  Click(viewer, "?FINDPAGE");
}

// A whole walk through this many pages takes a while; a stop ends the wait
// at once, whatever the library is still doing.
constexpr int kLongPdfPages = 1200;
// Limits the wait for a closed viewer to be destroyed; the Escape case is checked without waiting.
constexpr int kStopWithinMs = 5000;

// Takes text rather than a number so that tests can also enter nothing, or more digits than an int
// holds.
void GoTo(ViewerWindow* viewer, const QString& page) {
  viewer->Controls().jump_page->setText(page);
  Click(viewer, "?JUMPGO");
}

}  // namespace

// Each test opens its own viewer, so only the temporary folder, the preview folder and the two
// shared paths carry over between tests. The shared PDFs must stay unchanged; the rotate tests
// therefore save into folders of their own.
class ViewerToolsTest : public QObject {
  Q_OBJECT

  QTemporaryDir pdfs_;
  // Compared with an empty list after a viewer closes, so viewers from earlier tests must have
  // left no previews either.
  PreviewFolder previews_;
  QString three_;
  QString long_;

 private slots:
  void initTestCase() {
    // The find tests rely on page n holding "Page n" exactly once.
    three_ = WritePdf(pdfs_, "three.pdf", nvtest::NumberedPdf(3));
    long_ = WritePdf(pdfs_, "long.pdf", nvtest::NumberedPdf(kLongPdfPages));
  }

  void findOnThePageShownThenWrapsBackToIt() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    Find(viewer, QStringLiteral("Page 1"));
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 1"));
    QCOMPARE(viewer->CurrentPage(), 1);
    // Only page 1 holds this text, so the repeated search passes pages 2 and 3 before coming round
    // again.
    Find(viewer, QStringLiteral("Page 1"));
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 1"));
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void findGoesToTheMatchingPageIgnoringCase() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    Find(viewer, QStringLiteral("page 3"));
    QCOMPARE(viewer->CurrentPage(), 3);
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 3"));
    Find(viewer, QStringLiteral("PAGE"));  // a new text searches from the page shown
    QCOMPARE(viewer->CurrentPage(), 3);
    // The repeat starts after page 3, the last one, and so wraps to page 1.
    Find(viewer, QStringLiteral("PAGE"));
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void findTrimsTheBlanksAroundTheText() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    Find(viewer, QStringLiteral("   Page 2  "));
    // The trimmed text is also written back into the field.
    QCOMPARE(viewer->Controls().find_text->text(), QStringLiteral("Page 2"));
    QCOMPARE(viewer->CurrentPage(), 2);
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 2"));
  }

  void findStatusTexts_data() {
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("no text in the PDF") << WritePdf(pdfs_, "scan.pdf", PdfWithoutText(3)) << "orbit"
                                        << "No matches in the PDF.";
    QTest::newRow("no match") << three_ << "orbit" << "No matches in the PDF.";
    // Three blanks trim down to nothing, which is answered with a request for text instead of a
    // search.
    QTest::newRow("nothing entered") << three_ << "   " << "Enter text to find.";
  }
  void findStatusTexts() {
    QFETCH(QString, pdf);
    QFETCH(QString, text);
    QFETCH(QString, status);
    Opener opener;
    ViewerWindow* viewer = opener.Open(pdf);
    Find(viewer, text);
    QCOMPARE(Zone(viewer, 2), status);
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void aLongFindStops_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("the close button") << "close button";
    QTest::newRow("the title-bar close") << "title bar";
    QTest::newRow("closing every viewer, as a signal or Exit does") << "all viewers";
  }
  void aLongFindStops() {
    QFETCH(QString, how);
    Opener opener;
    // The QPointer turns null when the viewer is destroyed, which is what the wait at the end
    // looks for.
    QPointer<ViewerWindow> viewer = opener.Open(long_);
    viewer->activateWindow();
    // The Escape key goes to the native window, so that window has to be active first.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    viewer->Controls().find_text->setText(QStringLiteral("orbit"));
    // Clicked directly rather than through Find, because the checks below need the viewer while
    // the search is still running.
    viewer->Controls().find_page->click();
    QCOMPARE(Zone(viewer, 2), QStringLiteral("Searching..."));
    QVERIFY(viewer->Flow().Busy());
    QVERIFY(viewer->Controls().close->isEnabled());
    QVERIFY(!viewer->Controls().next_page->isEnabled());
    QVERIFY(!viewer->Controls().find_page->isEnabled());
    // Escape ends only the search and leaves the viewer open; the other three ways must destroy
    // the viewer.
    if (how == QStringLiteral("Escape")) {
      QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
      QVERIFY(!viewer->Flow().Busy());
      QCOMPARE(Zone(viewer, 2), QStringLiteral("Search stopped."));
      QCOMPARE(viewer->CurrentPage(), 1);
      QVERIFY(viewer->Controls().next_page->isEnabled());
      QVERIFY(viewer->Controls().find_page->isEnabled());
      QVERIFY(!viewer->Controls().first_page->isEnabled());  // as before the find, on page 1
      // The dropped answer changes nothing once it comes.
      QTest::qWait(500);
      QCOMPARE(Zone(viewer, 2), QStringLiteral("Search stopped."));
      QCOMPARE(viewer->CurrentPage(), 1);
      return;
    }
    if (how == QStringLiteral("close button")) {
      QTest::mouseClick(viewer->Controls().close, Qt::LeftButton);
    } else if (how == QStringLiteral("all viewers")) {
      ViewerWindow::CloseAll();
      QVERIFY(!viewer->isVisible());  // at once, while the call still runs
    } else {
      viewer->windowHandle()->close();  // what the window system asks
    }
    QVERIFY(QTest::qWaitFor([&] { return viewer == nullptr; }, kStopWithinMs));
    QCOMPARE(previews_.PreviewNames(), QStringList());
  }

  void aMatchThatDoesNotRenderSaysSo() {
    // Declared before the Opener, and so destroyed after it.
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "unrenderable.pdf", PdfWithUnrenderableMatch()));
    Find(viewer, QStringLiteral("orbit"));
    // The failed render is reported in a message as well as in zone 2, and page 1 stays on
    // display.
    QCOMPARE(log.Texts(), QStringList{"Could not render page 2. DLL returned -5"});
    QCOMPARE(Zone(viewer, 2), QStringLiteral("Matching page could not display."));
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void editingTheFindTextEmptiesZoneTwo() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    Find(viewer, QStringLiteral("orbit"));
    // Makes sure there was a status to clear, or the empty zone below would prove nothing.
    QVERIFY(!Zone(viewer, 2).isEmpty());
    QTest::keyClick(viewer->Controls().find_text, Qt::Key_A);
    QCOMPARE(Zone(viewer, 2), QString());
  }

  void goToAPage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    GoTo(viewer, QStringLiteral("3"));
    QCOMPARE(viewer->CurrentPage(), 3);
    QCOMPARE(viewer->Controls().jump_page->text(), QStringLiteral("3"));
  }

  // With three pages, 0 and 4 lie just outside the range, and 9999999999 exceeds a 32-bit int. All
  // rows must give the same message, including the empty entry.
  void goToOutsideTheDocument_data() {
    QTest::addColumn<QString>("entered");
    QTest::newRow("page 0") << "0";
    QTest::newRow("past the end") << "4";
    QTest::newRow("ten digits") << "9999999999";
    QTest::newRow("nothing") << "";
  }
  void goToOutsideTheDocument() {
    QFETCH(QString, entered);
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    GoTo(viewer, entered);
    QCOMPARE(log.Texts(), QStringList{"Enter a page number from 1 to 3."});
    QCOMPARE(log.Messages().first().caption, QStringLiteral("PDF Viewer"));
    // The focus is in the page field, ready for a corrected number.
    QCOMPARE(viewer->focusWidget(), viewer->Controls().jump_page);
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void goToThePageShownDoesNothing() {
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    GoTo(viewer, QStringLiteral("1"));
    QCOMPARE(log.Texts(), QStringList());
    QVERIFY(!QFileInfo::exists(QString::fromStdString(viewer->Previews().b)));  // nothing rendered
  }

  void bookmarkWindowListsIndentedTitlesAndGoesToThePage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "deep.pdf", PdfWithDeepBookmarks()));
    QVERIFY(viewer->Controls().contents->isVisible());
    viewer->Controls().contents->click();
    auto* window = WaitForTopLevel(QStringLiteral("CONTENTSWINDOW"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("PDF Bookmarks"));
    auto* list = window->findChild<QListWidget*>(QStringLiteral("?BOOKMARKLIST"));
    QCOMPARE(list->count(), 11);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Level 0"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("  Level 1"));
    // Each level indents by two blanks, up to 16. Level 8 reaches that limit exactly, and Level 10
    // would need 20 but stays at 16.
    QCOMPARE(list->item(8)->text(), QString(16, QLatin1Char(' ')) + QStringLiteral("Level 8"));
    QCOMPARE(list->item(10)->text(), QString(16, QLatin1Char(' ')) + QStringLiteral("Level 10"));
    QVERIFY(!viewer->isEnabled());  // the viewer waits for the window

    // The outline is one chain, so the row number equals the level.
    list->setCurrentRow(2);  // Level 2 leads to page 3
    window->findChild<QPushButton*>(QStringLiteral("?BOOKMARKGO"))->click();
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 3);

    viewer->Controls().contents->click();
    // Window and list are looked up again at each opening, since pointers from the previous one
    // may no longer be valid.
    window = WaitForTopLevel(QStringLiteral("CONTENTSWINDOW"));
    list = window->findChild<QListWidget*>(QStringLiteral("?BOOKMARKLIST"));
    const QRect row = list->visualItemRect(list->item(1));  // Level 1, page 2
    // Mouse events go to the viewport because visualItemRect gives its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 2);

    viewer->Controls().contents->click();
    window = WaitForTopLevel(QStringLiteral("CONTENTSWINDOW"));
    window->findChild<QPushButton*>(QStringLiteral("?BOOKMARKCLOSE"))->click();
    WaitIdle(viewer);
    // Closing the window leaves the page as the double click set it.
    QCOMPARE(viewer->CurrentPage(), 2);
    QVERIFY(viewer->isEnabled());
  }

  void rotateSavesACopyAndShowsIt_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // A name without an extension gains ".pdf"; in the next row ".PDF" already counts as one, so
    // nothing is appended.
    QTest::newRow("current page, no extension") << "currentPage" << "Turned" << "Turned.pdf";
    QTest::newRow("all pages, upper-case extension kept") << "allPages" << "Whole.PDF" << "Whole.PDF";
  }
  void rotateSavesACopyAndShowsIt() {
    QFETCH(QString, answer);
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QTemporaryDir out;
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    // Leaves page 1 first, so the check for page 2 below shows that the copy opens at the same
    // page and not at its start.
    Click(viewer, "?NEXTPAGE");
    viewer->Controls().rotate->click();
    AnswerRotateQuestion(answer);
    AnswerSaveDialog(out.filePath(chosen));
    WaitIdle(viewer);
    const QString path = out.filePath(saved);
    QVERIFY(QFileInfo::exists(path));
    // Exactly one file means that neither a second name nor a leftover working file remains.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);
    // CurrentFile holds the path as file-system bytes, hence the comparison with the encoded name.
    QCOMPARE(QByteArray::fromStdString(viewer->CurrentFile()), QFile::encodeName(path));
    QCOMPARE(Zone(viewer, 2), QStringLiteral("Viewing saved copy: ") + path);
    QCOMPARE(viewer->CurrentPage(), 2);
    // Both rows expect three pages: turning only the current page still saves the whole document.
    QCOMPARE(NV_GetPageCount(QFile::encodeName(path).constData()), 3);
    QCOMPARE(log.Texts(), QStringList());
  }

  void rotateOntoAnExistingFileKeepsTheFile() {
    QTemporaryDir out;
    const QString taken = WritePdf(out, "Taken.pdf", nvtest::NumberedPdf(1));
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    viewer->Controls().rotate->click();
    AnswerRotateQuestion(QStringLiteral("allPages"));
    AnswerSaveDialog(taken);
    WaitIdle(viewer);
    QCOMPARE(log.Texts(), QStringList{"The output already exists. Choose a new filename."});
    QCOMPARE(log.Messages().first().caption, QStringLiteral("Rotate PDF"));
    // The viewer stays on the original file, and zone 2 announces no saved copy.
    QCOMPARE(QByteArray::fromStdString(viewer->CurrentFile()), QFile::encodeName(three_));
    QCOMPARE(Zone(viewer, 2), QString());
  }

  void cancellingTheQuestionOrTheDialogDoesNothing() {
    QTemporaryDir out;
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(three_);
    viewer->Controls().rotate->click();
    QVERIFY(!viewer->isEnabled());
    AnswerRotateQuestion(QStringLiteral("cancel"));
    WaitIdle(viewer);
    // The second round also shows that the tool still works after a cancelled question.
    viewer->Controls().rotate->click();
    AnswerRotateQuestion(QStringLiteral("currentPage"));
    // An empty path stands for cancelling the save dialog.
    AnswerSaveDialog({});
    WaitIdle(viewer);
    QVERIFY(viewer->isEnabled());
    QCOMPARE(log.Texts(), QStringList());
    QCOMPARE(QByteArray::fromStdString(viewer->CurrentFile()), QFile::encodeName(three_));
  }
};

// Supplies main with an application object and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ViewerToolsTest)
#include "viewer_tools_test.moc"
