// Where the viewer opens: centred over the TestBed window that opened it,
// not at the screen's top left. Runs on the xcb platform under a virtual X
// server, whose screen holds the viewer whole.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "support/testbed_fixture.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

class ViewerPlacementTest : public QObject {
  Q_OBJECT

  PreviewFolder previews_;

 private slots:
  void theViewerOpensOverItsTestBed() {
    CurrentFolder folder;
    RunningFrame running;
    running.Frame().move(400, 300);
    QVERIFY(QTest::qWaitForWindowExposed(&running.Frame()));
    TestBedWindow* window = running.FirstTestBed();
    window->findChild<QPushButton*>(QStringLiteral("?BUTTON1:13"))->click();
    auto* viewer = qobject_cast<ViewerWindow*>(WaitForTopLevel(QStringLiteral("VIEWERWINDOW")));
    QVERIFY(viewer != nullptr);
    QVERIFY(WaitIdle(viewer));
    const QRect opener(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect screen = window->screen()->availableGeometry();
    const QPoint centred = opener.center() - QPoint(viewer->width() / 2, viewer->height() / 2);
    const QPoint expected(std::max(screen.left(), std::min(centred.x(), screen.right() + 1 - viewer->width())),
                          std::max(screen.top(), std::min(centred.y(), screen.bottom() + 1 - viewer->height())));
    QVERIFY(expected != screen.topLeft());
    QVERIFY((viewer->pos() - expected).manhattanLength() <= 2);
    QVERIFY(CloseViewer(viewer));
  }
};

QTEST_MAIN(ViewerPlacementTest)
#include "viewer_placement_test.moc"
