// The pure pieces of the test bed: the bookmark popup, folder listings, the
// case-insensitive lookup of sample names and the INI file's line edits.
#include <QFile>
#include <QTest>

#include "common/message_sink.h"
#include "shell/bookmark_popup.h"
#include "shell/ini_file.h"
#include "shell/sample_files.h"
#include "support/testbed_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Checks the test bed's text and file helpers by calling them directly, with no window opened.
// Record builds the raw bookmark records that BookmarkPopup turns into popup text, and a table of
// rows compares the two. The listing, lookup and INI tests instead make a CurrentFolder of their
// own, write small files into it and compare what the helpers return. The INI table goes further:
// it sets a value, saves, and then compares the file byte for byte.
QByteArray Record(int level, int page, const QByteArray& title) {
  // Both numbers are padded with zeros on the left, so Record(2, 7, "Deep") gives
  // 02|0000000007|Deep followed by CR LF.
  return QByteArray::number(level).rightJustified(2, '0') + '|' + QByteArray::number(page).rightJustified(10, '0') +
         '|' + title + "\r\n";
}

}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data runs first and fills
// the rows for its namesake.
class ParsingTest : public QObject {
  Q_OBJECT

 private slots:
  void bookmarkPopup_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("popup");
    // Levels 0, 1 and 2 are indented by 0, 2 and 4 blanks. CR LF stands between lines, with none
    // after the last.
    QTest::newRow("three records, four lines")
        << Record(0, 1, "One") + Record(1, 2, "Two") + Record(2, 30, "Three") << 3
        << "Bookmarks found: 3\r\nOne (page 1)\r\n  Two (page 2)\r\n    Three (page 30)";
    QTest::newRow("level 2 is four blanks, page without zeros")
        << Record(2, 7, "Deep") << 1 << "Bookmarks found: 1\r\n    Deep (page 7)";
    // The first two bars of a record end its level and page; later ones belong to the title.
    QTest::newRow("title keeps its bars") << Record(0, 1, "a|b") << 1 << "Bookmarks found: 1\r\na|b (page 1)";
    QTest::newRow("trailing blanks of a title go")
        << Record(0, 1, "Title   ") << 1 << "Bookmarks found: 1\r\nTitle (page 1)";
    // chopped(2) takes the CR LF off the second record. The heading still says 2, because the
    // count is passed in and not taken from the records.
    QTest::newRow("last record without CR LF is not shown")
        << Record(0, 1, "One") + Record(0, 2, "Two").chopped(2) << 2 << "Bookmarks found: 2\r\nOne (page 1)";
    QTest::newRow("empty title") << Record(0, 4, "") << 1 << "Bookmarks found: 1\r\n (page 4)";
    // The cut applies to the title alone: 300 characters become 255, and the page still follows.
    QTest::newRow("title cut at 255 characters")
        << Record(0, 1, QByteArray(300, 'x')) << 1
        << "Bookmarks found: 1\r\n" + QString(255, QLatin1Char('x')) + " (page 1)";
  }

  void bookmarkPopup() {
    QFETCH(QByteArray, records);
    QFETCH(int, count);
    QFETCH(QString, popup);
    QCOMPARE(BookmarkPopup(records, count), popup);
  }

  // Each of the 40 lines has at least 209 characters, 200 of title and 9 of " (page 1)", so the
  // uncut text would pass 8000.
  void bookmarkPopupIsCutAt4096Characters() {
    QByteArray records;
    for (int i = 0; i < 40; ++i) records += Record(0, i + 1, QByteArray(200, 'b'));
    QCOMPARE(BookmarkPopup(records, 40).size(), kBookmarkPopupChars);
  }

  // CR LF has to become one line break, not two.
  void barsAndLineBreaksStartNewLines() {
    QCOMPARE(DisplayText(QStringLiteral("a|b\r\nc")), QStringLiteral("a\nb\nc"));
  }

  // B.jpg and b.jpg are two files here, so the test needs a file system that tells case apart. The
  // pattern must cover the whole name, which leaves out e.jpg.txt.
  void listingMatchesIgnoringCaseFilesOnlyInNameOrder() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    for (const char* name : {"b.jpg", "a.jpg", "c.JPG", "B.jpg", "d.jpeg", "e.jpg.txt"}) {
      folder.Write(QStringLiteral("Jpgs/") + QLatin1String(name), "x");
    }
    // A folder whose name fits the pattern, to show that folders are not listed.
    QDir().mkpath(folder.File(QStringLiteral("Jpgs/folder.jpg")));
    QCOMPARE(MatchingFiles(folder.File(QStringLiteral("Jpgs")), QStringLiteral("*.jpg")),
             (QStringList{"a.jpg", "B.jpg", "b.jpg", "c.JPG"}));
    QCOMPARE(MatchingFiles(folder.File(QStringLiteral("Missing")), QStringLiteral("*.jpg")), QStringList());
  }

  void tiffPatternDoesNotMatchTif() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    folder.Write(QStringLiteral("Tiff/one.tif"), "x");
    folder.Write(QStringLiteral("Tiff/two.TIFF"), "x");
    QCOMPARE(MatchingFiles(folder.File(QStringLiteral("Tiff")), QStringLiteral("*.tiff")), QStringList{"two.TIFF"});
  }

  void sampleNamesAreFoundIgnoringCase() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    folder.Write(QStringLiteral("good.pdf"), "x");
    folder.Write(QStringLiteral("MERGEPDF/x.pdf"), "x");
    const QString cur = folder.Path();
    QCOMPARE(SamplePath(cur, QStringLiteral("Good.Pdf")), cur + QStringLiteral("/good.pdf"));
    QCOMPARE(SamplePath(cur, QStringLiteral("Mergepdf")), cur + QStringLiteral("/MERGEPDF"));
    // With no match in any case, the path comes back with the name as asked for, so a caller still
    // has a path to report on.
    QCOMPARE(SamplePath(cur, QStringLiteral("Bad.Pdf")), cur + QStringLiteral("/Bad.Pdf"));
    // Now good.pdf and Good.Pdf both exist, and the exact spelling wins.
    folder.Write(QStringLiteral("Good.Pdf"), "x");
    QCOMPARE(SamplePath(cur, QStringLiteral("Good.Pdf")), cur + QStringLiteral("/Good.Pdf"));
  }

  void deepFoldersAreNeverCutShort() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    // arg() fills all four %1 at once: 4 * 120 letters and 3 slashes make 483 characters. The
    // temporary folder's path and "/Good.Pdf" bring the total past 512.
    const QString deep = QStringLiteral("%1/%1/%1/%1").arg(QString(120, QLatin1Char('d')));
    QDir().mkpath(folder.File(deep));
    const SamplePaths paths = SamplePaths::In(folder.File(deep));
    QVERIFY(paths.good_pdf.size() > 512);
    QVERIFY(paths.good_pdf.endsWith(QStringLiteral("/Good.Pdf")));
  }

  // One value set in a given file: the file as written afterwards, and the
  // value read back.
  void iniFileEdits_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // A null QByteArray, unlike an empty one, makes iniFileEdits write no file at all.
    QTest::newRow("no file") << QByteArray() << QByteArray("[TestBed]\nXPos=7\n");
    // The whole line is rewritten with the caller's spelling of the key, while the header and the
    // CR LF endings stay.
    QTest::newRow("key replaced, names ignoring case")
        << QByteArray("[testbed]\r\n xpos = 1 \r\nYPos=2\r\n") << QByteArray("[testbed]\r\nXPos=7\r\nYPos=2\r\n");
    QTest::newRow("key added before the blank lines")
        << QByteArray("[TestBed]\nYPos=2\n\n[About]\nXPos=3\n")
        << QByteArray("[TestBed]\nYPos=2\nXPos=7\n\n[About]\nXPos=3\n");
    // The last line has no line end, so one is added before the blank line and the new section.
    QTest::newRow("section added after a blank line")
        << QByteArray("junk\n[About]\nXPos=3") << QByteArray("junk\n[About]\nXPos=3\n\n[TestBed]\nXPos=7\n");
    QTest::newRow("first of two sections")
        << QByteArray("[TestBed]\nXPos=1\n[TestBed]\nXPos=2\n") << QByteArray("[TestBed]\nXPos=7\n[TestBed]\nXPos=2\n");
    QTest::newRow("key of another section untouched")
        << QByteArray("XPos=0\n[Main]\nXPos=1\n") << QByteArray("XPos=0\n[Main]\nXPos=1\n\n[TestBed]\nXPos=7\n");
    // Neither "=" nor "XPos" without an equals sign counts as an entry, so both stay and the key
    // is added below them.
    QTest::newRow("header with a comment after it")
        << QByteArray("[TestBed] ; window\n=\nXPos\n") << QByteArray("[TestBed] ; window\n=\nXPos\nXPos=7\n");
  }
  void iniFileEdits() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    const QString path = folder.File(QStringLiteral("Vexbed.INI"));
    if (!before.isNull()) folder.Write(QStringLiteral("Vexbed.INI"), before);
    IniFile ini(path);
    ini.SetValue(QStringLiteral("TestBed"), QStringLiteral("XPos"), QStringLiteral("7"));
    // Read before Save(), so this value comes from memory; the second IniFile further down reads
    // it from disk.
    QCOMPARE(ini.Value(QStringLiteral("TESTBED"), QStringLiteral("xpos")), std::optional<QString>(QStringLiteral("7")));
    QVERIFY(ini.Save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    QCOMPARE(IniFile(path).Value(QStringLiteral("TestBed"), QStringLiteral("XPos")),
             std::optional<QString>(QStringLiteral("7")));
  }

  void iniFileReadsTrimmedValuesAndNothingElse() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    folder.Write(QStringLiteral("Vexbed.INI"), "Maximize=Yes\n[Main]\r\nMaximize = No \r\nWidth=\n");
    const IniFile ini(folder.File(QStringLiteral("Vexbed.INI")));
    QCOMPARE(ini.Value(QStringLiteral("Main"), QStringLiteral("Maximize")), std::optional<QString>(QStringLiteral("No")));
    // A key with nothing after its equals sign gives an empty string, whereas a missing key gives
    // nullopt.
    QCOMPARE(ini.Value(QStringLiteral("Main"), QStringLiteral("Width")), std::optional<QString>(QString()));
    QCOMPARE(ini.Value(QStringLiteral("Main"), QStringLiteral("Height")), std::nullopt);
    // The Maximize above the first header belongs to no section and must not turn up under another
    // name.
    QCOMPARE(ini.Value(QStringLiteral("TestBed"), QStringLiteral("Maximize")), std::nullopt);
  }
};

QTEST_MAIN(ParsingTest)
#include "parsing_test.moc"
