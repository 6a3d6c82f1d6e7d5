// Any file handed to an image job: the adds answer one of their codes, a job
// with pages finishes into a PDF that loads or fails cleanly, a failed job
// aborts, and nothing is left beside the output.
#include <cstdint>

#include "fuzz/fuzz_work_folder.h"
#include "support/export_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzzing::WriteInput(data, size);
  fuzzing::AbortOnViolations(nvtest::ImageContractViolations(input, fuzzing::WorkFolder() + "/out"));
  return 0;
}
