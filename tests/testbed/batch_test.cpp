// The four batch buttons of the Batch Image -> PDF tab and the merge button.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "nolvane.h"
#include "shell/sample_set.h"
#include "support/button_table.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// A default-constructed caption shared by the rows whose messages are expected without one.
const QString kNoCaption;

// Replaces a sample folder by one holding exactly these images.
Prepare ImagesOnly(const char* folder_name, const char* format, QStringList names) {
  // The closure runs later, when a row is prepared, so the folder name is copied into a QString it
  // owns. The format is kept as a bare pointer and must outlive the closure, which the string
  // literals passed here do.
  const QString folder = QLatin1String(folder_name);
  return [folder, format, names](CurrentFolder& current) {
    // Removing the folder first drops the sample images, so the page count a row expects depends
    // only on the names given. It must then be made again before anything is written into it.
    current.Remove(folder);
    QDir().mkpath(current.File(folder));
    WriteImages(current.File(folder), format, names);
  };
}

// Adds to what the folder already holds and removes nothing, unlike ImagesOnly.
Prepare WithFile(const QString& name, const QByteArray& bytes) {
  return [name, bytes](CurrentFolder& folder) { folder.Write(name, bytes); };
}

// The order matters: ImagesOnly clears its folder, so a file meant to sit beside its images has to
// be written by the second step.
Prepare Both(Prepare first, Prepare second) {
  return [first, second](CurrentFolder& folder) {
    first(folder);
    second(folder);
  };
}

// Mergepdf with so many long names that the list passes 32768 bytes.
Prepare HugeMergeFolder() {
  // Each name has 3 digits, 230 letters and ".pdf", 237 characters in all. 150 of them make 35550,
  // which is over 32768 before any separator or path is counted.
  return [](CurrentFolder& folder) {
    const QByteArray pdf = QByteArray::fromStdString(nvtest::NumberedPdf(1));
    for (int i = 0; i < 150; ++i) {
      folder.Write(QStringLiteral("Mergepdf/%1%2.pdf").arg(i, 3, 10, QLatin1Char('0')).arg(QString(230, QLatin1Char('m'))), pdf);
    }
  };
}

// The colour near a corner of a page, rendered through the library.
QRgb PageColour(const QString& pdf, int page, const QString& jpg) {
  // The export takes its numbers by address, so the width and quality need named variables.
  const int32_t width = 60;
  const int32_t quality = 90;
  NV_ExtractJPG(QFile::encodeName(pdf).constData(), &page, QFile::encodeName(jpg).constData(), &width, &quality);
  // The export's result is not looked at: a JPEG that cannot be loaded gives 0, whose channels are
  // all zero, and that is not Near any colour the test expects.
  const QImage image(jpg);
  // Off the centre, where the image carries its white caption.
  return image.isNull() ? 0 : image.pixel(image.width() / 8, image.height() / 8);
}

// JPEG compression shifts colours a little, so each channel may differ by up to 39. The three
// expected colours differ from one another by over 100 in at least one channel, so pages cannot be
// mistaken for each other.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

}  // namespace

