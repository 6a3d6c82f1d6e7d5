// The buttons of the Retrieve PDF Metadata/Text tab on the sample set.
#include <QLineEdit>
#include <QTest>

#include "support/button_table.h"

using namespace vexbed;
using namespace vexbed::test;

// Presses the tab's buttons from a shared table, then checks two things apart: path fields are
// built from the current folder, and sample files are looked up anew at each press. The folder
// object is made before the frame, so it is also destroyed after it.
class RetrieveTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data() {
    AddButtonColumns();
    AddSharedButtonRows({"?BUTTON1", "?BUTTON1:2", "?BUTTON1:5", "?BUTTON1:15", "?BUTTON1:12", "?BUTTON1:17"});
  }

  void buttons() { CheckButtonRow(); }

  void pathsAreShownAsBuilt() {
    CurrentFolder folder;
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    const auto shown = [window](const char* label) {
      return window->findChild<QLineEdit*>(QLatin1String(label))->text();
    };
    QCOMPARE(shown("?LOC:CURRENTPATH"), QDir::currentPath());
    QCOMPARE(shown("?LOC:PATHGOODPDF"), QDir::currentPath() + QStringLiteral("/Good.Pdf"));
    // This field spells the name Good.pdf, the one above Good.Pdf. QCOMPARE on strings minds case,
    // so both spellings are held.
    QCOMPARE(shown("?LOC:GOODPDFNAME"), QDir::currentPath() + QStringLiteral("/Good.pdf"));
    QCOMPARE(shown("?LOC:MERGEOUTPUT"), QDir::currentPath() + QStringLiteral("/Merged_From_Folder.pdf"));
    QCOMPARE(shown("?LOC:TIFCOMBINEDPDFNAME"), QDir::currentPath() + QStringLiteral("/TIFFCombined.Pdf"));
  }

  // The names shown stay those of the window's opening; the file behind a
  // name is looked for at each press.
  void samplesAreFoundAtEachPress() {
    CurrentFolder folder;
    const QString good = folder.File(QStringLiteral("Good.Pdf"));
    const QString kept = folder.File(QStringLiteral("kept.bin"));
    QVERIFY(QFile::rename(good, kept));
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    // With the sample waiting under kept.bin the count is -2; once it is renamed back, the same
    // open window gives 6.
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains -2 pages."});
    QVERIFY(QFile::rename(kept, good));
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains 6 pages."});
    // Only the case changes here, so on a case-sensitive file system the press succeeds only if
    // the lookup ignores case.
    QVERIFY(QFile::rename(good, folder.File(QStringLiteral("GOOD.PDF"))));
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains 6 pages."});
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("?LOC:PATHGOODPDF"))->text(),
             QDir::currentPath() + QStringLiteral("/Good.Pdf"));
  }
};

QTEST_MAIN(RetrieveTest)
#include "retrieve_test.moc"
