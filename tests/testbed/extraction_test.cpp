// The buttons of the Data Extraction tab on the sample set.
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "nolvane.h"
#include "support/button_table.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

const QString kNoCaption;
const Prepare kNoGood = Without(QStringLiteral("Good.Pdf"));

// Asks the library directly, so the window's message can be held against its answer. The buffer
// starts as zeros, so a call that writes nothing gives an empty text.
QString LibraryPageText(const QString& pdf, int page) {
  std::vector<char> text(8192, '\0');
  NV_GetPDFPageText(QFile::encodeName(pdf).constData(), page, text.data(), 8192);
  return QString::fromUtf8(text.data());
}

}  // namespace

// Qt Test runs the private slots one by one and takes the rows for buttons from buttons_data. With
// Q_OBJECT in a source file, the moc output has to be included at the end.
class ExtractionTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data() {
    AddButtonColumns();
    AddSharedButtonRows({"?BUTTON1:3", "?BUTTON1:4", "?BUTTON1:14", "?BUTTON1:18", "?BUTTON1:20", "?BUTTON1:19"});
    AddButtonRow("selected page 0", "?BUTTON2", kAsMade, 1, kNoCaption,
                 {"Error generating the .Jpg from the selected PDF page"});
    // Without Good.Pdf the same press is expected to show no message at all.
    AddButtonRow("selected page, no Good.Pdf", "?BUTTON2", kNoGood, 1, kNoCaption, {});
  }

  void buttons() { CheckButtonRow(); }

  void pageTextIsTheMessage() {
    CurrentFolder folder;
    // Declared before the frame, so it is destroyed after it.
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    const QList<Message> messages = Press(window, QStringLiteral("?BUTTON1:19"));
    // QCOMPARE leaves the slot on failure, so messages[0] is not read from an empty list.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].caption, QStringLiteral("Extracted PDF Text"));
    QVERIFY(messages[0].text.contains(QStringLiteral("Page two holds the text to extract.")));
    QCOMPARE(messages[0].text, LibraryPageText(QString::fromStdString(window->Paths().textsearch_pdf), 2));
  }

  void selectedPageIsWrittenAndTheSpinGoesBackToZero() {
    CurrentFolder folder;
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    auto* spin = window->findChild<QSpinBox*>(QStringLiteral("?LOC:PAGENUMBER"));
    spin->setValue(3);
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON2"))),
             QStringList{"Jpg image successfully output from the PDF page"});
    QCOMPARE(spin->value(), 0);
    QVERIFY(QFileInfo::exists(folder.File(QStringLiteral("Good_Page3.jpg"))));
    // The spin was reset, so a second press asks for page 0.
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON2"))),
             QStringList{"Error generating the .Jpg from the selected PDF page"});
    QVERIFY(!QFileInfo::exists(folder.File(QStringLiteral("Good_Page0.jpg"))));
  }

  void spinGoesBackToZeroAlsoWhenGoodPdfFails() {
    CurrentFolder folder;
    // Removed before the frame starts. The press then gives no message, yet the spin must still
    // return to 0, or the next press would ask for page 2 again.
    folder.Remove(QStringLiteral("Good.Pdf"));
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    auto* spin = window->findChild<QSpinBox*>(QStringLiteral("?LOC:PAGENUMBER"));
    spin->setValue(2);
    QCOMPARE(Press(window, QStringLiteral("?BUTTON2")).size(), 0);
    QCOMPARE(spin->value(), 0);
  }
};

QTEST_MAIN(ExtractionTest)
#include "extraction_test.moc"
