// The viewer's pure parts: bookmark records, picture fitting, scroll
// positions, wheel steps, find text, save names and preview names.
#include <QTemporaryDir>
#include <QTest>

#include "samples/fixtures.h"
#include "support/viewer_fixture.h"
#include "viewer/bookmark_list.h"
#include "viewer/find_walk.h"
#include "viewer/page_geometry.h"
#include "viewer/preview_files.h"
#include "viewer/rotate_name.h"
#include "viewer/wheel_paging.h"

using namespace vexbed;

namespace {

// Checks the viewer's helper functions by value: fixed input goes in and the result is compared,
// without opening a viewer window. The larger sets of cases are tables, where a slot ending in
// _data fills the rows and the slot of the same name without it runs once per row, fetching
// columns by name. Record builds the raw bytes for the bookmark parser and Labels flattens what it
// returns. Search tests that need pages write a five-page PDF to a temporary folder, and the
// preview test works on real files. The slots share no members, so none depends on another having
// run.
QByteArray Record(int level, int page, const QByteArray& title) {
  return QByteArray::number(level).rightJustified(2, '0') + '|' + QByteArray::number(page).rightJustified(10, '0') +
         '|' + title + "\r\n";
}

// Joins label and page into one string, so a single list comparison checks text, indentation, page
// and order together.
QStringList Labels(const std::vector<BookmarkEntry>& list) {
  QStringList labels;
  for (const BookmarkEntry& entry : list) labels << entry.label + QStringLiteral("@") + QString::number(entry.page);
  return labels;
}

}  // namespace

class ViewerPartsTest : public QObject {
  Q_OBJECT

