/*
 * Each action makes its library calls with paths from SamplePaths and turns the result codes into
 * Messages, whose entries have a first part that is often empty and then the text. Paths go
 * through PathBytes, and where that result is a temporary it lives until the call ends, so the
 * pointer passed stays valid. Codes the code knows get words; others are shown as numbers. Nothing
 * is kept between calls.
 */
#include "shell/retrieve_actions.h"

#include <array>
#include <vector>

#include "nolvane.h"

namespace vexbed {

namespace {

QString Number(int value) { return QString::number(value); }

// One line of the metadata popup: the value as read, or why there is none.
QString MetadataValue(const QByteArray& path, const char* field) {
  // The buffer starts as zeros and its size goes along with the call, so a shorter value read back
  // below ends at a zero byte.
  std::vector<char> value(kMetadataValueBytes, '\0');
  const int r = NV_GetPDFMetadata(path.constData(), field, value.data(), kMetadataValueBytes);
  if (r == NV_META_NO_VALUE) return QStringLiteral("(not set)");
  if (r != NV_META_COPIED) return QStringLiteral("(DLL returned ") + Number(r) + QLatin1Char(')');
  QByteArray trimmed(value.data());
  while (trimmed.endsWith(' ')) trimmed.chop(1);
  // The limit counts UTF-8 bytes after the trailing spaces are gone, not characters: 220 bytes are
  // shown, 221 give the note.
  if (trimmed.size() > kMetadataShownBytes) return QStringLiteral("(value too long for this popup)");
  return QString::fromUtf8(trimmed);
}

}  // namespace

QString Returned(const char* export_name, int result) {
  return QLatin1String(export_name) + QStringLiteral(" returned ") + Number(result);
}

Messages TestConnection() {
  return {{{}, QStringLiteral("DLL returned: ") + Number(NV_TestConnection())}};
}

Messages RetrievePageCount(const SamplePaths& p) {
  const int n = NV_GetPageCount(PathBytes(p.good_pdf).constData());
  return {{QStringLiteral("PDFium Page Count Test"),
           QStringLiteral("Good.Pdf contains ") + Number(n) + QStringLiteral(" pages.")}};
}

Messages CheckBadPdf(const SamplePaths& p) {
  const int r = NV_CheckPDF(PathBytes(p.bad_pdf).constData());
  return {{{}, Returned("NV_CheckPDF", r)},
          {{}, r == NV_CHECK_USABLE ? QStringLiteral("Good PDF") : QStringLiteral("Bad PDF")}};
}

Messages RetrieveMetadata(const SamplePaths& p) {
  static constexpr std::array kFields = {"Title",   "Author",   "Subject",      "Keywords",
                                         "Creator", "Producer", "CreationDate", "ModDate"};
  const QByteArray path = PathBytes(p.good_pdf);
  QStringList lines;
  for (const char* field : kFields) {
    lines << QLatin1String(field) + QStringLiteral(" = ") + MetadataValue(path, field);
  }
  // One message holds all the fields, as in "Title = X|Author = Y".
  return {{QStringLiteral("PDF Metadata"), lines.join(QLatin1Char('|'))}};
}

Messages SearchSinglePage(const SamplePaths& p) {
  const int r = NV_SearchPDFPage(PathBytes(p.textsearch_pdf).constData(), 1, "contain");
  return {{{}, Returned("NV_SearchPDFPage", r)}};
}

Messages SearchWholePdf(const SamplePaths& p) {
  int32_t count = 0;
  const int r = NV_FindPDFText(PathBytes(p.textsearch_pdf).constData(), 1, "orbit", &count);
  QString text;
  // A positive result is the page number, and count is read only then: 3 with a count of 1 gives
  // "Page 3 has 1 match(es).".
  if (r > 0) {
    text = QStringLiteral("Page ") + Number(r) + QStringLiteral(" has ") + Number(count) +
           QStringLiteral(" match(es).");
  } else if (r == NV_FIND_NO_PAGE) {
    text = QStringLiteral("No matches found.");
  } else {
    text = Returned("NV_FindPDFText", r);
  }
  return {{QStringLiteral("Find PDF Text"), text}};
}

}  // namespace vexbed
