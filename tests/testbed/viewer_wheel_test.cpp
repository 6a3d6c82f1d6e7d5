// Mouse-wheel paging with synthesized wheel events: one page per step
// however many notches, partial notches kept, Zoom In scrolling running on
// into the next and previous pages, Shift and Ctrl left alone.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "samples/fixtures.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// One wheel notch in the units Qt reports for an ordinary mouse. Positive turns page or scroll
// back, negative ones forward.
constexpr int kNotch = 120;

// Counts the wheel events that reach a widget.
class WheelCounter : public QObject {
 public:
  int seen = 0;

 protected:
  // Runs before the watched widget gets the event. Returning false lets the event travel on, so
  // counting does not change what is being tested.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) ++seen;
    return false;
  }
};

}  // namespace

class ViewerWheelTest : public QObject {
  Q_OBJECT

  QTemporaryDir pdfs_;
  PreviewFolder previews_;
  QString five_;

 private slots:
  // Written once before the first test. The tests share the path and only open the file, each with
  // an Opener of its own.
  void initTestCase() { five_ = WritePdf(pdfs_, "five.pdf", nvtest::NumberedPdf(5)); }

  void threeNotchesAwayGoBackOnePage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    Click(viewer, "?LASTPAGE");
    // The three turns arrive before the event loop runs, so they add up to 360 in a single pending
    // step. That step moves one page, from 5 to 4 and not to 2, and drops the surplus instead of
    // saving it for later.
    for (int i = 0; i < 3; ++i) TurnWheel(viewer, kNotch);
    QVERIFY(viewer->Wheel().pending);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 4);
    QCOMPARE(viewer->Wheel().delta, 0);
    QVERIFY(!viewer->Wheel().pending);
  }

  void halfNotchesAddUp() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    // Half a notch, -60, is too little for a step: the page stays at 1 and the -60 is kept even
    // once the viewer is idle. The second half makes -120, which turns to page 2.
    TurnWheel(viewer, -kNotch / 2);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 1);
    QCOMPARE(viewer->Wheel().delta, -kNotch / 2);
    TurnWheel(viewer, -kNotch / 2);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 2);
  }

  void zoomedScrollingRunsOnIntoTheNextPage() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    Click(viewer, "?ZOOMPAGE");
    QCOMPARE(viewer->ScrollPosition(), 0);
    TurnWheel(viewer, -kNotch);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 1);
    QCOMPARE(viewer->ScrollPosition(), 24);
    // Put the bar at its end by hand, so the next notch has no room left and must turn the page.
    // One notch scrolls by only 24 of the 255.
    viewer->Controls().zoom_image->verticalScrollBar()->setValue(viewer->Controls().zoom_image->verticalScrollBar()->maximum());
    QCOMPARE(viewer->ScrollPosition(), 255);
    TurnWheel(viewer, -kNotch);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 2);
    QCOMPARE(viewer->ScrollPosition(), 0);  // the next page from its top
  }

  void zoomedScrollingUpRunsOnIntoThePreviousPageAtItsBottom() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    Click(viewer, "?NEXTPAGE");
    Click(viewer, "?ZOOMPAGE");
    QCOMPARE(viewer->ScrollPosition(), 0);
    // Page 2 is at its top, so a notch up lands on page 1 at 255, its bottom. The next notch has
    // room again and scrolls: 255 - 24 = 231.
    TurnWheel(viewer, kNotch);
    WaitIdle(viewer);
    QCOMPARE(viewer->CurrentPage(), 1);
    QCOMPARE(viewer->ScrollPosition(), 255);
    TurnWheel(viewer, kNotch);
    WaitIdle(viewer);
    QCOMPARE(viewer->ScrollPosition(), 231);
  }

  void shiftOrCtrlWheelKeepsItsNormalHandling_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift") << static_cast<int>(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << static_cast<int>(Qt::ControlModifier);
  }
  void shiftOrCtrlWheelKeepsItsNormalHandling() {
    QFETCH(int, modifiers);
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    Click(viewer, "?ZOOMPAGE");
    const QScrollArea* zoom = viewer->Controls().zoom_image;
    TurnWheel(viewer, -kNotch, Qt::KeyboardModifiers(modifiers));
    WaitIdle(viewer);
    // The picture scrolled by itself, as a scroll area does; the viewer
    // collected nothing.
    QVERIFY(zoom->verticalScrollBar()->value() > 0 || zoom->horizontalScrollBar()->value() > 0);
    QCOMPARE(viewer->Wheel().delta, 0);
    QVERIFY(!viewer->Wheel().pending);
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void plainWheelNeverScrollsThePictureByItself() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(five_);
    Click(viewer, "?ZOOMPAGE");
    WheelCounter counter;
    // The counter is declared after the opener and so is destroyed first; Qt then drops it from
    // the widget's filters.
    viewer->Controls().zoom_image->installEventFilter(&counter);
    // Half a notch stays below a step. A full one would move the bar by 24 through the viewer
    // itself and hide the difference.
    TurnWheel(viewer, -kNotch / 2);
    WaitIdle(viewer);
    QCOMPARE(viewer->Controls().zoom_image->verticalScrollBar()->value(), 0);
    QCOMPARE(counter.seen, 0);
  }

  void onePageDoesNotMove() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(WritePdf(pdfs_, "single.pdf", nvtest::NumberedPdf(1)));
    // Back, forward and several notches at once: the only page is both first and last, so each
    // direction meets its end.
    for (int delta : {kNotch, -kNotch, 3 * kNotch}) {
      TurnWheel(viewer, delta);
      WaitIdle(viewer);
      QCOMPARE(viewer->CurrentPage(), 1);
    }
    QCOMPARE(Zone(viewer, 1), QStringLiteral("Page 1 of 1"));
  }

  void closingClearsTheWheelRecord() {
    Opener opener;
    QPointer<ViewerWindow> viewer = opener.Open(five_);
    QVERIFY(viewer->Wheel().hooked);
    QVERIFY(viewer->Wheel().enabled);
    QObject* hook = viewer->findChild<QObject*>(QStringLiteral("wheelHook"));
    QVERIFY(hook != nullptr);
    QVERIFY(CloseViewer(viewer));
  }
};

QTEST_MAIN(ViewerWheelTest)
#include "viewer_wheel_test.moc"