 private slots:
  // One malformed record among those counted empties the whole result; the parser gives no partial
  // list.
  void bookmarkList_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    // The second title ends in two blanks that the expected label lacks, so the trimming of titles
    // is checked along with the indentation.
    const QByteArray two = Record(0, 1, "One") + Record(1, 3, "Two  ");
    QTest::newRow("levels indent two blanks each") << two << 2 << QStringList{"One@1", "  Two@3"};
    // Indentation stops growing at level 8: 8 * 2 = 16 blanks, and level 10 gets the same 16
    // rather than 20.
    QTest::newRow("level 10 indents like level 8")
        << Record(10, 2, "Deep") << 1 << QStringList{QString(16, QLatin1Char(' ')) + "Deep@2"};
    QTest::newRow("level 8") << Record(8, 2, "Deep") << 1 << QStringList{QString(16, QLatin1Char(' ')) + "Deep@2"};
    // Only the first two bars separate fields; a later one belongs to the title.
    QTest::newRow("title holding a bar") << Record(0, 4, "a|b") << 1 << QStringList{"a|b@4"};
    // Cutting the last two bytes spoils only the second record, yet the sound first one is dropped
    // too.
    QTest::newRow("last record without CR LF") << two.left(two.size() - 2) << 2 << QStringList{};
    QTest::newRow("empty title") << Record(0, 1, "") << 1 << QStringList{};
    QTest::newRow("record cut inside its prefix") << Record(0, 1, "One") + "00|00" << 2 << QStringList{};
    QTest::newRow("no records counted") << two << 0 << QStringList{};
    QTest::newRow("a failure code") << QByteArray() << -4 << QStringList{};
    // The count limits the reading: the second record is well formed but was not counted, so it is
    // left out.
    QTest::newRow("fewer counted than written") << two << 1 << QStringList{"One@1"};
    QTest::newRow("long title cut at 255")
        << Record(0, 1, QByteArray(300, 'x')) << 1 << QStringList{QString(255, QLatin1Char('x')) + "@1"};
  }
  void bookmarkList() {
    QFETCH(QByteArray, records);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    QCOMPARE(Labels(ParseBookmarkList(records, count)), expected);
  }

  void fitPictureInBox_data() {
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("expected");
    // The height limits the scale here: 1400 * 400 / 1980 = 282.8, cut to 282, and the spare width
    // is halved to centre the picture, 10 + (800 - 282) / 2 = 269. The next row is the same sum
    // with the width as the limit.
    QTest::newRow("tall page in a wide box") << QSize(1400, 1980) << QRect(10, 10, 800, 400) << QRect(269, 10, 282, 400);
    QTest::newRow("wide page in a tall box") << QSize(1400, 990) << QRect(10, 10, 400, 800) << QRect(10, 269, 400, 282);
    QTest::newRow("same shape") << QSize(100, 50) << QRect(0, 0, 200, 100) << QRect(0, 0, 200, 100);
    // An empty size has no shape to keep, so the box comes back unchanged.
    QTest::newRow("no picture fills the box") << QSize(0, 0) << QRect(10, 10, 50, 60) << QRect(10, 10, 50, 60);
  }
  void fitPictureInBox() {
    QFETCH(QSize, natural);
    QFETCH(QRect, box);
    QFETCH(QRect, expected);
    QCOMPARE(FitPictureInBox(natural, box), expected);
  }

  // The box leaves 10 pixels free on each side, so 600 x 400 becomes 580 x 380. A width of 20 is
  // used up by the two margins and must give an empty box.
  void pageBox() {
    QCOMPARE(PageBox(QSize(600, 400)), QRect(10, 10, 580, 380));
    QVERIFY(PageBox(QSize(20, 400)).isEmpty());
  }

  // ScrollPosition maps a value in 0..maximum to 0..255, rounding to nearest: 500 of 1000 is 127.5
  // and gives 128. A maximum of 0 gives position 0 instead of a division by zero. ScrollValue is
  // the way back, where 24 of 255 on 1000 is 94.1 and gives 94.
  void scrollPositions() {
    QCOMPARE(ScrollPosition(0, 1000), 0);
    QCOMPARE(ScrollPosition(1000, 1000), 255);
    QCOMPARE(ScrollPosition(500, 1000), 128);
    QCOMPARE(ScrollPosition(7, 0), 0);
    QCOMPARE(ScrollValue(255, 1000), 1000);
    QCOMPARE(ScrollValue(0, 1000), 0);
    QCOMPARE(ScrollValue(24, 1000), 94);
    // A position must survive the trip through a value: 24 becomes 145 of 1543, and 145 becomes
    // 23.96, rounded to 24. This works because the range is wider than 255, so neighbouring
    // positions get different values.
    for (int position : {0, 24, 48, 128, 231, 255}) QCOMPARE(ScrollPosition(ScrollValue(position, 1543), 1543), position);
  }

  void takeNotches_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("left");
    QTest::newRow("half a notch") << 60 << 0 << 60;
    QTest::newRow("two halves") << 120 << 1 << 0;
    QTest::newRow("three notches") << 360 << 3 << 0;
    // The split goes toward zero, so the remainder keeps the sign of the movement: -180 is -1
    // notch with -60 left, not -2 with 60 left.
    QTest::newRow("one and a half down") << -180 << -1 << -60;
    QTest::newRow("nothing") << 0 << 0 << 0;
  }
  void takeNotches() {
    QFETCH(int, delta);
    QFETCH(int, notches);
    QFETCH(int, left);
    // TakeNotches changes its argument: it returns the whole notches of 120 and leaves the rest in
    // delta, to be added to the next movement. That is why delta is compared after the call.
    QCOMPARE(TakeNotches(delta), notches);
    QCOMPARE(delta, left);
  }

  void planWheelStep_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("natural_height");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("new_position");
    const int box = 500;
    // The move is stored as an int and compared as one. The last argument counts only for kScroll;
    // the other rows pass 0 and it is not looked at.
    auto row = [box](const char* name, int notches, bool zoomed, int position, int height, WheelMove move, int to) {
      QTest::newRow(name) << notches << zoomed << position << height << static_cast<int>(move) << to;
      Q_UNUSED(box);
    };
    // When the page is fitted, only the direction counts: three notches still turn one page.
    row("fit: three away is one page back", 3, false, 0, 1980, WheelMove::kPreviousPage, 0);
    row("fit: one toward is one page on", -1, false, 0, 1980, WheelMove::kNextPage, 0);
    row("zoom: down scrolls 24", -1, true, 0, 1980, WheelMove::kScroll, 24);
    row("zoom: two down scroll 48", -2, true, 100, 1980, WheelMove::kScroll, 148);
    // A step that would overshoot is cut at the end of the range, 240 + 24 = 264 to 255. Only a
    // further notch, starting from 255, turns the page.
    row("zoom: down stops at the bottom", -1, true, 240, 1980, WheelMove::kScroll, 255);
    row("zoom: down at the bottom is the next page", -1, true, 255, 1980, WheelMove::kNextPage, 0);
    // A picture 400 high fits the 500 of the box, so the page turns although the position is still
    // 0.
    row("zoom: nothing to scroll is the next page", -1, true, 0, 400, WheelMove::kNextPage, 0);
    row("zoom: up scrolls back", 1, true, 100, 1980, WheelMove::kScroll, 76);
    row("zoom: up stops at the top", 1, true, 10, 1980, WheelMove::kScroll, 0);
    // Going back while zoomed has its own move, so that reading upward goes on from the bottom of
    // the previous page.
    row("zoom: up at the top is the previous page", 1, true, 0, 1980, WheelMove::kPreviousPageAtBottom, 0);
    row("no notches", 0, true, 100, 1980, WheelMove::kNone, 0);
  }
  void planWheelStep() {
    QFETCH(int, notches);
    QFETCH(bool, zoomed);
    QFETCH(int, position);
    QFETCH(int, natural_height);
    QFETCH(int, move);
    QFETCH(int, new_position);
    const WheelAction action = PlanWheelStep(notches, zoomed, position, natural_height, 500);
    QCOMPARE(static_cast<int>(action.move), move);
    if (action.move == WheelMove::kScroll) QCOMPARE(action.position, new_position);
  }

  // Blanks go at both ends but stay between words, and the text is cut to 512 characters.
  // NextSearchPage wraps from the last page to 1.
  void trimmedFindText() {
    QCOMPARE(TrimmedFindText(QStringLiteral("  orbit  ")), QStringLiteral("orbit"));
    QCOMPARE(TrimmedFindText(QStringLiteral("   ")), QString());
    QCOMPARE(TrimmedFindText(QStringLiteral(" two words ")), QStringLiteral("two words"));
    QCOMPARE(TrimmedFindText(QString(600, QLatin1Char('a'))).size(), 512);
    QCOMPARE(NextSearchPage(3, 3), 1);
    QCOMPARE(NextSearchPage(1, 3), 2);
  }

  // From the start page to the end, then from page 1 to the page before
  // it: each page once, the first that holds the text wins.
  void findWalk_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("result");
    const int found = static_cast<int>(FindOutcome::Kind::kFound);
    const int none = static_cast<int>(FindOutcome::Kind::kNone);
    QTest::newRow("on the start page") << 2 << QByteArray("Page 2") << found << 2 << 1;
    QTest::newRow("after the start page") << 2 << QByteArray("Page 4") << found << 4 << 1;
    QTest::newRow("wrapped to before it") << 4 << QByteArray("Page 2") << found << 2 << 1;
    // Each page holds this text, so the start page wins over page 1; the lower-case p also shows
    // that case is ignored.
    QTest::newRow("first from the start on") << 4 << QByteArray("page") << found << 4 << 1;
    QTest::newRow("from the last page") << 5 << QByteArray("Page 1") << found << 1 << 1;
    // With no match the walk covers 3, 4, 5, 1, 2 and reports page 0 and result 0.
    QTest::newRow("nowhere") << 3 << QByteArray("orbit") << none << 0 << 0;
  }
  void findWalk() {
    QFETCH(int, start);
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(int, result);
    QTemporaryDir folder;
    const QString pdf = test::WritePdf(folder, "five.pdf", nvtest::NumberedPdf(5));
    const std::atomic_bool stop = false;
    const FindOutcome outcome = FindWalk(QFile::encodeName(pdf), start, 5, text, stop);
    QCOMPARE(static_cast<int>(outcome.kind), kind);
    QCOMPARE(outcome.page, page);
    QCOMPARE(outcome.result, result);
  }

  // The file does not exist, so the first call fails. The walk ends there and the outcome keeps
  // the start page and the library's code for the status text.
  void findWalkFailuresNameTheirPage() {
    QTemporaryDir folder;
    const FindOutcome missing = FindWalk(QFile::encodeName(folder.filePath("missing.pdf")), 3, 5, "orbit", false);
    QCOMPARE(missing.kind, FindOutcome::Kind::kFailed);
    QCOMPARE(FindStatus(missing), QStringLiteral("Search failed on page 3 (-2)."));
  }

  // Page 1 holds the text, so a search made before looking at the flag would report kFound.
  void findWalkStopsBeforeItsCall() {
    QTemporaryDir folder;
    const QString pdf = test::WritePdf(folder, "five.pdf", nvtest::NumberedPdf(5));
    const std::atomic_bool stop = true;
    const FindOutcome outcome = FindWalk(QFile::encodeName(pdf), 1, 5, "Page", stop);
    QCOMPARE(outcome.kind, FindOutcome::Kind::kStopped);
    QCOMPARE(FindStatus(outcome), QStringLiteral("Search stopped."));
  }

  void rotatedSaveName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("refusal");
    // A bare literal enters the table as a QString, so the UTF-8 column needs QByteArray spelled
    // out.
    QTest::newRow("no extension") << "/f/Turned" << QByteArray("/f/Turned.pdf") << QString();
    QTest::newRow("upper-case extension kept") << "/f/Turned.PDF" << QByteArray("/f/Turned.PDF") << QString();
    QTest::newRow("mixed case kept") << "/f/Turned.Pdf" << QByteArray("/f/Turned.Pdf") << QString();
    // Another extension is kept and .pdf is added after it, not put in its place.
    QTest::newRow("other extension") << "/f/a.txt" << QByteArray("/f/a.txt.pdf") << QString();
    QTest::newRow("trailing blanks go") << "/f/a.pdf  " << QByteArray("/f/a.pdf") << QString();
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("/f/Dr\u00e9h") << QByteArray("/f/Dr\xc3\xa9h.pdf")
                                        << QString();
    // The limit includes the added extension: 1019 + 4 = 1023 bytes pass, 1020 + 4 = 1024 do not.
    QTest::newRow("1019 bytes take the extension") << QString(1019, QLatin1Char('a')) << QByteArray(1019, 'a') + ".pdf"
                                                   << QString();
    QTest::newRow("1020 bytes are too long") << QString(1020, QLatin1Char('a')) << QByteArray()
                                             << "The output filename is too long.";
    // A QString can hold half of a surrogate pair, which has no UTF-8 form; the name is refused
    // rather than saved with a replacement character.
    QTest::newRow("unpaired surrogate at the end") << (QStringLiteral("/f/a") + QChar(0xD800)) << QByteArray()
                                                   << "The selected filename could not be encoded as UTF-8.";
    QTest::newRow("unpaired surrogate inside") << (QStringLiteral("/f/") + QChar(0xDC00) + QStringLiteral("a"))
                                               << QByteArray() << "The selected filename could not be encoded as UTF-8.";
  }
  void rotatedSaveName() {
    QFETCH(QString, chosen);
    QFETCH(QByteArray, expected);
    QFETCH(QString, refusal);
    const RotatedName name = RotatedSaveName(chosen);
    QCOMPARE(name.utf8, expected);
    QCOMPARE(name.refusal, refusal);
  }

  void previewNames() {
    test::PreviewFolder folder;
    const QByteArray reserved = ReservePreviewName("NVVX");
    QVERIFY(!reserved.isEmpty());
    const QString name = QFileInfo(QFile::decodeName(reserved)).fileName();
    // Three prefix characters and mkstemp's six: a fourth prefix character
    // would make ten (the random part itself may well begin with "X").
    QVERIFY2(name.startsWith(QLatin1String("NVV")) && name.size() == 9, qPrintable(name));
    QCOMPARE(QFileInfo(QFile::decodeName(reserved)).size(), 0);
    // Without a prefix the name starts with three dollar signs.
    QVERIFY(QFileInfo(ReservePreviewName({})).fileName().startsWith(QLatin1String("$$$")));
    const PreviewFiles files = PreviewFiles::Beside(reserved);
    QCOMPARE(files.a, reserved + "-a.jpg");
    QCOMPARE(files.b, reserved + "-b.jpg");
    // The back file is the one not on show, so a new page is never rendered over the picture in
    // view; with nothing shown yet, a is taken.
    QCOMPARE(BackFile(files, FrontSlot::kNone), files.a);
    QCOMPARE(BackFile(files, FrontSlot::kA), files.b);
    QCOMPARE(BackFile(files, FrontSlot::kB), files.a);
    QCOMPARE(RenderCommand("/d/x.pdf", 5, files.b), "/d/x.pdf|5|" + files.b + "|1400|88");
    files.Remove();
    // Remove deletes the reserved name itself, not just the two pictures named after it.
    QVERIFY(QFileInfo(QFile::decodeName(reserved)).exists() == false);
  }
};

QTEST_MAIN(ViewerPartsTest)
#include "viewer_parts_test.moc"
