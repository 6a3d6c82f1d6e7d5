// Mutated PDFs through the reading exports and through extract, rotate,
// split, merge and JPEG export: every call answers one of its documented
// codes, no temporary entry is left beside the outputs, and the engine lock
// is free afterwards.
#include <cstdint>

#include "fuzz/fuzz_work_folder.h"
#include "support/export_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzzing::WriteInput(data, size);
  fuzzing::AbortOnViolations(nvtest::PdfContractViolations(input, fuzzing::WorkFolder() + "/out"));
  return 0;
}
