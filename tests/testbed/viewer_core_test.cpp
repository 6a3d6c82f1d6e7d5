// The viewer window on real PDFs: its start and its failures, page display
// and navigation, zoom, caption and buttons, blocking its opener, and the
// preview files it leaves behind (none).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "shell/message_log.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// A page so tall that its 1400-pixel render is refused (-5).
nvtest::SamplePage UnrenderablePage() { return {.width = 72, .height = 1200, .text = {{.x = 5, .y = 600, .text = "orbit"}}}; }

// Pages count from 1, so a number outside 1 to pages gives a document that renders throughout. The
// odd page is 72 by 1200 points: at 1400 pixels wide it would be 1400 * 1200 / 72, about 23333
// pixels tall.
std::string PdfWithUnrenderablePage(int unrenderable, int pages) {
  nvtest::PdfBuilder builder;
  for (int page = 1; page <= pages; ++page) {
    builder.AddPage(page == unrenderable ? UnrenderablePage()
                                         : nvtest::SamplePage{.text = {{.text = "Page " + std::to_string(page)}}});
  }
  return builder.Bytes();
}

std::string PdfWithBookmark() {
  nvtest::PdfBuilder builder;
  for (int page = 0; page < 3; ++page) builder.AddPage({});
  builder.AddOutline({.title = nvtest::PdfString::Literal("Third"), .target = nvtest::OutlineTarget::Dest(2)});
  return builder.Bytes();
}

// The button must exist, since the result of findChild is used without a check.
bool Enabled(ViewerWindow* viewer, const char* label) {
  return viewer->findChild<QPushButton*>(QLatin1String(label))->isEnabled();
}

// The order is first, previous, next, last, so {false, false, true, true} is what the first page
// of several gives.
QList<bool> Navigation(ViewerWindow* viewer) {
  return {Enabled(viewer, "?FIRSTPAGE"), Enabled(viewer, "?PREVIOUSPAGE"), Enabled(viewer, "?NEXTPAGE"),
          Enabled(viewer, "?LASTPAGE")};
}

}  // namespace

class ViewerCoreTest : public QObject {
  Q_OBJECT

  QTemporaryDir pdfs_;  // made before the preview folder takes over TMPDIR
  // One folder serves all tests of the class. The tests that count preview files therefore rely on
  // the earlier ones having closed their viewers, which the destructor of Opener does even when a
  // check fails midway.
  PreviewFolder previews_;