// Qt Test calls buttons_data() once to fill the table and then buttons() for each row; the other
// slots run once each.
class BatchTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data() {
    AddButtonColumns();
    // The shared rows of these five buttons come first; the rows below add cases of this front
    // end.
    AddSharedButtonRows({"?BUTTON1:7", "?BUTTON1:6", "?BUTTON1:8", "?BUTTON1:9", "?BUTTON1:16"});
    const QByteArray garbage = QByteArray::fromStdString(nvtest::GarbageBytes(2000));
    AddButtonRow("bmp", "?BUTTON1:7", kAsMade, 1, kNoCaption, {"Created {cur}/BMPCombined.Pdf with 2 pages."});
    AddButtonRow("jpg", "?BUTTON1:6", kAsMade, 1, kNoCaption, {"Created {cur}/JPGCombined.Pdf with 3 pages."});
    AddButtonRow("png", "?BUTTON1:8", kAsMade, 1, kNoCaption, {"Created {cur}/PNGCombined.Pdf with 2 pages."});
    AddButtonRow("tiff, every frame a page", "?BUTTON1:9", kAsMade, 1, kNoCaption,
                 {"Created {cur}/TIFFCombined.Pdf with 4 pages."});
    // The count stays at 3 after the second press: the pages are not appended to the first output,
    // which would give 6.
    AddButtonRow("jpg twice replaces the output", "?BUTTON1:6", kAsMade, 2, kNoCaption,
                 {"Created {cur}/JPGCombined.Pdf with 3 pages."});
    // The files hold PNG data under names ending in .tif, in either case, and the expected answer
    // is that nothing matches.
    AddButtonRow("tif is not tiff", "?BUTTON1:9", ImagesOnly("Tiff", "PNG", {"one.tif", "two.TIF"}), 1, kNoCaption,
                 {"No matching images in {cur}/Tiff"});
    AddButtonRow("upper-case extension matches", "?BUTTON1:8", ImagesOnly("Png", "PNG", {"ONE.PNG"}), 1, kNoCaption,
                 {"Created {cur}/PNGCombined.Pdf with 1 pages."});
    // The corrupt file sorts between two good ones, so the failure comes after a page could
    // already be added, and its message is the only one expected.
    AddButtonRow("corrupt image stops the batch", "?BUTTON1:6",
                 Both(ImagesOnly("Jpgs", "JPG", {"a.jpg", "c.jpg"}), WithFile("Jpgs/b.jpg", garbage)), 1, kNoCaption,
                 {"Could not add b.jpg. DLL returned -3"});
    // The same answer on a second press shows that the first failure left nothing that changes the
    // next run.
    AddButtonRow("corrupt image, second run", "?BUTTON1:6",
                 Both(ImagesOnly("Jpgs", "JPG", {"a.jpg", "c.jpg"}), WithFile("Jpgs/b.jpg", garbage)), 2, kNoCaption,
                 {"Could not add b.jpg. DLL returned -3"});
    // The folder sub.jpg has a matching extension, so counting it would give 2 pages or an error.
    AddButtonRow("folders are not listed", "?BUTTON1:6",
                 Both(ImagesOnly("Jpgs", "JPG", {"a.jpg"}), [](CurrentFolder& f) { QDir().mkpath(f.File("Jpgs/sub.jpg")); }),
                 1, kNoCaption, {"Created {cur}/JPGCombined.Pdf with 1 pages."});
    AddButtonRow("merge list too large", "?BUTTON1:16", HugeMergeFolder(), 1, "Merge PDFs",
                 {"The PDF list is too large for the merge buffer."});
  }

  void buttons() { CheckButtonRow(); }

  void imagesBecomePagesInNameOrder() {
    CurrentFolder folder;
    // Written in the order b, a, c, coloured red, green, blue in that order.
    ImagesOnly("Jpgs", "JPG", {"b.jpg", "a.jpg", "c.jpg"})(folder);
    // Declared after the folder, the frame is destroyed before it.
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    QCOMPARE(Texts(Press(window, QStringLiteral("?BUTTON1:6"))),
             Expand({"Created {cur}/JPGCombined.Pdf with 3 pages."}, QString::fromStdString(window->Paths().current)));
    const QString pdf = QString::fromStdString(window->Paths().jpg_combined);
    // One probe file serves all three pages, each rendered just before its colour is compared.
    const QString probe = folder.File(QStringLiteral("probe.jpg"));
    // Green was the second colour written but belongs to a.jpg, so it comes first only when pages
    // follow the names; the order of writing would put red here.
    QVERIFY(Near(PageColour(pdf, 1, probe), 0xff2e7d32));  // a.jpg
    QVERIFY(Near(PageColour(pdf, 2, probe), 0xffc62828));  // b.jpg
    QVERIFY(Near(PageColour(pdf, 3, probe), 0xff1565c0));  // c.jpg
  }

  void corruptImageLeavesNoOutput() {
    CurrentFolder folder;
    folder.Write(QStringLiteral("Jpgs/Photo2.jpg"), QByteArray::fromStdString(nvtest::GarbageBytes(500)));
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    Press(window, QStringLiteral("?BUTTON1:6"));
    // The frame is still running here, so the listing shows what the press itself left behind and
    // not what closing might tidy up.
    const QStringList left = QDir(folder.Path()).entryList({"JPGCombined*", "Nolvane-*"}, QDir::AllEntries | QDir::Hidden);
    QCOMPARE(left, QStringList());
  }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below or its meta-object would be missing at link time.
QTEST_MAIN(BatchTest)
#include "batch_test.moc"
