#include "frame/update_file_writer.h"

#include <algorithm>
#include <optional>

#include "frame/cross_reference.h"

namespace nv {
namespace {

// PDF readers look for the last startxref within the file's last kilobyte.
constexpr size_t kCopyTail = 1024;
// Longer than any object header "number generation obj" worth reading.
constexpr size_t kHeaderReach = 48;
constexpr std::string_view kObjectKeyword = "obj";
constexpr std::string_view kStartXref = "startxref";

int WriteBlockToUpdate(FPDF_FILEWRITE* sink, const void* data, unsigned long size) {
  auto* writer = static_cast<UpdateFileWriter*>(sink);
  if (writer->failed) return 0;
  writer->Take(std::string_view(static_cast<const char*>(data), size));
  return writer->failed ? 0 : 1;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits that end just before `end`, and where they begin.
std::string_view DigitsBefore(std::string_view text, size_t end, size_t& begin) {
  begin = end;
  while (begin > 0 && IsDigit(text[begin - 1])) --begin;
  return text.substr(begin, end - begin);
}

size_t SkipWhiteSpaceBack(std::string_view text, size_t end) {
  while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
  return end;
}

// Notes the number of an object header "N G obj" whose generation G is not
// 0, for the "obj" keyword at `at`. Stream data may hold such bytes by
// chance; that costs an update, never a wrong one.
void NoteHeader(std::string_view text, size_t at, std::set<uint64_t>& other_generations) {
  const size_t generation_end = SkipWhiteSpaceBack(text, at);
  if (generation_end == at) return;
  size_t generation_begin = 0, number_begin = 0;
  const std::string_view generation = DigitsBefore(text, generation_end, generation_begin);
  const size_t number_end = SkipWhiteSpaceBack(text, generation_begin);
  if (generation.empty() || number_end == generation_begin) return;
  const std::string_view number_text = DigitsBefore(text, number_end, number_begin);
  uint64_t number = 0, generation_value = 0;
  if (ReadDecimal(generation, generation_value) && generation_value != 0 &&
      ReadDecimal(number_text, number)) {
    other_generations.insert(number);
  }
}

// The offset after the last "startxref" of the text; nothing without one.
std::optional<uint64_t> LastStartXref(std::string_view text) {
  const size_t keyword = text.rfind(kStartXref);
  if (keyword == std::string_view::npos) return std::nullopt;
  size_t at = keyword + kStartXref.size();
  while (at < text.size() && IsWhiteSpace(text[at])) ++at;
  size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  uint64_t offset = 0;
  if (!ReadDecimal(text.substr(at, end - at), offset)) return std::nullopt;
  return offset;
}

}  // namespace

UpdateFileWriter::UpdateFileWriter(FILE* out, uint64_t source_size)
    : FPDF_FILEWRITE{1, WriteBlockToUpdate}, stream(out), copy_left_(source_size) {
  seam_.offset = source_size;
}

void UpdateFileWriter::Take(std::string_view bytes) {
  const size_t copied = static_cast<size_t>(std::min<uint64_t>(copy_left_, bytes.size()));
  if (copied > 0) TakeCopy(bytes.substr(0, copied));
  section_.append(bytes.substr(copied));
}

void UpdateFileWriter::TakeCopy(std::string_view bytes) {
  WriteOut(bytes);
  copy_left_ -= bytes.size();
  // A header already read in the tail is not read again.
  const size_t tail_reach = std::min(copy_tail_.size(), kHeaderReach);
  std::string text = copy_tail_.substr(copy_tail_.size() - tail_reach);
  text.append(bytes);
  const size_t first_new = tail_reach >= kObjectKeyword.size() ? tail_reach - kObjectKeyword.size() + 1 : 0;
  for (size_t at = text.find(kObjectKeyword, first_new); at != std::string::npos;
       at = text.find(kObjectKeyword, at + 1)) {
    NoteHeader(text, at, seam_.other_generations);
  }
  copy_tail_.append(bytes.substr(bytes.size() - std::min(bytes.size(), kCopyTail)));
  if (copy_tail_.size() > kCopyTail) copy_tail_.erase(0, copy_tail_.size() - kCopyTail);
}

UpdateFileWriter::Outcome UpdateFileWriter::Finish() {
  if (failed) return Outcome::kFailed;
  const auto previous = LastStartXref(copy_tail_);
  if (copy_left_ != 0 || copy_tail_.empty() || !previous) return Outcome::kNotMendable;
  seam_.previous_table = *previous;
  seam_.needs_line_end = copy_tail_.back() != '\n' && copy_tail_.back() != '\r';
  const auto mended = MendedUpdateSection(section_, seam_);
  if (!mended) return Outcome::kNotMendable;
  WriteOut(*mended);
  section_.clear();
  return failed ? Outcome::kFailed : Outcome::kWritten;
}

void UpdateFileWriter::WriteOut(std::string_view bytes) {
  if (failed || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) failed = true;
}

}  // namespace nv
