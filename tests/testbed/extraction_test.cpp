// The buttons of the Data Extraction tab on the sample set.
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "nolvane.h"
#include "support/button_table.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

const QString kNoCaption;
const Prepare kNoGood = Without(QStringLiteral("Good.Pdf"));

Prepare TextsearchWithPageTwo(const std::string& text) {
  return [text](CurrentFolder& folder) {
    nvtest::PdfBuilder builder;
    builder.AddPage({});
    nvtest::SamplePage second;
    if (!text.empty()) second.text.push_back({.text = text});
    builder.AddPage(std::move(second));
    folder.Write(QStringLiteral("Textsearch.Pdf"), QByteArray::fromStdString(builder.Bytes()));
  };
}

// A second page whose text needs more than the 8192-byte buffer.
Prepare TextsearchWithLongPageTwo() {
  return [](CurrentFolder& folder) {
    nvtest::PdfBuilder builder;
    builder.AddPage({});
    nvtest::SamplePage second;
    for (int line = 0; line < 120; ++line) {
      second.text.push_back({.x = 10, .y = 780.0 - line * 6, .font_size = 4, .text = std::string(90, 'x')});
    }
    builder.AddPage(std::move(second));
    folder.Write(QStringLiteral("Textsearch.Pdf"), QByteArray::fromStdString(builder.Bytes()));
  };
}

Prepare BookmarksWithout() {
  return [](CurrentFolder& folder) {
    folder.Write(QStringLiteral("Bookmarks.pdf"), QByteArray::fromStdString(nvtest::NumberedPdf(2)));
  };
}

const QString kSampleBookmarks = QStringLiteral(
    "Bookmarks found: 6\r\nIntroduction (page 1)\r\nChapter 1 (page 2)\r\n  Section 1.1 (page 2)\r\n"
    "  Section 1.2 (page 3)\r\n    Details (page 3)\r\nChapter 2 (page 4)");

QString LibraryPageText(const QString& pdf, int page) {
  std::vector<char> text(8192, '\0');
  NV_GetPDFPageText(QFile::encodeName(pdf).constData(), page, text.data(), 8192);
  return QString::fromUtf8(text.data());
}

}  // namespace

class ExtractionTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data() {
    AddButtonColumns();
    AddButtonRow("page 1 to jpg", "?BUTTON1:3", kAsMade, 1, kNoCaption, {"Created {cur}/Good_Page1.Jpg"});
    AddButtonRow("page 1 to jpg, no Good.Pdf", "?BUTTON1:3", kNoGood, 1, kNoCaption, {});
    AddButtonRow("page 3 to pdf", "?BUTTON1:4", kAsMade, 1, kNoCaption, {"Created {cur}/Textsearch_Page3.pdf"});
    AddButtonRow("page 3 to pdf twice", "?BUTTON1:4", kAsMade, 2, kNoCaption, {"NV_SavePDFPages returned -6"});
    AddButtonRow("page 3 to pdf, no Good.Pdf", "?BUTTON1:4", kNoGood, 1, kNoCaption, {"NV_SavePDFPages returned -2"});
    AddButtonRow("selected page 0", "?BUTTON2", kAsMade, 1, kNoCaption,
                 {"Error generating the .Jpg from the selected PDF page"});
    AddButtonRow("selected page, no Good.Pdf", "?BUTTON2", kNoGood, 1, kNoCaption, {});
    AddButtonRow("pages 1, 3-5", "?BUTTON1:14", kAsMade, 1, "Extract PDF Pages", {"Created {cur}/Good_SelectedPages.pdf"});
    AddButtonRow("pages 1, 3-5 twice", "?BUTTON1:14", kAsMade, 2, "Extract PDF Pages",
                 {"Output already exists. Rename it before running again."});
    AddButtonRow("pages 1, 3-5, no Good.Pdf", "?BUTTON1:14", kNoGood, 1, "Extract PDF Pages",
                 {"NV_SavePDFPages returned -2"});
    AddButtonRow("split", "?BUTTON1:18", kAsMade, 1, "Split PDF", {"Created 6 one-page PDFs in {cur}/Good_Split"});
    AddButtonRow("split twice", "?BUTTON1:18", kAsMade, 2, "Split PDF",
                 {"The output folder already exists. Choose a new folder name."});
    AddButtonRow("split, no Good.Pdf", "?BUTTON1:18", kNoGood, 1, "Split PDF", {"NV_SplitPDF returned -2"});
    AddButtonRow("bookmarks", "?BUTTON1:20", kAsMade, 1, "Extract PDF Bookmarks", {kSampleBookmarks});
    AddButtonRow("bookmarks, none", "?BUTTON1:20", BookmarksWithout(), 1, "Extract PDF Bookmarks",
                 {"This PDF has no bookmarks that point to its pages."});
    AddButtonRow("bookmarks, no Bookmarks.pdf", "?BUTTON1:20", Without(QStringLiteral("Bookmarks.pdf")), 1,
                 "Extract PDF Bookmarks", {"NV_GetPDFBookmarks returned -2"});
    AddButtonRow("page text, none", "?BUTTON1:19", TextsearchWithPageTwo(""), 1, "Extract PDF Text",
                 {"This page has no extractable text."});
    AddButtonRow("page text, too long", "?BUTTON1:19", TextsearchWithLongPageTwo(), 1, "Extract PDF Text",
                 {"The text buffer is too small. Increase Loc:PageTextC."});
    AddButtonRow("page text, no Textsearch.Pdf", "?BUTTON1:19", Without(QStringLiteral("Textsearch.Pdf")), 1,
                 "Extract PDF Text", {"NV_GetPDFPageText returned -2"});
  }

  void buttons() { CheckButtonRow(); }

  void pageTextIsTheMessage() {
    CurrentFolder folder;
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    const QList<Message> messages = Press(window, QStringLiteral("?BUTTON1:19"));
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
