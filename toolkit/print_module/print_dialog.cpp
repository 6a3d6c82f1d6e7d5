#include "print_dialog.h"

#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QRadioButton>
#include <algorithm>
#include <optional>

#include "page_range_text.h"

namespace nvprint {
namespace {

// Qt's own check of its "Pages" field refuses every entry, and what it
// would pass on is merged and sorted. This dialog reads the field itself,
// in the user's order with repeats, and lets Qt set up the printer for all
// pages, so that no page selection of the spooler applies on top.
class RangesDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;

  // The text of the "Pages" field when the user chose it.
  const std::optional<QString>& PagesText() const { return pages_text_; }

  void accept() override {
    auto* pages = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* field = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    auto* all = findChild<QRadioButton*>(QStringLiteral("printAll"));
    const bool own_pages = pages && field && all && pages->isChecked();
    if (own_pages) {
      pages_text_ = field->text();
      all->setChecked(true);
    }
    QPrintDialog::accept();
    // Refused for another reason: the dialog stays as the user left it.
    if (own_pages && isVisible()) {
      pages->setChecked(true);
      pages_text_.reset();
    }
  }

 private:
  std::optional<QString> pages_text_;
};

// The from-to fields give one range.
void StoreRanges(const QPageRanges& chosen, NvPrintChoice& choice) {
  const QList<QPageRanges::Range> ranges = chosen.toRangeList();
  choice.range_count = static_cast<int32_t>(ranges.size());
  const auto stored = std::min<qsizetype>(ranges.size(), NV_PRINT_MAX_RANGES);
  for (qsizetype i = 0; i < stored; ++i)
    choice.ranges[i] = {static_cast<uint32_t>(std::max(0, ranges[i].from)),
                        static_cast<uint32_t>(std::max(0, ranges[i].to))};
}

void StoreChoice(const RangesDialog& dialog, const QPrinter& printer, NvPrintChoice& choice) {
  if (dialog.PagesText()) {
    ReadPageRanges(dialog.PagesText()->toStdString(), choice);
    return;
  }
  choice.all_pages = printer.printRange() != QPrinter::PageRange;
  if (!choice.all_pages) StoreRanges(printer.pageRanges(), choice);
}

// Qt starts every page with a border of its own; the page may use all that
// the printer can print on.
void UseWholePrintableArea(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setMargins(layout.minimumMargins());
  printer.setPageLayout(layout);
}

}  // namespace

int32_t RunPrintDialog(const DialogOwner& owner, QPrinter& printer, int32_t page_count,
                       NvPrintChoice& choice) {
  printer.setPrintRange(QPrinter::AllPages);
  RangesDialog dialog(&printer, owner.Widget());
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, page_count);
  if (owner.Foreign() != nullptr) {
    dialog.winId();
    dialog.windowHandle()->setTransientParent(owner.Foreign());
  }
  if (dialog.exec() != QDialog::Accepted) return NV_PRINT_CANCELLED;
  if (!printer.isValid()) return NV_PRINT_DIALOG_FAILED;
  StoreChoice(dialog, printer, choice);
  UseWholePrintableArea(printer);
  return NV_PRINT_DONE;
}

NvPrintMeasures MeasuresOf(const QPrinter& printer) {
  constexpr int kPlacementGrid = 720;  // dots per inch
  const QRect printable = printer.pageLayout().paintRectPixels(kPlacementGrid);
  return {printable.width(), printable.height(), kPlacementGrid, kPlacementGrid};
}

NvPrintSheet SheetOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF sheet = layout.fullRect(QPageLayout::Point);
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  return {sheet.width(), sheet.height(), printable.left(), printable.top()};
}

}  // namespace nvprint
