// The job's pages are painted into a private temporary PDF at the printer's
// page geometry and handed to CUPS only when every page succeeded: a CUPS
// job once begun cannot be taken back, so a failure must happen before it.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <utility>
#include <vector>

#include "print_module/print_module_interface.h"

namespace nvprint {

// What the dialog chose, taken from the printer on the GUI thread.
struct SpoolSettings {
  QPageLayout layout;
  int resolution = 0;
  QByteArray destination;
  std::vector<std::pair<QByteArray, QByteArray>> options;
};

SpoolSettings SpoolSettingsOf(const QPrinter& printer);

class SpoolFile {
 public:
  SpoolFile(const SpoolSettings& settings, const QString& document_name);
  ~SpoolFile();
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  bool Start();
  bool StartPage();
  bool Draw(const NvPrintBand& band);
  // Finishes the file and queues it as one job named after the document;
  // the file is deleted either way.
  bool Submit();

 private:
  const SpoolSettings& settings_;
  QString document_name_;
  QTemporaryFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  int pages_started_ = 0;
};

}  // namespace nvprint
