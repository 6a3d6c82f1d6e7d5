#include "shell/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <cstring>
#include <exception>

#include "shell/icons.h"
#include "core/ini_file.h"
#include "shell/main_frame.h"
#include "shell/sample_set.h"
#include "shell/stop_signals.h"
#include "shell/tour.h"
#include "shell/viewer_job.h"
#include "shell/window_placement.h"

namespace vexbed {

namespace {

// Making samples needs fonts and images but no screen.
void WithoutScreenForSamples(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--make-samples") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
}

int RunFrame(const ViewerJob& job) {
  // The INI file lies in the current folder at start-up, wherever the
  // program changes to later.
  core::IniFile ini(IniFilePath().toStdString());
  MainFrame frame(ini);
  frame.Start();
  if (!job.file.isEmpty()) StartViewerJob(frame, job);
  return QApplication::exec();
}

int MakeSamples(const QString& folder) {
  MakeSampleSet(folder);
  QTextStream(stdout) << "vexbed: sample set written to " << QDir(folder).absolutePath() << "\n";
  return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
  WithoutScreenForSamples(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vexbed"));
  QApplication::setWindowIcon(ProjectIcon(QStringLiteral("pdf.ico")));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The Nolvane test bed."));
  parser.addHelpOption();
  const QCommandLineOption samples(QStringLiteral("make-samples"),
                                   QStringLiteral("Write the sample files the buttons expect into <dir>."),
                                   QStringLiteral("dir"));
  const QCommandLineOption tour(QStringLiteral("tour"),
                                QStringLiteral("Show every window, tab and message and save their pictures into <dir>."),
                                QStringLiteral("dir"));
  // For tests that drive the program from outside.
  QCommandLineOption open_viewer(QStringLiteral("open-viewer"), QString(), QStringLiteral("file"));
  QCommandLineOption viewer_job(QStringLiteral("viewer-job"), QString(), QStringLiteral("find:text|print"));
  open_viewer.setFlags(QCommandLineOption::HiddenFromHelp);
  viewer_job.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(samples);
  parser.addOption(tour);
  parser.addOption(open_viewer);
  parser.addOption(viewer_job);
  parser.process(app);
  try {
    if (parser.isSet(samples)) return MakeSamples(parser.value(samples));
    // Only the modes with an event loop can stop cleanly on a signal.
    const StopSignals stop;
    const int status = parser.isSet(tour) ? RunTour(parser.value(tour))
                                           : RunFrame({parser.value(open_viewer), parser.value(viewer_job)});
    DestroyRemainingWindows();
    // A stop by signal ends as a shell reports one: 128 + its number.
    return stop.Received() != 0 ? 128 + stop.Received() : status;
  } catch (const std::exception& error) {
    QTextStream(stderr) << "vexbed: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace vexbed
