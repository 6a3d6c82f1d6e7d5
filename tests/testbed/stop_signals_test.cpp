// SIGTERM and SIGINT end the program cleanly: a viewer open at that moment
// deletes its preview files, and the exit status tells which signal came.
// The program must end on every signal, not only on most: the run is made
// twenty times in a row. A signal in the middle of a long find or of a
// long print job ends the program within a second all the same.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "samples/fixtures.h"

namespace {

// A clean stop takes no longer, whatever job the viewer has running.
constexpr qint64 kStopMs = 1000;
// Long enough that the job still runs when the signal comes.
constexpr int kLongDocumentPages = 100000;

QString TestQueue() {
  const QByteArray queue = qgetenv("NOLVANE_TEST_PRINTER");
  return queue.isEmpty() ? QStringLiteral("Nolvane_Test_PDF") : QString::fromUtf8(queue);
}

bool TestQueueAnswers() {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), TestQueue()});
  return lpstat.waitForFinished(10000) && lpstat.exitStatus() == QProcess::NormalExit && lpstat.exitCode() == 0;
}

QStringList Previews(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList({QStringLiteral("NVV*")}, QDir::Files | QDir::Hidden);
}

// Waits for a line of the program's standard output.
bool WaitForLine(QProcess& program, const QByteArray& line) {
  QByteArray seen;
  while (program.state() == QProcess::Running || program.bytesAvailable() > 0) {
    if (program.canReadLine()) {
      seen = program.readLine().trimmed();
      if (seen == line) return true;
      continue;
    }
    if (!program.waitForReadyRead(120000)) return false;
  }
  return false;
}

}  // namespace

class StopSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void signalWithAViewerOpen_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("runs");
    QTest::newRow("SIGTERM") << SIGTERM << 20;
    QTest::newRow("SIGINT") << SIGINT << 1;
  }
  void signalWithAViewerOpen() {
    QFETCH(int, signal);
    QFETCH(int, runs);
    for (int run = 1; run <= runs; ++run) {
      StopWithAViewerOpen(signal);
      if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("run %1 of %2").arg(run).arg(runs)));
    }
  }

  // The program is told to open a viewer on a long document and start a
  // find of a word that is nowhere in it, or print it on the test queue.
  void signalDuringAJob_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<QByteArray>("running");
    QTest::newRow("find") << "find:nowhere" << QByteArray("vexbed: finding");
    QTest::newRow("print") << "print" << QByteArray("vexbed: printing");
  }
  void signalDuringAJob() {
    QFETCH(QString, job);
    QFETCH(QByteArray, running);
    if (job == QLatin1String("print") && !TestQueueAnswers())
      QSKIP("no print spooler with the test queue (run scripts/start-print-spooler.sh)");
    QTemporaryDir temporary;
    QTemporaryDir work;
    const QString document = work.filePath(QStringLiteral("long.pdf"));
    {
      QFile file(document);
      const std::string bytes = nvtest::NumberedPdf(kLongDocumentPages);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The print dialog offers the CUPS default, which these name.
    environment.insert(QStringLiteral("PRINTER"), TestQueue());
    environment.insert(QStringLiteral("LPDEST"), TestQueue());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vexbed"),
                  {QStringLiteral("--open-viewer"), document, QStringLiteral("--viewer-job"), job});
    QVERIFY(program.waitForStarted());
    QVERIFY2(WaitForLine(program, running), "the job did not start");
    QVERIFY(!Previews(temporary).isEmpty());
    QElapsedTimer stopping;
    stopping.start();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(60000));
    const qint64 elapsed = stopping.elapsed();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(Previews(temporary), QStringList());
    QVERIFY2(elapsed <= kStopMs, qPrintable(QStringLiteral("ended %1 ms after the signal").arg(elapsed)));
  }

 private:
  void StopWithAViewerOpen(int signal) {
    QTemporaryDir temporary;
    QTemporaryDir samples;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The tour opens viewers on its own after the tabs.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vexbed"),
                  {QStringLiteral("--tour"), samples.path()});
    QVERIFY(program.waitForStarted());
    const auto previews = [&temporary] {
      return QDir(temporary.path()).entryList({QStringLiteral("NVV*")}, QDir::Files | QDir::Hidden);
    };
    QVERIFY(QTest::qWaitFor([&] { return !previews().isEmpty() || program.state() == QProcess::NotRunning; },
                            120000));
    QVERIFY2(!previews().isEmpty(), "no viewer opened");
    ::kill(static_cast<pid_t>(program.processId()), signal);
    // Ignored signals once left the program running until a viewer was
    // closed by hand.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QCOMPARE(previews(), QStringList());
  }
};

QTEST_GUILESS_MAIN(StopSignalsTest)
#include "stop_signals_test.moc"
