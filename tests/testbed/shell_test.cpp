// The frame, its menus, the windows it opens and the INI file they keep.
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QDesktopServices>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include "shell/about_window.h"
#include "core/shell_layout.h"
#include "core/testbed_controls.h"
#include "shell/window_placement.h"
#include "common/window_units.h"
#include "support/testbed_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Runs the main frame and drives it by menu actions, buttons and keys found by object name, then
// compares window geometry, focus and the INI file. Placement is written when a window closes, so
// tests of stored values close it first, and some start a second frame to see the values come
// back. The helpers open the INI anew at each call and so see what is on disk at that moment.
// Where a test needs both a folder and a frame, the folder is made first and therefore outlives
// the frame.
QAction* MenuAction(MainFrame& frame, const char* label) {
  return frame.findChild<QAction*>(QLatin1String(label));
}

// The class name is matched through Qt's meta-object, so it must be given with its namespace, and
// a derived class would count too. The widget inside is asked, as the child itself is just a
// QMdiSubWindow.
int CountChildren(MainFrame& frame, const char* class_name) {
  int count = 0;
  for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
    if (child->widget()->inherits(class_name)) ++count;
  }
  return count;
}

QStringList WindowListEntries(MainFrame& frame) {
  auto* menu = frame.findChild<QMenu*>(QStringLiteral("?WINDOWMENU"));
  // Stands in for popping the menu up: whatever is filled in on this signal must be there before
  // the actions are read.
  emit menu->aboutToShow();
  QStringList entries;
  for (QAction* action : menu->actions()) {
    // Fixed items of the menu carry other object names and so stay out of the count.
    if (action->objectName() == QLatin1String("windowListEntry")) entries << action->text();
  }
  return entries;
}

// Gives the keys sorted, so expected lists must be in alphabetical order as well. A section that
// does not exist gives an empty list.
QStringList Keys(const QString& section) {
  QSettings ini(IniFilePath(), QSettings::IniFormat);
  ini.beginGroup(section);
  QStringList keys = ini.childKeys();
  keys.sort();
  return keys;
}

// A key that is absent gives an empty string, so a comparison with "Yes" or "No" fails for it
// instead of passing by chance.
QString Value(const QString& section, const QString& key) {
  QSettings ini(IniFilePath(), QSettings::IniFormat);
  return ini.value(section + QLatin1Char('/') + key).toString();
}

// Expects the QMdiSubWindow, not the window inside it: subwindows are children of the area's
// viewport, so both rectangles count from the same corner. A child that just touches an edge is
// still inside.
bool WholeInsideArea(MainFrame& frame, const QWidget* child) {
  return frame.Area()->viewport()->rect().contains(child->geometry());
}

// Stands in the order Keys() returns. This is the full set of a window closed in its normal state;
// maximised and minimised windows store only the two flags.
QStringList AllKeys() {
  return {QStringLiteral("Height"), QStringLiteral("Maximize"), QStringLiteral("Minimize"),
          QStringLiteral("Width"), QStringLiteral("XPos"), QStringLiteral("YPos")};
}

// Records what the About window hands to the desktop.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Kept in order of arrival, so that two presses of one button can be compared with each other.
  QList<QUrl> urls;

 public slots:
  // QDesktopServices calls this by its name, given as the string "Open", so it has to remain a
  // slot that takes one QUrl.
  void Open(const QUrl& url) { urls << url; }
};

}  // namespace