 private slots:
  void onePagePdfShowsPageOneOfOneWithoutNavigation() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "one.pdf", nvtest::NumberedPdf(1)));
    QVERIFY(viewer != nullptr);
    QCOMPARE(Zone(viewer, 1), QStringLiteral("Page 1 of 1"));
    // The only page is both the first and the last, so no direction is open.
    QCOMPARE(Navigation(viewer), (QList<bool>{false, false, false, false}));
    QVERIFY(Enabled(viewer, "?ZOOMPAGE"));
    QCOMPARE(viewer->findChild<QLineEdit*>(QStringLiteral("?JUMPPAGE"))->text(), QStringLiteral("1"));
  }

  void navigationButtonsFollowThePage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "three.pdf", nvtest::NumberedPdf(3)));
    QCOMPARE(Navigation(viewer), (QList<bool>{false, false, true, true}));
    Click(viewer, "?NEXTPAGE");
    QCOMPARE(Zone(viewer, 1), QStringLiteral("Page 2 of 3"));
    QCOMPARE(Navigation(viewer), (QList<bool>{true, true, true, true}));
    Click(viewer, "?LASTPAGE");
    QCOMPARE(viewer->CurrentPage(), 3);
    QCOMPARE(Navigation(viewer), (QList<bool>{true, true, false, false}));
    Click(viewer, "?PREVIOUSPAGE");
    QCOMPARE(viewer->CurrentPage(), 2);
    Click(viewer, "?FIRSTPAGE");
    QCOMPARE(viewer->CurrentPage(), 1);
    // The jump field has to follow the buttons as well, not only what is typed into it.
    QCOMPARE(viewer->findChild<QLineEdit*>(QStringLiteral("?JUMPPAGE"))->text(), QStringLiteral("1"));
  }

  void previewsAlternateAndTheScreenFileIsNeverWritten() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "alternate.pdf", nvtest::NumberedPdf(3)));
    // After opening, the reserved name and file a exist, while b appears only with the second page
    // shown.
    const core::PreviewFiles files = viewer->Previews();
    QVERIFY(QFileInfo::exists(QString::fromStdString(files.reserved)));
    QVERIFY(QFileInfo::exists(QString::fromStdString(files.a)));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(files.b)));
    const QDateTime shown = QFileInfo(QString::fromStdString(files.a)).lastModified();
    Click(viewer, "?NEXTPAGE");
    QVERIFY(QFileInfo::exists(QString::fromStdString(files.b)));
    // The unchanged time shows that turning to page 2 wrote b and left a, the picture shown until
    // then, untouched.
    QCOMPARE(QFileInfo(QString::fromStdString(files.a)).lastModified(), shown);
  }

  void captionFollowsTheTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("keep_caption");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no title") << QString() << true << "Viewing PDF";
    QTest::newRow("a title") << "Print Button Disabled" << false << "Print Button Disabled";
    // A title of blanks counts as no title and falls back to the default caption.
    QTest::newRow("a blank title") << "   " << false << "Viewing PDF";
    // The keep flag wins over a title that is given.
    QTest::newRow("a title with keep caption set") << "Ignored" << true << "Viewing PDF";
  }
  void captionFollowsTheTitle() {
    QFETCH(QString, title);
    QFETCH(bool, keep_caption);
    QFETCH(QString, caption);
    Opener opener;
    ViewerWindow* viewer = opener.Open(
        ViewerRequest{QFile::encodeName(WritePdf(pdfs_, "caption.pdf", nvtest::NumberedPdf(1))).toStdString(), title.toStdString(), keep_caption, false});
    QCOMPARE(viewer->windowTitle(), caption);
  }

  void printButtonShowsOnlyWhenAllowed() {
    Opener opener;
    const std::string file = QFile::encodeName(WritePdf(pdfs_, "print.pdf", nvtest::NumberedPdf(1))).toStdString();
    ViewerWindow* allowed = opener.Open(ViewerRequest{file, {}, true, true});
    QVERIFY(allowed->Controls().print->isVisible());
    // A viewer blocks its opener while it is open, so the first one is closed before the same
    // opener starts another.
    CloseViewer(allowed);
    ViewerWindow* refused = opener.Open(ViewerRequest{file, {}, true, false});
    QVERIFY(!refused->Controls().print->isVisible());
  }

  void withoutBookmarksRotateAndCloseMoveLeft() {
    Opener opener;
    ViewerWindow* plain = opener.Open(WritePdf(pdfs_, "plain.pdf", nvtest::NumberedPdf(2)));
    const ViewerControls& c = plain->Controls();
    QVERIFY(!c.contents->isVisible());
    // A hidden button keeps its position, so it still marks the place that rotate should take
    // over.
    QCOMPARE(c.rotate->x(), c.contents->x());
    // With contents at 100 and 80 wide and rotate 60 wide, close must start left of 240. In a row
    // that had not moved up it could not, since both buttons would come before it.
    QVERIFY(c.close->x() < c.contents->x() + c.contents->width() + c.rotate->width());
    // The number is copied because the controls go away with the viewer, and the second half of
    // the test compares against it.
    const int moved_rotate = c.rotate->x();
    CloseViewer(plain);

    ViewerWindow* marked = opener.Open(WritePdf(pdfs_, "marked.pdf", PdfWithBookmark()));
    QVERIFY(marked->Controls().contents->isVisible());
    QVERIFY(marked->Controls().rotate->x() > moved_rotate);
    QCOMPARE(marked->Bookmarks().size(), std::size_t{1});
  }

  void zoomShowsTheFullSizePicture() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "zoom.pdf", nvtest::NumberedPdf(2)));
    const ViewerControls& c = viewer->Controls();
    QVERIFY(c.page_image->isVisible());
    QVERIFY(!c.zoom_image->isVisible());
    const QSize fitted = c.page_image->size();
    // The 20 pixels are a margin of 10 on each side, the same as around the zoomed view below.
    QVERIFY(fitted.height() <= c.page_area->height() - 20);
    QCOMPARE(c.zoom->text(), QStringLiteral("Zoom In"));

    Click(viewer, "?ZOOMPAGE");
    QVERIFY(c.zoom_image->isVisible());
    QVERIFY(!c.page_image->isVisible());
    // The zoomed picture has this width whatever the size of the window; the scroll area shows a
    // part of it.
    QCOMPARE(c.zoom_picture->pixmap().width(), 1400);
    QCOMPARE(c.zoom->text(), QStringLiteral("Fit Page"));
    QCOMPARE(c.zoom->toolTip(), QStringLiteral("Fit the whole page in the window"));
    // The icon-only buttons are named by their tooltips; the others by their texts.
    for (const char* label : {"?FIRSTPAGE", "?PREVIOUSPAGE", "?NEXTPAGE", "?LASTPAGE", "?PRINTPDF", "?CLOSEVIEWER"}) {
      auto* button = viewer->findChild<QPushButton*>(QLatin1String(label));
      QVERIFY2(!button->toolTip().isEmpty(), label);
      QCOMPARE(button->accessibleName(), button->toolTip());
    }
    QCOMPARE(c.zoom->accessibleName(), QString());
    // A page area of 800 by 600 gives a zoom view of 780 by 580 at (10, 10).
    QCOMPARE(c.zoom_image->geometry(), QRect(10, 10, c.page_area->width() - 20, c.page_area->height() - 20));
    Click(viewer, "?NEXTPAGE");
    QVERIFY(viewer->Zoomed());  // the mode survives page changes
    Click(viewer, "?ZOOMPAGE");
    QVERIFY(c.page_image->isVisible());
    QCOMPARE(c.zoom->text(), QStringLiteral("Zoom In"));
  }

  void resizingRefitsThePage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "resize.pdf", nvtest::NumberedPdf(1)));
    const QSize before = viewer->Controls().page_image->size();
    viewer->resize(viewer->width(), viewer->height() + 200);
    // The new fit may arrive through the event loop after resize returns, so the check is retried.
    QTRY_VERIFY(viewer->Controls().page_image->height() > before.height());
    const QSize after = viewer->Controls().page_image->size();
    // The page is 595 by 842 points and must keep that ratio. Rounding to whole pixels is allowed
    // for: a width of 500 gives 707.6, so heights from 706 to 709 pass.
    QVERIFY(qAbs(after.width() * 842.0 / 595.0 - after.height()) < 2);
  }

  void openerStaysBlockedUntilTheViewerCloses() {
    Opener opener;
    // CloseViewer destroys the viewer, and a QPointer turns null then where a plain pointer would
    // dangle.
    QPointer<ViewerWindow> viewer = opener.Open(WritePdf(pdfs_, "block.pdf", nvtest::NumberedPdf(1)));
    QVERIFY(!opener.Window().isEnabled());
    QVERIFY(viewer->isEnabled());
    QVERIFY(CloseViewer(viewer));
    // The opener may be enabled a moment after the viewer is gone, hence the retry.
    QTRY_VERIFY(opener.Window().isEnabled());
  }

  void closingLeavesNoPreviewFile() {
    {
      // The inner scope destroys the opener too before the folder is checked for the last time.
      Opener opener;
      QPointer<ViewerWindow> viewer = opener.Open(WritePdf(pdfs_, "clean.pdf", nvtest::NumberedPdf(3)));
      Click(viewer, "?NEXTPAGE");
      QCOMPARE(previews_.PreviewNames().size(), 3);  // the reserved name, -a.jpg and -b.jpg
      QVERIFY(CloseViewer(viewer));
    }
    QCOMPARE(previews_.PreviewNames(), QStringList());
  }

  void startFailuresOpenNoWindowAndLeaveNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // Blanks alone are treated as an empty name.
    QTest::newRow("empty name") << QString("   ") << "Supply a PDF filename of 1 to 1023 bytes.";
    // One byte above the limit of 1023, as each letter takes one byte.
    QTest::newRow("name too long") << QString(1024, QLatin1Char('a')) << "Supply a PDF filename of 1 to 1023 bytes.";
    QTest::newRow("missing file") << pdfs_.filePath("missing.pdf") << "Could not open a PDF with pages. DLL returned -2";
    // This file does open, so the result is a page count of 0 and not a negative error code as for
    // the missing file.
    QTest::newRow("no pages") << WritePdf(pdfs_, "empty.pdf", nvtest::PdfWithNoPages())
                              << "Could not open a PDF with pages. DLL returned 0";
    QTest::newRow("first page does not render") << WritePdf(pdfs_, "tall.pdf", PdfWithUnrenderablePage(1, 2))
                                                 << "Could not render page 1. DLL returned -5";
    // The code tells the two failures apart: -4 when the page cannot be loaded, -5 when it loads
    // but its render is refused.
    QTest::newRow("first page does not load") << WritePdf(pdfs_, "unloadable.pdf", nvtest::PdfWithUnloadableFirstPage(2))
                                              << "Could not render page 1. DLL returned -4";
  }
  void startFailuresOpenNoWindowAndLeaveNothing() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    // The log is made before the viewer starts, since the message comes up during Open and has to
    // be caught and answered there.
    MessageLog log;
    Opener opener;
    // Open also returns null when it times out, so this alone does not prove the viewer is gone;
    // the loop over the top-level widgets at the end does.
    QCOMPARE(opener.Open(ViewerRequest{QFile::encodeName(file).toStdString(), {}, true, true}), nullptr);
    QTRY_VERIFY(opener.Window().isEnabled());
    QCOMPARE(log.Texts(), QStringList{message});
    // The comparison above leaves the test on a mismatch, so there is exactly one message here.
    QCOMPARE(log.Messages().first().caption, QStringLiteral("PDF Viewer"));
    QCOMPARE(previews_.PreviewNames(), QStringList());
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(qobject_cast<ViewerWindow*>(top) == nullptr);
  }

  void aLaterPageThatDoesNotRenderKeepsThePageShown() {
    MessageLog log;
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "later.pdf", PdfWithUnrenderablePage(2, 3)));
    // Click returns once the viewer is idle again, which includes the error message having been
    // answered.
    Click(viewer, "?NEXTPAGE");
    QCOMPARE(log.Texts(), QStringList{"Could not render page 2. DLL returned -5"});
    // The page number changes only with a successful render, so page, zone text and picture stay
    // in step.
    QCOMPARE(viewer->CurrentPage(), 1);
    QCOMPARE(Zone(viewer, 1), QStringLiteral("Page 1 of 3"));
    QVERIFY(viewer->isEnabled());
  }
};

// The viewer is made of widgets, so this main creates a QApplication, unlike the guiless variant.
QTEST_MAIN(ViewerCoreTest)
#include "viewer_core_test.moc"
