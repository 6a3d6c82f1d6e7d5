/*
 * Shows Qt's print dialog and turns the answer into plain numbers. RunPrintDialog leaves the
 * user's settings in the printer it is given and the page choice in NvPrintChoice. MeasuresOf
 * reads such a printer, so it must come after an accepted dialog to reflect the chosen paper and
 * resolution.
 */
#include "print_dialog.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <algorithm>

namespace nvprint {
namespace {

constexpr int32_t kPrint = 0;
constexpr int32_t kClosed = 1;
constexpr int32_t kFailed = -3;

// Qt merges and sorts what the user typed, so these ranges come ascending.
void StoreRanges(const QPageRanges& chosen, NvPrintChoice& choice) {
  const QList<QPageRanges::Range> ranges = chosen.toRangeList();
  // The full count is kept even when fewer entries are stored, so ChosenRanges can refuse an
  // excess instead of part of the choice being printed.
  choice.range_count = static_cast<int32_t>(ranges.size());
  const auto stored = std::min<qsizetype>(ranges.size(), NV_PRINT_MAX_RANGES);
  for (qsizetype i = 0; i < stored; ++i)
    choice.ranges[i] = {static_cast<uint32_t>(std::max(0, ranges[i].from)),
                        static_cast<uint32_t>(std::max(0, ranges[i].to))};
}

}  // namespace

int32_t RunPrintDialog(const DialogOwner& owner, QPrinter& printer, int32_t page_count,
                       NvPrintChoice& choice) {
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, owner.Widget());
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, page_count);
  if (owner.Foreign() != nullptr) {
    // Forces the native window into being; until then windowHandle() may be null.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(owner.Foreign());
  }
  if (dialog.exec() != QDialog::Accepted) return kClosed;
  if (!printer.isValid()) return kFailed;
  choice.all_pages = printer.printRange() != QPrinter::PageRange;
  if (!choice.all_pages) StoreRanges(printer.pageRanges(), choice);
  return kPrint;
}

NvPrintMeasures MeasuresOf(const QPrinter& printer) {
  const int resolution = printer.resolution();
  const QRect printable = printer.pageLayout().paintRectPixels(resolution);
  return {printable.width(), printable.height(), resolution, resolution};
}

}  // namespace nvprint
