// The message box of the test bed: wide enough for its caption, whatever
// the length of its text.
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include "common/message_sink.h"

using namespace vexbed;

namespace {

// The room a title bar needs: the caption in bold beside an icon and the
// window manager's buttons.
int TitleBarRoom(const QMessageBox& box, const QString& caption) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) +
         3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void boxIsWideEnoughForItsCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("page count") << "PDFium Page Count Test" << "Good.Pdf contains 6 pages.";
    QTest::newRow("bookmarks") << "Extract PDF Bookmarks" << "This PDF has no bookmarks that point to its pages.";
    QTest::newRow("one letter") << "Extract PDF Bookmarks" << "x";
    QTest::newRow("split") << "Split PDF" << "NV_SplitPDF returned 0";
  }
  void boxIsWideEnoughForItsCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QWidget window;
    window.show();
    QMessageBox* shown = nullptr;
    const auto watch = connect(&MessageSink::Instance(), &MessageSink::Shown, this,
                               [&shown](QMessageBox* box, const Message&) { shown = box; });
    MessageSink::Instance().Show(&window, {caption, text}, {});
    disconnect(watch);
    QVERIFY(shown != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->windowTitle(), caption);
    QVERIFY2(shown->width() >= TitleBarRoom(*shown, caption),
             qPrintable(QStringLiteral("%1 < %2").arg(shown->width()).arg(TitleBarRoom(*shown, caption))));
    shown->accept();
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
