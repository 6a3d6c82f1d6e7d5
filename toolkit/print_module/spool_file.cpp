#include "spool_file.h"

#include <cups/cups.h>

#include <QDir>
#include <QPrintEngine>
#include <QStringList>

namespace nvprint {
namespace {

// Qt keeps the CUPS options of its dialog (name, value, name, value...)
// under this print engine key.
const auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const char* SidesOf(QPrinter::DuplexMode duplex) {
  switch (duplex) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    // DuplexAuto ends here, and SpoolSettingsOf then adds no "sides" of its own.
    default: return nullptr;
  }
}

// A destination "queue/instance" is queued on its queue.
QByteArray QueueOf(const QString& printer_name) {
  // "office/draft" gives "office"; a name without a slash comes back whole.
  return printer_name.section(QLatin1Char('/'), 0, 0).toUtf8();
}

class CupsOptions {
 public:
  explicit CupsOptions(const SpoolSettings& settings) {
    // cupsAddOption replaces the value of a name it already holds, so the later of two equal names
    // wins.
    for (const auto& [name, value] : settings.options)
      count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
  }
  ~CupsOptions() { cupsFreeOptions(count_, options_); }
  CupsOptions(const CupsOptions&) = delete;
  CupsOptions& operator=(const CupsOptions&) = delete;

  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

}  // namespace

SpoolSettings SpoolSettingsOf(const QPrinter& printer) {
  SpoolSettings settings{QueueOf(printer.printerName()), {}};
  const QStringList dialog_options =
      printer.printEngine()->property(kCupsOptionsKey).toStringList();
  for (qsizetype i = 0; i + 1 < dialog_options.size(); i += 2)
    settings.options.emplace_back(dialog_options[i].toUtf8(), dialog_options[i + 1].toUtf8());
  settings.options.emplace_back("copies", QByteArray::number(printer.copyCount()));
  settings.options.emplace_back("collate", printer.collateCopies() ? "true" : "false");
  if (const char* sides = SidesOf(printer.duplex())) settings.options.emplace_back("sides", sides);
  // A PDF whose pages are already the sheet's size with the page placed on
  // them: printed as it is.
  settings.options.emplace_back("document-format", "application/pdf");
  settings.options.emplace_back("print-scaling", "none");
  return settings;
}

SpoolFile::SpoolFile(const SpoolSettings& settings, const QString& document_name)
    : settings_(settings),
      document_name_(document_name),
      file_(QDir::tempPath() + QStringLiteral("/Nolvane-print-XXXXXX.pdf")) {}

bool SpoolFile::Start() {
  // QTemporaryFile makes the file new and readable by its owner only.
  return file_.open();
}

bool SpoolFile::Write(const uint8_t* bytes, size_t size) {
  return file_.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size)) ==
         static_cast<qint64>(size);
}

bool SpoolFile::Submit() {
  if (!file_.flush()) return false;
  const CupsOptions options(settings_);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, settings_.destination.constData(),
                                 file_.fileName().toUtf8().constData(),
                                 document_name_.toUtf8().constData(), options.count(),
                                 options.options());
  return job > 0;
}

}  // namespace nvprint
