// SIGTERM and SIGINT end the program cleanly: a viewer open at that moment
// deletes its preview files, and the exit status tells which signal came.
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
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
  }
  void signalWithAViewerOpen() {
    QFETCH(int, signal);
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
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QCOMPARE(previews(), QStringList());
  }
};

QTEST_GUILESS_MAIN(StopSignalsTest)
#include "stop_signals_test.moc"
