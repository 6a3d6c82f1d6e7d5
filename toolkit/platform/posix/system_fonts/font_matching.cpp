/*
 * Chooses an installed face for a font request. MapInstalledFont tries a fixed substitute for the
 * standard PDF font names, then lists of known faces for four East Asian charsets, then a scored
 * search by style. Every step looks faces up in the by_name index of the caller's list and returns
 * a pointer from it, or null when nothing fits.
 */
#include "platform/posix/system_fonts/font_matching.h"

#include <algorithm>
#include <array>
#include <span>

namespace nv::fonts {
namespace {

// Pitch is bit 0 and the family starts at bit 4, so roman is 16 and script is 64.
constexpr int kFamilyFixedPitch = 1 << 0, kFamilyRoman = 1 << 4, kFamilyScript = 4 << 4;

struct Substitute {
  const char* standard_name;
  const char* installed_name;
};
constexpr Substitute kStandardSubstitutes[] = {
    {"Courier", "Courier New"},
    {"Courier-Bold", "Courier New Bold"},
    {"Courier-BoldOblique", "Courier New Bold Italic"},
    {"Courier-Oblique", "Courier New Italic"},
    {"Helvetica", "Arial"},
    {"Helvetica-Bold", "Arial Bold"},
    {"Helvetica-BoldOblique", "Arial Bold Italic"},
    {"Helvetica-Oblique", "Arial Italic"},
    {"Times-Roman", "Times New Roman"},
    {"Times-Bold", "Times New Roman Bold"},
    {"Times-BoldItalic", "Times New Roman Bold Italic"},
    {"Times-Italic", "Times New Roman Italic"},
};

// The values index the rows of kJapaneseFaces, so both must keep the same order.
enum JapaneseFamily { kPGothic, kGothic, kPMincho, kMincho };
// Each row is in order of preference: FirstInstalled takes the first name that is present.
constexpr std::array<std::array<const char*, 4>, 4> kJapaneseFaces = {{
    {"TakaoPGothic", "VL PGothic", "IPAPGothic", "VL Gothic"},
    {"TakaoGothic", "VL Gothic", "IPAGothic", "Kochi Gothic"},
    {"TakaoPMincho", "IPAPMincho", "VL Gothic", "Kochi Mincho"},
    {"TakaoMincho", "IPAMincho", "VL Gothic", "Kochi Mincho"},
}};
constexpr const char* kSimplifiedChineseFaces[] = {"AR PL UMing CN Light", "WenQuanYi Micro Hei",
                                                   "AR PL UKai CN"};
constexpr const char* kTraditionalChineseFaces[] = {"AR PL UMing TW Light", "WenQuanYi Micro Hei",
                                                    "AR PL UKai TW"};
constexpr const char* kKoreanFaces[] = {"UnDotum"};

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The family names also in Shift-JIS: Gothic, PGothic, Mincho, PMincho.
JapaneseFamily JapanesePreference(const FontRequest& request) {
  const std::string& face = request.face;
  // "Gothic" is also part of "PGothic", so the outer test finds the family and the inner one the
  // variant: "MS PGothic" gives kPGothic, "MS Gothic" gives kGothic.
  if (Holds(face, "Gothic") || Holds(face, "\x83\x53\x83\x56\x83\x62\x83\x4e")) {
    return Holds(face, "PGothic") || Holds(face, "\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e")
               ? kPGothic
               : kGothic;
  }
  if (Holds(face, "Mincho") || Holds(face, "\x96\xbe\x92\xa9")) {
    return Holds(face, "PMincho") || Holds(face, "\x82\x6f\x96\xbe\x92\xa9") ? kPMincho : kMincho;
  }
  // Without a hint in the name the style decides: weight 700 without the roman bit gives kPGothic,
  // while weight 400 gives kPMincho.
  if (!(request.pitch_family & kFamilyRoman) && request.weight > 400) return kPGothic;
  return kPMincho;
}

const InstalledFace* FirstInstalled(const FontList& list, std::span<const char* const> names) {
  for (const char* name : names) {
    if (const InstalledFace* face = InstalledFaceNamed(list, name)) return face;
  }
  return nullptr;
}

// The family as a whole word at the start of its first occurrence: "Univers"
// is in "Univers Bold" but not in "Universal".
bool FamilyNameMatches(const std::string& family, const std::string& installed) {
  const size_t at = installed.find(family);
  if (at == std::string::npos) return false;
  const size_t next = at + family.size();
  // Only a lower-case letter continues the word, so "Univers" also matches "UniversBold" and a
  // name that ends right there. An empty family is found at 0 and matches names that do not start
  // with such a letter.
  return next >= installed.size() || !(installed[next] >= 'a' && installed[next] <= 'z');
}

bool Supports(const InstalledFace& face, int charset) {
  return std::find(face.charsets.begin(), face.charsets.end(), charset) != face.charsets.end();
}

// A request for kDefault accepts any face; other charsets must be listed for the face.
bool Eligible(const InstalledFace& face, int charset) {
  return charset == kDefault || Supports(face, charset);
}

// Adds points for each trait on which request and face agree, and a trait absent from both counts
// as agreement. A plain face for a plain request thus gets 16 + 16 + 16 + 8 + 8 = 64, and the name
// bonus makes it 68.
int Similarity(const FontRequest& request, const InstalledFace& face, bool exact_name_bonus) {
  const auto has = [&](uint32_t style) { return (face.styles & style) != 0; };
  const int family = request.pitch_family;
  int value = 0;
  if (has(kStyleForceBold) == (request.weight > 400)) value += 16;
  if (has(kStyleItalic) == request.italic) value += 16;
  if (has(kStyleSerif) == ((family & kFamilyRoman) != 0)) value += 16;
  if (has(kStyleScript) == ((family & kFamilyScript) != 0)) value += 8;
  if (has(kStyleFixedPitch) == ((family & kFamilyFixedPitch) != 0)) value += 8;
  if (exact_name_bonus) value += 4;
  return value;
}

// The sum of all the points in Similarity; it must change with them, or the early return in
// BestStyleMatch goes wrong.
constexpr int kBestSimilarity = 68;

// A face of exactly the requested name sets the score to beat; then the
// best-scoring face, whose name must hold the family when names count.
const InstalledFace* BestStyleMatch(const FontList& list, const FontRequest& request,
                                    bool match_name) {
  const InstalledFace* best = nullptr;
  int best_value = 0;
  if (match_name) {
    const InstalledFace* exact = InstalledFaceNamed(list, request.face);
    if (exact != nullptr && Eligible(*exact, request.charset)) {
      best = exact, best_value = Similarity(request, *exact, true);
      // No other face can score higher, so the search is skipped.
      if (best_value == kBestSimilarity) return best;
    }
  }
  for (const auto& [name, face] : list.by_name) {
    if (!Eligible(*face, request.charset)) continue;
    // Equal length is enough for the bonus: FamilyNameMatches below also requires the installed
    // name to contain the requested one, and with the same length the two are then identical.
    const int value =
        Similarity(request, *face, match_name && request.face.size() == name.size());
    // Only a strictly higher score replaces the best, so on a tie the earlier face stays, and a
    // face that scores 0 is never chosen.
    if (value <= best_value || (match_name && !FamilyNameMatches(request.face, name))) continue;
    best = face, best_value = value;
  }
  if (best != nullptr) return best;
  // Last resort for a fixed-pitch kAnsi request; the result is still null when Courier New is not
  // installed.
  if (request.charset == kAnsi && (request.pitch_family & kFamilyFixedPitch)) {
    return InstalledFaceNamed(list, "Courier New");
  }
  return nullptr;
}

}  // namespace

Charset MostSpecificCharset(const InstalledFace& face) {
  static constexpr Charset kBySpecificity[] = {
      kSymbol,   kShiftJis, kChineseSimplified, kChineseTraditional, kHangul, kJohab,
      kCyrillic, kGreek,    kTurkish,           kHebrew,             kArabic, kBaltic,
      kVietnamese, kThai,   kEasternEuropean,   kOem,                kAnsi};
  for (const Charset charset : kBySpecificity) {
    // The order decides: a face with both kAnsi and kShiftJis reports kShiftJis, as kAnsi comes
    // last.
    if (Supports(face, charset)) return charset;
  }
  return kAnsi;
}

const InstalledFace* InstalledFaceNamed(const FontList& list, const std::string& name) {
  const auto found = list.by_name.find(name);
  return found == list.by_name.end() ? nullptr : found->second;
}

const InstalledFace* MapInstalledFont(const FontList& list, const FontRequest& request) {
  for (const Substitute& substitute : kStandardSubstitutes) {
    if (request.face == substitute.standard_name) {
      // When the substitute is not installed, the request goes on to the steps below under its
      // original name.
      if (const InstalledFace* face = InstalledFaceNamed(list, substitute.installed_name)) {
        return face;
      }
    }
  }
  const InstalledFace* listed = nullptr;
  switch (request.charset) {
    case kShiftJis: listed = FirstInstalled(list, kJapaneseFaces[JapanesePreference(request)]); break;
    case kChineseSimplified: listed = FirstInstalled(list, kSimplifiedChineseFaces); break;
    case kChineseTraditional: listed = FirstInstalled(list, kTraditionalChineseFaces); break;
    case kHangul: listed = FirstInstalled(list, kKoreanFaces); break;
    default: return BestStyleMatch(list, request, true);
  }
  // This search ignores the requested name but still demands the charset: without UnDotum, a
  // kHangul request gets the closest style among the faces that support kHangul.
  return listed != nullptr ? listed : BestStyleMatch(list, request, false);
}

}  // namespace nv::fonts
