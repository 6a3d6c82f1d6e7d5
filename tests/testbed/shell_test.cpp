// The frame, its menus, the windows it opens and the INI file they keep.
#include <QAction>
#include <QDesktopServices>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "shell/about_window.h"
#include "shell/window_placement.h"
#include "shell/window_units.h"
#include "support/testbed_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

QAction* MenuAction(MainFrame& frame, const char* label) {
  return frame.findChild<QAction*>(QLatin1String(label));
}

int CountChildren(MainFrame& frame, const char* class_name) {
  int count = 0;
  for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
    if (child->widget()->inherits(class_name)) ++count;
  }
  return count;
}

QStringList WindowListEntries(MainFrame& frame) {
  auto* menu = frame.findChild<QMenu*>(QStringLiteral("?WINDOWMENU"));
  emit menu->aboutToShow();
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("windowListEntry")) entries << action->text();
  }
  return entries;
}

QStringList Keys(const QString& section) {
  QSettings ini(IniFilePath(), QSettings::IniFormat);
  ini.beginGroup(section);
  QStringList keys = ini.childKeys();
  keys.sort();
  return keys;
}

QString Value(const QString& section, const QString& key) {
  QSettings ini(IniFilePath(), QSettings::IniFormat);
  return ini.value(section + QLatin1Char('/') + key).toString();
}

QStringList AllKeys() {
  return {QStringLiteral("Height"), QStringLiteral("Maximize"), QStringLiteral("Minimize"),
          QStringLiteral("Width"), QStringLiteral("XPos"), QStringLiteral("YPos")};
}

// Records what the About window hands to the desktop.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls << url; }
};

}  // namespace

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
      running.FirstTestBed()->parentWidget()->showMaximized();
      QVERIFY(running.Close());
    }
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
    QCOMPARE(units.UnitsAcross(child->width()), units.UnitsAcross(size.width()));
    QCOMPARE(units.UnitsDown(child->height()), units.UnitsDown(size.height()));
  }

  void missingIniChangesNothingButPlacement() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    QVERIFY(!QFile::exists(IniFilePath()));
    RunningFrame running;
    QCOMPARE(running.TestBeds().size(), 1);
    const WindowUnits units(WindowFont());
    QCOMPARE(running.FirstTestBed()->size(), units.Pixels(TestBedWindow::kWidth, TestBedWindow::kHeight));
    QVERIFY(!QFile::exists(IniFilePath()));  // made when the first window closes
  }

  void sectionWithoutValidMaximizeIsIgnored() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    folder.Write(QStringLiteral("Vexbed.INI"), "[TestBed]\nMaximize=Perhaps\nXPos=100\nYPos=80\n");
    RunningFrame running;
    QCOMPARE(running.FirstTestBed()->parentWidget()->pos(), QPoint(0, 0));
  }

  void fixedSizeWindowStoresNoSize() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    QWidget window;
    window.move(40, 40);
    QSettings ini(IniFilePath(), QSettings::IniFormat);
    SavePlacement(ini, {&window, QStringLiteral("About"), false});
    QCOMPARE(Keys(QStringLiteral("About")), (QStringList{"Maximize", "Minimize", "XPos", "YPos"}));
  }

  void aboutHandsMailAndWebPageToTheDesktop() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    AboutWindow* about = running.Frame().OpenAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
    auto* mail = about->findChild<QPushButton*>(QStringLiteral("?BUTTON1"));
    QCOMPARE(mail->text(), QStringLiteral("Contact Us (Email)"));
    mail->click();
    mail->click();
    about->findChild<QPushButton*>(QStringLiteral("?BUTTON1:3"))->click();
    QCOMPARE(recorder.urls.size(), 3);
    QCOMPARE(recorder.urls[0], recorder.urls[1]);
    const QUrl request = recorder.urls[0];
    QCOMPARE(request.scheme(), QStringLiteral("mailto"));
    QCOMPARE(request.path(), QStringLiteral("support@nolvane.example.com"));
    QCOMPARE(request.query(QUrl::FullyDecoded),
             QStringLiteral("Subject=Nolvane Support&Body=Nolvane support feedback/support question"));
    QCOMPARE(recorder.urls[2], MakerWebPage());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY(about->isVisible());
    about->findChild<QPushButton*>(QStringLiteral("?CLOSE"))->click();
    QTRY_COMPARE(CountChildren(running.Frame(), "vexbed::AboutWindow"), 0);
  }

  void closingTestBedWithItsOkButtonSavesItsSection() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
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
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    MenuAction(running.Frame(), "?COPY")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
  }

  void tileAndCascadeArrangeTheChildWindows() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    running.Frame().OpenTestBed();
    MenuAction(running.Frame(), "?CASCADE")->trigger();
    const QList<TestBedWindow*> windows = running.TestBeds();
    QVERIFY(windows[0]->parentWidget()->pos() != windows[1]->parentWidget()->pos());
    MenuAction(running.Frame(), "?TILE")->trigger();
    QVERIFY(!windows[0]->parentWidget()->geometry().intersects(windows[1]->parentWidget()->geometry()));
  }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
