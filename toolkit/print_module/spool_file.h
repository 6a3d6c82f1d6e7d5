// The job's PDF, as the core makes it, goes into a private temporary file
// and is handed to CUPS only when it is complete: a CUPS job once begun
// cannot be taken back, so a failure must happen before it.
#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nvprint {

// What the dialog chose, taken from the printer on the GUI thread.
struct SpoolSettings {
  QByteArray destination;
  std::vector<std::pair<QByteArray, QByteArray>> options;
};

SpoolSettings SpoolSettingsOf(const QPrinter& printer);

class SpoolFile {
 public:
  SpoolFile(const SpoolSettings& settings, const QString& document_name);
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  bool Start();
  bool Write(const uint8_t* bytes, size_t size);
  // Queues the file as one PDF job named after the document, printed as it
  // is; the file is deleted either way.
  bool Submit();

 private:
  const SpoolSettings& settings_;
  QString document_name_;
  QTemporaryFile file_;
};

}  // namespace nvprint
