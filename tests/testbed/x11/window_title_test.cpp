// Window titles as the X server holds them, where the window manager reads
// them: a box without a caption has an empty title bar, not the program's
// name. Runs on the xcb platform under a virtual X server.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "common/message_sink.h"

using namespace vexbed;

namespace {

// The _NET_WM_NAME property of the window, read with xprop.
QString TitleOnTheServer(QWidget& window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) return QStringLiteral("(xprop failed)");
  const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  const qsizetype first = line.indexOf(QLatin1Char('"'));
  const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
  if (first < 0 || last <= first) return QStringLiteral("(no title: %1)").arg(line);
  return line.mid(first + 1, last - first - 1);
}

}  // namespace

class WindowTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Vexbed")); }

  void boxTitleOnTheServer_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");  // trimmed
    QTest::newRow("no caption") << "" << "";
    QTest::newRow("caption") << "Find PDF Text" << "Find PDF Text";
  }
  void boxTitleOnTheServer() {
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMessageBox* shown = nullptr;
    const auto watch = connect(&MessageSink::Instance(), &MessageSink::Shown, this,
                               [&shown](QMessageBox* box, const Message&) { shown = box; });
    MessageSink::Instance().Show(&window, {caption, QStringLiteral("DLL returned: 12345")}, {});
    disconnect(watch);
    QVERIFY(shown != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(TitleOnTheServer(*shown).trimmed(), title);
    shown->accept();
  }
};

QTEST_MAIN(WindowTitleTest)
#include "window_title_test.moc"