// Each private slot is a test of its own, and one ending in _data supplies the rows for its
// namesake, which then runs once per row. Folder and frame are locals of the test, so no row sees
// the windows of another.
class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void frameOpensOneTestBedByItself() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    QCOMPARE(running.Frame().windowTitle(), QStringLiteral("Nolvane for Clarion Demo 1.0"));
    QCOMPARE(running.TestBeds().size(), 1);
    QCOMPARE(running.FirstTestBed()->windowTitle(), QStringLiteral("Vexbed for Clarion Testbed Window"));
  }

  void menusOpenFurtherIndependentWindows() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    MenuAction(running.Frame(), "?TESTBED")->trigger();
    MenuAction(running.Frame(), "?TESTBED")->trigger();
    MenuAction(running.Frame(), "?ITEM1")->trigger();
    MenuAction(running.Frame(), "?ITEM1")->trigger();
    // The frame brings one test bed and the menu adds two, which makes 3; with the two About
    // windows the window list must come to 5 entries.
    QCOMPARE(CountChildren(running.Frame(), "vexbed::TestBedWindow"), 3);
    QCOMPARE(CountChildren(running.Frame(), "vexbed::AboutWindow"), 2);
    const QStringList entries = WindowListEntries(running.Frame());
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.filter(QStringLiteral("Vexbed for Clarion Testbed Window")).size(), 3);
    QCOMPARE(entries.filter(QStringLiteral("About...")).size(), 2);
  }

  void menuItemsCarryTheirTextsAndTips_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("File") << "?FILEMENU" << "&File" << "";
    QTest::newRow("Testbed Window") << "?TESTBED" << "Testbed Window" << "";
    QTest::newRow("Exit") << "?EXIT" << "E&xit" << "Exit this application";
    QTest::newRow("Edit") << "?EDITMENU" << "&Edit" << "";
    QTest::newRow("Cut") << "?CUT" << "Cu&t" << "Cut Selection To Clipboard";
    QTest::newRow("Copy") << "?COPY" << "&Copy" << "Copy Selection To Clipboard";
    QTest::newRow("Paste") << "?PASTE" << "&Paste" << "Paste From Clipboard";
    QTest::newRow("Window") << "?WINDOWMENU" << "&Window" << "";
    QTest::newRow("Tile") << "?TILE" << "T&ile" << "Arrange multiple opened windows";
    QTest::newRow("Cascade") << "?CASCADE" << "&Cascade" << "Arrange multiple opened windows";
    QTest::newRow("Arrange Icons") << "?ARRANGE" << "&Arrange Icons" << "Arrange the icons for minimized windows";
    QTest::newRow("About") << "?ITEM1" << "About" << "";
  }

  void menuItemsCarryTheirTextsAndTips() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    QAction* action = MenuAction(running.Frame(), qPrintable(label));
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), text);
    // A row with an empty tip is not compared, because QAction makes up a tooltip from its own
    // text when none is set.
    if (!tooltip.isEmpty()) QCOMPARE(action->toolTip(), tooltip);
  }

  void aboutSitsDirectlyOnTheMenuBar() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    QVERIFY(running.Frame().menuBar()->actions().contains(MenuAction(running.Frame(), "?ITEM1")));
  }

  void iniHoldsExactlyTheSectionsAndKeysAfterClosing() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    {
      RunningFrame running;
      running.Frame().OpenAbout();
      QVERIFY(running.Close());
    }
    QSettings ini(IniFilePath(), QSettings::IniFormat);
    QStringList groups = ini.childGroups();
    groups.sort();
    // Compares the whole list, so a section too many fails as surely as one too few. Sorting first
    // matters because lists compare in order.
    QCOMPARE(groups, (QStringList{"About", "Main", "TestBed"}));
    for (const char* section : {"Main", "TestBed", "About"}) {
      QCOMPARE(Keys(QLatin1String(section)), AllKeys());
      QCOMPARE(Value(QLatin1String(section), QStringLiteral("Maximize")), QStringLiteral("No"));
      QCOMPARE(Value(QLatin1String(section), QStringLiteral("Minimize")), QStringLiteral("No"));
    }
  }

  void maximisedWindowStoresNoPositionAndComesBackMaximised() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    {
      RunningFrame running;
      // The test bed sits inside a QMdiSubWindow, its parent widget. State and place belong to
      // that parent, which is why the tests reach for parentWidget() whenever they move, resize or
      // maximise.
      running.FirstTestBed()->parentWidget()->showMaximized();
      QVERIFY(running.Close());
    }
    // With no place or size stored, the next frame has Maximize=Yes alone to go by.
    QCOMPARE(Keys(QStringLiteral("TestBed")), (QStringList{"Maximize", "Minimize"}));
    QCOMPARE(Value(QStringLiteral("TestBed"), QStringLiteral("Maximize")), QStringLiteral("Yes"));
    RunningFrame again;
    QVERIFY(again.FirstTestBed()->parentWidget()->isMaximized());
  }

  void minimisedWindowStoresNoPosition() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    running.FirstTestBed()->parentWidget()->showMinimized();
    QVERIFY(running.Close());
    QCOMPARE(Keys(QStringLiteral("TestBed")), (QStringList{"Maximize", "Minimize"}));
    QCOMPARE(Value(QStringLiteral("TestBed"), QStringLiteral("Minimize")), QStringLiteral("Yes"));
  }

  void reopenedWindowComesBackWhereItWas() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    const WindowUnits units(WindowFont());
    // The place starts as whole window units, 30 across and 20 down, so the INI must hold exactly
    // "30" and "20" whatever pixels the font makes of them.
    const QPoint place(units.PixelsAcross(30), units.PixelsDown(20));
    QSize size;
    {
      RunningFrame running;
      QWidget* child = running.FirstTestBed()->parentWidget();
      child->move(place);
      child->resize(child->size() + QSize(units.PixelsAcross(40), units.PixelsDown(16)));
      size = child->size();
      QVERIFY(running.Close());
    }
    QCOMPARE(Value(QStringLiteral("TestBed"), QStringLiteral("XPos")), QStringLiteral("30"));
    QCOMPARE(Value(QStringLiteral("TestBed"), QStringLiteral("YPos")), QStringLiteral("20"));
    RunningFrame again;
    QWidget* child = again.FirstTestBed()->parentWidget();
    QCOMPARE(child->pos(), place);
    // Sizes are compared in units, not pixels. The place began as whole units and comes back to
    // the pixel, but a size may lie between two units, and the stored whole number then gives
    // slightly different pixels.
    QCOMPARE(units.UnitsAcross(child->width()), units.UnitsAcross(size.width()));
    QCOMPARE(units.UnitsDown(child->height()), units.UnitsDown(size.height()));
  }

  void missingIniChangesNothingButPlacement() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    QVERIFY(!QFile::exists(IniFilePath()));
    RunningFrame running;
    QCOMPARE(running.TestBeds().size(), 1);
    const WindowUnits units(WindowFont());
    // With nothing stored the window has its designed size, which is kept in units and has to pass
    // through the same font-based scale before it can be compared.
    QCOMPARE(running.FirstTestBed()->size(), units.Pixels(core::kTestBedWidth, core::kTestBedHeight));
    QVERIFY(!QFile::exists(IniFilePath()));  // made when the first window closes
  }

  void sectionWithoutValidMaximizeIsIgnored() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    // "Perhaps" is neither Yes nor No, so the rest of the section is not used either: 100 and 80
    // are dropped and the child opens at the area's corner.
    folder.Write(QStringLiteral("Vexbed.INI"), "[TestBed]\nMaximize=Perhaps\nXPos=100\nYPos=80\n");
    RunningFrame running;
    QCOMPARE(running.FirstTestBed()->parentWidget()->pos(), QPoint(0, 0));
  }

  // Lines that are not the test bed's, damaged or foreign, stay as they
  // were; only the test bed's own keys change.
  void damagedIniKeepsWhatItDoesNotKnow() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    // Stands ahead of any section: control bytes, a line without an equals sign and one with
    // nothing on either side of it. Reading the file into keys and writing it out again would not
    // keep these bytes.
    const QByteArray junk = "\x01\x02 not an entry\n=\n";
    // CRLF line ends, blanks around the equals sign, a percent sequence and a trailing blank all
    // have to survive, as the check below looks for this exact run of bytes.
    const QByteArray foreign = "[Other Program]\r\nsome key = %41 kept \r\n";
    // Each of the two known sections holds just one of the six placement keys, so closing has to
    // add the other five to each without repeating the one already there.
    folder.Write(QStringLiteral("Vexbed.INI"),
                 junk + "[TestBed]\nMaximize=No\nColour=red\n\n" + foreign + "[main]\nXPos=20\n");
    {
      RunningFrame running;
      QVERIFY(running.Close());
    }
    QFile file(IniFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Maximize keeps its place as the first entry of its section, directly behind the untouched
    // junk.
    QVERIFY2(written.startsWith(junk + "[TestBed]\nMaximize=No\n"), written.constData());
    QVERIFY(written.contains("Colour=red\n"));
    QVERIFY(written.contains(foreign));
    // QSettings uses this header for entries outside any section, so it would turn up if the file
    // were rewritten that way.
    QVERIFY(!written.contains("[General]"));
    QCOMPARE(written.count("[TestBed]"), 1);
    QCOMPARE(written.count("[main]"), 1);  // the frame's section, found ignoring case
    QCOMPARE(written.count("[Main]"), 0);
    for (const char* key : {"Maximize=", "Minimize=", "XPos=", "YPos=", "Width=", "Height="}) {
      QCOMPARE(written.count(key), 2);  // once in TestBed, once in main
    }
  }

  void fixedSizeWindowStoresNoSize() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    QWidget window;
    window.move(40, 40);
    core::IniFile ini(IniFilePath().toStdString());
    // Called directly, without a frame. The last value, false, marks a window without a stored
    // size, so Width and Height stay out. The keys are read while ini is still alive, so they must
    // be on disk when the call returns.
    SavePlacement(ini, {&window, QStringLiteral("About"), false});
    QCOMPARE(Keys(QStringLiteral("About")), (QStringList{"Maximize", "Minimize", "XPos", "YPos"}));
  }

  void aboutHandsMailAndWebPageToTheDesktop() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    UrlRecorder recorder;
    // From here on mailto and https requests go to the recorder, and neither a mail program nor a
    // browser opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    AboutWindow* about = running.Frame().OpenAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
    auto* mail = about->findChild<QPushButton*>(QStringLiteral("?BUTTON1"));
    QCOMPARE(mail->text(), QStringLiteral("Contact Us (Email)"));
    mail->click();
    // The second press must give the same request as the first: entries 0 and 1 are compared
    // below, and the web page button supplies entry 2.
    mail->click();
    about->findChild<QPushButton*>(QStringLiteral("?BUTTON1:3"))->click();
    QCOMPARE(recorder.urls.size(), 3);
    QCOMPARE(recorder.urls[0], recorder.urls[1]);
    const QUrl request = recorder.urls[0];
    QCOMPARE(request.scheme(), QStringLiteral("mailto"));
    QCOMPARE(request.path(), QStringLiteral("support@nolvane.example.com"));
    // Decoded fully, so that escaped blanks compare as plain ones.
    QCOMPARE(request.query(QUrl::FullyDecoded),
             QStringLiteral("Subject=Nolvane Support&Body=Nolvane support feedback/support question"));
    QCOMPARE(recorder.urls[2], MakerWebPage());
    // The handlers hold for the whole process while the recorder is a local, so they have to come
    // off before it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY(about->isVisible());
    about->findChild<QPushButton*>(QStringLiteral("?CLOSE"))->click();
    // Polls instead of comparing once, since a closed child may leave the area only after the
    // event loop has run.
    QTRY_COMPARE(CountChildren(running.Frame(), "vexbed::AboutWindow"), 0);
  }

  // As on Windows, Return and keypad Enter press the focused button.
  void returnPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
  }
  void returnPressesTheFocusedButton() {
    QFETCH(int, key);
    CurrentFolder folder;
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    MessageLog log;
    auto* button = window->findChild<QPushButton*>(QStringLiteral("?BUTTON1"));
    // A widget on a hidden page cannot take the focus, so its page is brought to the front first.
    // This relies on the button being a direct child of the page.
    window->findChild<QTabWidget*>(QStringLiteral("?SHEET1"))->setCurrentWidget(button->parentWidget());
    button->setFocus();
    // Qt marks keypad keys with this modifier; sending Enter without it would not match what a
    // keyboard produces.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(button, static_cast<Qt::Key>(key), keypad);
    QTRY_COMPARE(log.Texts(), QStringList{"DLL returned: 12345"});
  }

  // The page-number spin comes in the Tab order where it stands on the
  // Data Extraction tab: after the second button, before the one that
  // reads it.
  void thePageSpinComesInTheTabOrderWhereItStands() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    auto* before = window->findChild<QPushButton*>(QStringLiteral("?BUTTON1:4"));
    auto* spin = window->findChild<QWidget*>(QStringLiteral("?LOC:PAGENUMBER"));
    auto* after = window->findChild<QPushButton*>(QStringLiteral("?BUTTON2"));
    window->findChild<QTabWidget*>(QStringLiteral("?SHEET1"))->setCurrentWidget(before->parentWidget());
    // Focus counts only in the active window. Without one, focusWidget() is null and the Tab key
    // would have nowhere to go.
    QApplication::setActiveWindow(&running.Frame());
    before->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(spin->hasFocus());
    // Sent to whatever has the focus now, so this step starts from where the first Tab arrived and
    // the two together prove the order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(after->hasFocus());
  }

  void closingTestBedWithItsOkButtonSavesItsSection() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    // Only the child closes and the frame goes on running, so the section must be written by the
    // test bed's own closing, not at the end of the program.
    running.FirstTestBed()->findChild<QPushButton*>(QStringLiteral("?CLOSE"))->click();
    QTRY_COMPARE(running.TestBeds().size(), 0);
    QCOMPARE(Keys(QStringLiteral("TestBed")), AllKeys());
  }

  void copyTakesTheFocusedFieldsSelection() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    auto* field = running.FirstTestBed()->findChild<QLineEdit*>(QStringLiteral("?LOC:PATHGOODPDF"));
    running.Frame().activateWindow();
    field->setFocus();
    // Copy acts on the focused field, so the focus must have arrived before the menu action is
    // triggered.
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    MenuAction(running.Frame(), "?COPY")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
  }

  void tileAndCascadeArrangeTheChildWindows() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    running.Frame().OpenTestBed();
    const QList<TestBedWindow*> windows = running.TestBeds();
    // Room for two windows side by side.
    const QSize child = windows[0]->parentWidget()->size();
    running.Frame().resize(running.Frame().size() + QSize(child.width() * 2, child.height()));
    // The area follows the frame's resize through the event loop; arranging earlier would work
    // with the old, narrower width.
    QTRY_VERIFY(running.Frame().Area()->viewport()->width() > child.width() * 2);
    MenuAction(running.Frame(), "?CASCADE")->trigger();
    QVERIFY(windows[0]->parentWidget()->pos() != windows[1]->parentWidget()->pos());
    MenuAction(running.Frame(), "?TILE")->trigger();
    // Cascade only has to give different corners, but tiled windows may not share a single pixel.
    QVERIFY(!windows[0]->parentWidget()->geometry().intersects(windows[1]->parentWidget()->geometry()));
  }

  // Cascade right after Tile once put every child on the same corner: each
  // child comes one title bar further down and right than the one before.
  void cascadeAfterTileStepsEveryChild() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    running.Frame().OpenTestBed();
    running.Frame().OpenTestBed();
    // Smaller than a TestBed window, as a user may make it.
    running.Frame().resize(600, 400);
    QTRY_VERIFY(running.Frame().Area()->width() <= 600);
    MenuAction(running.Frame(), "?TILE")->trigger();
    MenuAction(running.Frame(), "?CASCADE")->trigger();
    const QList<QMdiSubWindow*> children = running.Frame().Area()->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(children.size(), 3);
    // The step is measured from the first pair, not taken from the style. With a step of 25, say,
    // the three children stand at 0, 25 and 50 from the first, both across and down; the loop
    // starts at 1 so that the first pair's horizontal step is checked too.
    const int step = children[1]->pos().y() - children[0]->pos().y();
    QVERIFY(step > 0);
    for (qsizetype i = 1; i < children.size(); ++i) {
      QCOMPARE(children[i]->pos(), children[i - 1]->pos() + QPoint(step, step));
    }
  }

  // A frame too small for its child shows scroll bars, so that the child's
  // OK button stays within reach.
  void aChildThatNoLongerFitsCanBeScrolledTo() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    running.Frame().resize(600, 400);
    QMdiArea* area = running.Frame().Area();
    auto* child = qobject_cast<QMdiSubWindow*>(running.FirstTestBed()->parentWidget());
    QVERIFY(child != nullptr);
    QTRY_VERIFY(area->viewport()->width() < 600);
    // Makes sure the child really sticks out of the area, for otherwise no scroll bar would be
    // called for.
    QVERIFY(!area->viewport()->rect().contains(child->geometry()));
    // One bar is enough, since which edge the child crosses depends on its size.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
  }

  void tileAndCascadeLeaveTheFrameAsItIs_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("tile") << "?TILE";
    QTest::newRow("cascade") << "?CASCADE";
  }
  void tileAndCascadeLeaveTheFrameAsItIs() {
    QFETCH(QString, arrangement);
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    QSize before;
    {
      RunningFrame running;
      running.Frame().OpenAbout();
      before = running.Frame().size();
      MenuAction(running.Frame(), qPrintable(arrangement))->trigger();
      QCOMPARE(running.Frame().size(), before);
      // Both children, the test bed and the About window, must fit into the area as it is; the
      // frame may not grow to make room.
      for (QMdiSubWindow* child : running.Frame().Area()->subWindowList()) {
        QVERIFY2(WholeInsideArea(running.Frame(), child), qPrintable(child->windowTitle()));
      }
      QVERIFY(running.Close());
    }
    RunningFrame again;  // the INI holds the frame's own size
    QCOMPARE(again.Frame().size(), before);
  }

  void savedPlaceOffTheScreenIsBroughtBack_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("frame far right") << "Main" << QByteArray("XPos=5000\nYPos=10\n");
    QTest::newRow("frame far up and left") << "Main" << QByteArray("XPos=-5000\nYPos=-5000\n");
    QTest::newRow("frame wider than the screen") << "Main" << QByteArray("XPos=0\nYPos=0\nWidth=5000\nHeight=318\n");
    QTest::newRow("TestBed far right") << "TestBed" << QByteArray("XPos=5000\nYPos=10\n");
    QTest::newRow("TestBed far down") << "TestBed" << QByteArray("XPos=10\nYPos=5000\n");
  }
  void savedPlaceOffTheScreenIsBroughtBack() {
    QFETCH(QString, section);
    QFETCH(QByteArray, keys);
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    // Both flags are written as No because a section without a valid Maximize is ignored. Without
    // them the row's place would not be read, and the test would pass without testing anything.
    folder.Write(QStringLiteral("Vexbed.INI"), "[" + section.toLatin1() + "]\nMaximize=No\nMinimize=No\n" + keys);
    RunningFrame running;
    // As much of the frame as the screen can hold is on it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = running.Frame().frameGeometry();
    const QRect shown = frame.intersected(screen);
    // A frame larger than the screen cannot be wholly on it, so the smaller of the two sizes is
    // asked for: 1000 wide on a screen of 800 must show 800, and 600 wide must show all 600.
    QVERIFY2(shown.width() == std::min(frame.width(), screen.width()) &&
                 shown.height() == std::min(frame.height(), screen.height()),
             qPrintable(QDebug::toString(frame)));
    const WindowUnits units(WindowFont());
    // A stored width of 5000 units has to be cut down to the screen. The designed width is allowed
    // as well, for a screen narrower than that.
    QVERIFY(running.Frame().width() <= std::max(screen.width(), units.PixelsAcross(core::kFrameSize.width)));
    QVERIFY(WholeInsideArea(running.Frame(), running.FirstTestBed()->parentWidget()));
  }

  // One title bar down and to the right, so that both captions show.
  void secondTestBedOpensBesideTheFirst() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    QWidget* first = running.FirstTestBed()->parentWidget();
    QWidget* second = running.Frame().OpenTestBed()->parentWidget();
    // Taken from the style for this very subwindow, so the expected step follows whatever style
    // the test runs under.
    const int step = second->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, second);
    QCOMPARE(second->pos(), first->pos() + QPoint(step, step));
    QVERIFY(WholeInsideArea(running.Frame(), second));
  }

  // With two windows on top of each other, a message answered in the front
  // one leaves that one in front with the focus where it was.
  void answeredMessageLeavesTheFocusWhereItWas() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* back = running.FirstTestBed();
    TestBedWindow* front = running.Frame().OpenTestBed();
    // Leaves the two overlapping, so that raising the wrong one would cover the other.
    front->parentWidget()->move(back->parentWidget()->pos() + QPoint(20, 20));
    running.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&running.Frame()));
    // Both windows show the same page, so the back one has a visible ?BUTTON1 of its own that
    // could wrongly take the focus.
    for (TestBedWindow* window : {back, front}) {
      auto* sheet = window->findChild<QTabWidget*>(QStringLiteral("?SHEET1"));
      sheet->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("?TAB4_RETRIEVEMETA")));
    }
    auto* button = front->findChild<QPushButton*>(QStringLiteral("?BUTTON1"));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(running.Frame().Area()->activeSubWindow(), front->parentWidget());
    // The second press starts from the state the first answer left behind, so a shift of focus or
    // order after one message would show here as well.
    for (int press = 0; press < 2; ++press) {
      QCOMPARE(Texts(Press(front, QStringLiteral("?BUTTON1"))), QStringList{"DLL returned: 12345"});
      running.Frame().activateWindow();  // as the window manager does when the box has gone
      QVERIFY(QTest::qWaitForWindowActive(&running.Frame()));
      QCOMPARE(running.Frame().Area()->activeSubWindow(), front->parentWidget());
      // Stacking order runs from the bottom to the top, so the last entry is the window in front.
      QCOMPARE(running.Frame().Area()->subWindowList(QMdiArea::StackingOrder).last(), front->parentWidget());
      QVERIFY(button->hasFocus());
    }
  }

  void grownTestBedFollowsItsEdges_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("enlarged") << false;
  }
  void grownTestBedFollowsItsEdges() {
    QFETCH(bool, maximised);
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    QWidget* child = window->parentWidget();
    // Geometry is relative to each widget's own parent, so controls on a tab page are measured
    // within the page, not within the window.
    const auto place = [window](const char* label) {
      return window->findChild<QWidget*>(QLatin1String(label))->geometry();
    };
    const QSize designed = window->size();
    const QRect sheet = place("?SHEET1");
    const QRect ok = place("?CLOSE");
    const QRect overview = place("?LOC:OVERVIEWTEXTBOX");
    const QRect spin = place("?LOC:PAGENUMBER");
    const QRect button = place("?BUTTON1:3");
    if (maximised) {
      child->showMaximized();
    } else {
      child->resize(child->size() + QSize(150, 90));
    }
    // The new size reaches the window through the event loop; growth is only worth measuring once
    // both directions have changed.
    QTRY_VERIFY(window->width() > designed.width() && window->height() > designed.height());
    const QSize growth = window->size() - designed;
    // Three behaviours are told apart. The sheet and the overview box keep their corner and take
    // up all the growth, the OK button moves by it, and the page spin and ?BUTTON1:3 stay put. If
    // the window gains 150 by 90, the sheet is 150 wider and 90 taller, and OK stands 150 further
    // right and 90 lower.
    QCOMPARE(place("?SHEET1"), QRect(sheet.topLeft(), sheet.size() + growth));
    QCOMPARE(place("?LOC:OVERVIEWTEXTBOX"), QRect(overview.topLeft(), overview.size() + growth));
    QCOMPARE(place("?CLOSE"), ok.translated(growth.width(), growth.height()));
    QCOMPARE(place("?LOC:PAGENUMBER"), spin);
    QCOMPARE(place("?BUTTON1:3"), button);

    child->showNormal();
    child->resize(10, 10);  // never below the designed size
    QTRY_COMPARE(window->size(), designed);
    // Back at the designed size everything must stand exactly where it began, so growing and
    // shrinking may leave no remainder behind.
    QCOMPARE(place("?SHEET1"), sheet);
    QCOMPARE(place("?CLOSE"), ok);
  }

  void aboutOpensWholeInsideTheFrame() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    AboutWindow* about = running.Frame().OpenAbout();
    QVERIFY(WholeInsideArea(running.Frame(), about->parentWidget()));
    // The first About window is still open here, so this one has to find a place beside it that is
    // also whole inside the area.
    QVERIFY(WholeInsideArea(running.Frame(), running.Frame().OpenAbout()->parentWidget()));
  }
};

// Creates the QApplication that widgets need and runs the slots in the order they are declared.
// The moc include below is needed because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
