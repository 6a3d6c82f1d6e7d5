// The viewer's keys: the focus stays on its control over a page turn,
// PgUp/PgDn and Home/End turn pages, Enter in the go-to and find fields
// acts, and the viewer stays above the window that opened it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "samples/fixtures.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Keys go where a user's keys go: to the focused control of the active window.
void Press(ViewerWindow* viewer, Qt::Key key) {
  // The key goes to the window handle, not to a widget, so Qt passes it on to whichever control
  // has the focus. A test must activate the viewer and set the focus before calling this.
  QTest::keyClick(viewer->windowHandle(), key);
  WaitIdle(viewer);
}

// False means the window did not become active within Qt's default wait. Callers wrap this in
// QVERIFY, because keys sent to an inactive window would test nothing.
bool Activate(ViewerWindow* viewer) {
  viewer->activateWindow();
  return QTest::qWaitForWindowActive(viewer);
}

}  // namespace

class ViewerKeysTest : public QObject {
  Q_OBJECT

  QTemporaryDir pdfs_;
  PreviewFolder previews_;
  QString four_;

 private slots:
  void initTestCase() { four_ = WritePdf(pdfs_, "four.pdf", nvtest::NumberedPdf(4)); }

  // Space presses a focused push button, so three presses lead from page 1 to 4 only if the focus
  // comes back to Next after each turn.
  void theFocusStaysOnTheButtonOverPageTurns() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    QPushButton* next = viewer->Controls().next_page;
    next->setFocus();
    for (int page = 2; page <= 4; ++page) {
      Press(viewer, Qt::Key_Space);
      QCOMPARE(viewer->CurrentPage(), page);
      if (page < 4) QCOMPARE(QApplication::focusWidget(), next);
    }
    // On the last page Next is disabled and cannot keep it.
    QVERIFY(!next->isEnabled());
  }

  // As on Windows, Return and keypad Enter press the focused button.
  void returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
  }
  void returnAndEnterPressTheFocusedButton() {
    QFETCH(int, key);
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    viewer->Controls().next_page->setFocus();
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(viewer->windowHandle(), static_cast<Qt::Key>(key), keypad);
    QTRY_COMPARE(viewer->CurrentPage(), 2);
    WaitIdle(viewer);
    QCOMPARE(QApplication::focusWidget(), viewer->Controls().next_page);
  }

  // First and Last disable themselves on the page they lead to: the focus
  // goes on to the next control that takes it, not nowhere.
  void aButtonThatDisablesItselfPassesTheFocusOn() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    QPushButton* last = viewer->Controls().last_page;
    last->setFocus();
    Press(viewer, Qt::Key_Space);
    QCOMPARE(viewer->CurrentPage(), 4);
    QVERIFY(!last->isEnabled());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QVERIFY(focused->isEnabled());
    QVERIFY(viewer->isAncestorOf(focused));
    QPushButton* first = viewer->Controls().first_page;
    first->setFocus();
    Press(viewer, Qt::Key_Space);
    QCOMPARE(viewer->CurrentPage(), 1);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(QApplication::focusWidget()->isEnabled());
  }

  void pageKeysTurnPages_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("page");
    QTest::newRow("PgDn") << QList<int>{Qt::Key_PageDown} << 2;
    // Pages run 1, 2, 3, 2, so a PgDn lost or counted twice would end elsewhere.
    QTest::newRow("PgDn twice, PgUp") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << 2;
    QTest::newRow("PgUp on page 1") << QList<int>{Qt::Key_PageUp} << 1;
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 4;
    QTest::newRow("End, PgDn past the end") << QList<int>{Qt::Key_End, Qt::Key_PageDown} << 4;
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1;
  }
  void pageKeysTurnPages() {
    QFETCH(QList<int>, keys);
    QFETCH(int, page);
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    // With the focus here the keys stay out of the go-to and find fields, where Home and End move
    // the cursor instead of turning pages.
    viewer->Controls().zoom->setFocus();
    for (int key : keys) Press(viewer, static_cast<Qt::Key>(key));
    QCOMPARE(viewer->CurrentPage(), page);
    QCOMPARE(viewer->Controls().jump_page->text(), QString::number(page));
  }

  void homeAndEndInAnEntryMoveItsCursor() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    QLineEdit* find = viewer->Controls().find_text;
    // setText leaves the cursor behind the last character, at 5, so the 0 checked after Home shows
    // a real move.
    find->setText(QStringLiteral("orbit"));
    find->setFocus();
    Press(viewer, Qt::Key_Home);
    QCOMPARE(find->cursorPosition(), 0);
    Press(viewer, Qt::Key_End);
    QCOMPARE(find->cursorPosition(), 5);
    // Still page 1: the entry used up both keys, and End did not also jump to page 4.
    QCOMPARE(viewer->CurrentPage(), 1);
  }

  void enterInTheGoToFieldGoes() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    QLineEdit* jump = viewer->Controls().jump_page;
    jump->setFocus();
    jump->setText(QStringLiteral("3"));
    Press(viewer, Qt::Key_Return);
    QCOMPARE(viewer->CurrentPage(), 3);
    QCOMPARE(QApplication::focusWidget(), jump);
  }

  void enterInTheFindFieldFindsTheNextMatch() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(Activate(viewer));
    QLineEdit* find = viewer->Controls().find_text;
    find->setFocus();
    find->setText(QStringLiteral("Page"));
    // The first Enter searches from the page shown, so page 1 matches itself; the same text
    // entered again moves on to page 2.
    Press(viewer, Qt::Key_Return);
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 1"));
    Press(viewer, Qt::Key_Enter);  // the keypad's Enter as well
    QCOMPARE(viewer->CurrentPage(), 2);
    QCOMPARE(Zone(viewer, 2), QStringLiteral("1 match on page 2"));
    QCOMPARE(QApplication::focusWidget(), find);
  }

  void theViewerStaysAboveTheFrame() {
    QWidget frame;
    frame.setObjectName(QStringLiteral("frame"));
    frame.show();
    Opener opener;
    // setParent turns the opener's window into a child widget and hides it, so it needs the show()
    // that follows. The native window around it is then the frame's.
    opener.Window().setParent(&frame);  // a window inside the frame, like a TestBed window
    opener.Window().show();
    ViewerWindow* viewer = opener.Open(four_);
    QVERIFY(viewer != nullptr);
    // Checked before the comparison, since two null pointers would compare equal and let the test
    // pass without any parent.
    QVERIFY(viewer->windowHandle()->transientParent() != nullptr);
    QCOMPARE(viewer->windowHandle()->transientParent(), frame.windowHandle());
    CloseViewer(viewer);
    // A QWidget deletes its children, so the opener's window leaves the frame before the frame is
    // destroyed.
    opener.Window().setParent(nullptr);
  }
};

QTEST_MAIN(ViewerKeysTest)
#include "viewer_keys_test.moc"
