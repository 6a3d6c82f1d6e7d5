// The buttons of the Retrieve PDF Metadata/Text tab on the sample set.
#include <QLineEdit>
#include <QTest>

#include "nolvane.h"
#include "shell/sample_set.h"
#include "support/button_table.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

const QString kNoCaption;

QString GoodMetadata() {
  QStringList lines;
  for (const SampleMetadata& entry : kGoodPdfMetadata) {
    lines << QLatin1String(entry.field) + QStringLiteral(" = ") + QLatin1String(entry.value);
  }
  return lines.join(QLatin1Char('|'));
}

QString EveryField(const QString& value) {
  QStringList lines;
  for (const SampleMetadata& entry : kGoodPdfMetadata) {
    lines << QLatin1String(entry.field) + QStringLiteral(" = ") + value;
  }
  return lines.join(QLatin1Char('|'));
}

// Good.Pdf with a Title of `length` bytes and only the fields given.
Prepare GoodPdfWithInfo(std::vector<nvtest::InfoEntry> info) {
  return [info](CurrentFolder& folder) {
    nvtest::PdfBuilder builder;
    builder.AddPage({});
    builder.SetInfo(info);
    folder.Write(QStringLiteral("Good.Pdf"), QByteArray::fromStdString(builder.Bytes()));
  };
}

nvtest::InfoEntry Info(const char* key, const std::string& value) {
  return {.key = key, .value = nvtest::PdfString::Literal(value)};
}

QString MetadataLines(const QString& title, const QString& keywords) {
  return QStringLiteral("Title = ") + title + QStringLiteral("|Author = (not set)|Subject = (not set)|Keywords = ") +
         keywords + QStringLiteral("|Creator = (not set)|Producer = (not set)|CreationDate = (not set)|ModDate = (not set)");
}

}  // namespace

class RetrieveTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data() {
    AddButtonColumns();
    const Prepare no_good = Without(QStringLiteral("Good.Pdf"));
    const Prepare no_textsearch = Without(QStringLiteral("Textsearch.Pdf"));
    const Prepare bad_is_good = [](CurrentFolder& folder) {
      QFile::remove(folder.File(QStringLiteral("Bad.Pdf")));
      QFile::copy(folder.File(QStringLiteral("Good.Pdf")), folder.File(QStringLiteral("Bad.Pdf")));
    };
    const std::string title220(220, 'T');
    const std::string title221(221, 'T');

    AddButtonRow("connection", "?BUTTON1", kAsMade, 1, kNoCaption, {"DLL returned: 12345"});
    AddButtonRow("page count", "?BUTTON1:2", kAsMade, 1, "PDFium Page Count Test", {"Good.Pdf contains 6 pages."});
    AddButtonRow("page count, no Good.Pdf", "?BUTTON1:2", no_good, 1, "PDFium Page Count Test",
                 {"Good.Pdf contains -2 pages."});
    AddButtonRow("page count, good.pdf in lower case",
                 "?BUTTON1:2",
                 [](CurrentFolder& folder) {
                   QFile::rename(folder.File(QStringLiteral("Good.Pdf")), folder.File(QStringLiteral("good.pdf")));
                 },
                 1, "PDFium Page Count Test", {"Good.Pdf contains 6 pages."});
    AddButtonRow("bad pdf", "?BUTTON1:5", kAsMade, 1, kNoCaption, {"NV_CheckPDF returned 1", "Bad PDF"});
    AddButtonRow("bad pdf that loads", "?BUTTON1:5", bad_is_good, 1, kNoCaption, {"NV_CheckPDF returned 0", "Good PDF"});
    AddButtonRow("metadata", "?BUTTON1:15", kAsMade, 1, "PDF Metadata", {GoodMetadata()});
    AddButtonRow("metadata, no Good.Pdf", "?BUTTON1:15", no_good, 1, "PDF Metadata", {EveryField("(DLL returned -2)")});
    AddButtonRow("metadata, 220-byte title", "?BUTTON1:15",
                 GoodPdfWithInfo({Info("Title", title220), Info("Keywords", "k")}), 1, "PDF Metadata",
                 {MetadataLines(QString::fromStdString(title220), "k")});
    AddButtonRow("metadata, 221-byte title, no keywords", "?BUTTON1:15",
                 GoodPdfWithInfo({Info("Title", title221)}), 1, "PDF Metadata",
                 {MetadataLines("(value too long for this popup)", "(not set)")});
    AddButtonRow("search page", "?BUTTON1:12", kAsMade, 1, kNoCaption, {"NV_SearchPDFPage returned 2"});
    AddButtonRow("search page, no Textsearch.Pdf", "?BUTTON1:12", no_textsearch, 1, kNoCaption,
                 {"NV_SearchPDFPage returned -2"});
    AddButtonRow("find", "?BUTTON1:17", kAsMade, 1, "Find PDF Text", {"Page 3 has 1 match(es)."});
    AddButtonRow("find, no Textsearch.Pdf", "?BUTTON1:17", no_textsearch, 1, "Find PDF Text",
                 {"NV_FindPDFText returned -2"});
    AddButtonRow("find, no match", "?BUTTON1:17",
                 [](CurrentFolder& folder) {
                   folder.Write(QStringLiteral("Textsearch.Pdf"), QByteArray::fromStdString(nvtest::NumberedPdf(2)));
                 },
                 1, "Find PDF Text", {"No matches found."});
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
    QCOMPARE(shown("?LOC:GOODPDFNAME"), QDir::currentPath() + QStringLiteral("/Good.pdf"));
    QCOMPARE(shown("?LOC:MERGEOUTPUT"), QDir::currentPath() + QStringLiteral("/Merged_From_Folder.pdf"));
    QCOMPARE(shown("?LOC:TIFCOMBINEDPDFNAME"), QDir::currentPath() + QStringLiteral("/TIFFCombined.Pdf"));
    // Each path field shows its whole path as its tooltip.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
      if (!field->objectName().startsWith(QStringLiteral("?LOC:")) || !field->isReadOnly()) continue;
      QCOMPARE(field->toolTip(), field->text());
    }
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
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains -2 pages."});
    QVERIFY(QFile::rename(kept, good));
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains 6 pages."});
    QVERIFY(QFile::rename(good, folder.File(QStringLiteral("GOOD.PDF"))));
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:2"))), QStringList{"Good.Pdf contains 6 pages."});
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("?LOC:PATHGOODPDF"))->text(),
             QDir::currentPath() + QStringLiteral("/Good.Pdf"));
  }
};

QTEST_MAIN(RetrieveTest)
#include "retrieve_test.moc"
