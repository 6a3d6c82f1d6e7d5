/*
 * Converts UTF-16 text to the code set of the environment's locale, going through UTF-8 and iconv.
 * The constructor looks up the code set and opens one converter, which each Encode() call reuses
 * and finally returns to its initial state. That state belongs to the object, so two threads must
 * not encode with the same one at once.
 */
#include "platform/ansi_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <stdexcept>

#include "platform/handle_owners.h"
#include "base/unicode.h"

namespace nv {
namespace {

constexpr char kDefaultCharacter = '?';
constexpr const char* kAsciiCodeSet = "ANSI_X3.4-1968";  // the C locale's name for it
constexpr size_t kIconvFailed = static_cast<size_t>(-1);

// Length of the sequence a lead byte starts, for text known to be UTF-8.
size_t Utf8SequenceLength(unsigned char lead) {
  // Expects a lead byte, not a continuation byte: 0xE2, which starts the euro sign, gives 3.
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

class ScopedLocale {
 public:
  ScopedLocale() : locale_(newlocale(LC_CTYPE_MASK, "", locale_t{})) {}
  ~ScopedLocale() {
    if (locale_ != locale_t{}) freelocale(locale_);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

}  // namespace

std::string EnvironmentCodeSet() {
  const ScopedLocale locale;
  // newlocale() fails when the locale asked for is not installed; the C locale's ASCII set stands
  // in.
  if (locale.get() == locale_t{}) return kAsciiCodeSet;
  // The returned string is built before the locale is freed, after which the pointer may no longer
  // be valid.
  return nl_langinfo_l(CODESET, locale.get());
}

struct EnvironmentTextEncoder::Converter {
  ScopedIconv handle;
};

EnvironmentTextEncoder::EnvironmentTextEncoder() {
  const iconv_t opened = iconv_open(EnvironmentCodeSet().c_str(), "UTF-8");
  if (opened == reinterpret_cast<iconv_t>(kIconvFailed)) {
    throw std::runtime_error("no converter from UTF-8 to the environment's code set");
  }
  converter_.reset(new Converter{ScopedIconv(opened)});
}

EnvironmentTextEncoder::~EnvironmentTextEncoder() = default;

std::string EnvironmentTextEncoder::Encode(std::u16string_view text) {
  std::string utf8 = Utf16ToUtf8Lenient(text);
  std::string out;
  char* in = utf8.data();
  size_t in_left = utf8.size();
  char chunk[256];
  while (in_left > 0) {
    char* out_at = chunk;
    size_t out_left = sizeof chunk;
    const size_t answer = iconv(converter_->handle.get(), &in, &in_left, &out_at, &out_left);
    out.append(chunk, static_cast<size_t>(out_at - chunk));
    // E2BIG only means that chunk is full: its bytes are already appended, and iconv has moved in
    // and in_left on, so the loop resumes there.
    if (answer != kIconvFailed || errno == E2BIG) continue;
    if (errno != EILSEQ) throw std::runtime_error("title conversion failed");
    out += kDefaultCharacter;
    // iconv leaves in at the character it could not convert. The whole sequence is skipped, so a
    // euro sign, three bytes, becomes one "?".
    const size_t skipped = Utf8SequenceLength(static_cast<unsigned char>(*in));
    in += skipped;
    in_left -= skipped;
  }
  // Returns a stateful code set (ISO-2022 and the like) to its initial state.
  char* out_at = chunk;
  size_t out_left = sizeof chunk;
  if (iconv(converter_->handle.get(), nullptr, nullptr, &out_at, &out_left) == kIconvFailed) {
    throw std::runtime_error("title conversion failed");
  }
  out.append(chunk, static_cast<size_t>(out_at - chunk));
  return out;
}

}  // namespace nv
