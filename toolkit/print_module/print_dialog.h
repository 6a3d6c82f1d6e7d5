// The print dialog: all pages or page ranges, no selection, no current page,
// no print to file; copies and collation go to the printer.
#pragma once

#include <QPrinter>

#include "dialog_owner.h"
#include "print_module/print_module_interface.h"

namespace nvprint {

// 0: print with the printer as set up; 1: closed without printing;
// -3: the chosen printer is not usable.
int32_t RunPrintDialog(const DialogOwner& owner, QPrinter& printer, int32_t page_count,
                       NvPrintChoice& choice);

// The chosen sheet's printable area, in a grid of a tenth of a point that
// the core places each page on.
NvPrintMeasures MeasuresOf(const QPrinter& printer);
// The chosen sheet and where its printable area lies on it, in points.
NvPrintSheet SheetOf(const QPrinter& printer);

}  // namespace nvprint
