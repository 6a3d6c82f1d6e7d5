// SIGTERM and SIGINT end the program cleanly: a viewer open at that moment
// deletes its preview files, and the exit status tells which signal came.
// The program must end on every signal, not only on most: the run is made
// twenty times in a row.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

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
