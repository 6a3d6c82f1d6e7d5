/*
 * Turns the files of a folder into one PDF through the library and returns the outcome as messages
 * for the caller to show. Combining images is a job in steps, begin, add and finish, and a failure
 * after the begin leads to an abort. Merging PDFs is a single call that takes all the paths in one
 * text. Both pass the names on in the order MatchingFiles returns them.
 */
#include "shell/batch_actions.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "nolvane.h"
#include "shell/retrieve_actions.h"

namespace vexbed {

namespace {

QString Number(int value) { return QString::number(value); }
QString Join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// Ends the job; the message only when the library keeps it.
void Abort(int32_t job, Messages& messages) {
  // This message is added behind the failure that led to the abort, so the user reads the cause
  // first.
  if (NV_AbortImagePDF(job) != NV_OK) messages.push_back({{}, QStringLiteral("Could not remove the temporary PDF.")});
}

// Adds every image in order; on the first refusal, says which and stops.
bool AddAll(int32_t job, const ImageBatch& batch, const QStringList& names, Messages& messages) {
  for (const QString& name : names) {
    // The bytes PathBytes returns live until the end of this statement, long enough for the call;
    // the pointer must not be kept beyond it.
    const int r = NV_AddImageFile(job, PathBytes(Join(batch.folder, name)).constData());
    if (r != NV_OK) {
      messages.push_back({{}, QStringLiteral("Could not add ") + name +
                                  QStringLiteral(". DLL returned ") + Number(r)});
      return false;
    }
  }
  return true;
}

// Asks the library for the page count of the written file. A result of zero or below changes only
// the wording, and the PDF is still reported as created.
QString Created(const QString& output) {
  const int n = NV_GetPageCount(PathBytes(output).constData());
  if (n > 0) return QStringLiteral("Created ") + output + QStringLiteral(" with ") + Number(n) + QStringLiteral(" pages.");
  return QStringLiteral("Created ") + output + QStringLiteral(". Page count could not be displayed.");
}

// The merge list of the folder's PDFs in name order, or empty when it would
// not fit the library's buffer.
std::optional<QByteArray> MergeList(const QString& folder, const QStringList& names) {
  QByteArray list;
  for (const QString& name : names) {
    const QByteArray item = (list.isEmpty() ? QByteArray() : QByteArray("|")) + PathBytes(Join(folder, name));
    // The separator counts as part of the item, and >= leaves one byte for the NUL. A list of
    // 32760 bytes takes another 7, making 32767, but not another 8.
    if (list.size() + item.size() >= kMergeListBytes) return std::nullopt;
    list += item;
  }
  return list;
}

// `failed_item` counts from 1. With three names, 2 means names[1], 4 is beyond the list and is
// given as a bare number, and 0 or less points to no input, so the message names the call instead.
// An existing output is handled first because it has its own advice and concerns no input.
QString MergeFailure(int r, int failed_item, const QStringList& names) {
  if (r == NV_DOC_OUTPUT_EXISTS) return QStringLiteral("Output already exists. Rename it before running again.");
  if (failed_item <= 0) return Returned("NV_MergePDFs", r);
  if (failed_item <= names.size()) {
    return QStringLiteral("Could not merge ") + names[failed_item - 1] + QStringLiteral(". DLL returned ") + Number(r);
  }
  return QStringLiteral("Input #") + Number(failed_item) + QStringLiteral(" failed. DLL returned ") + Number(r);
}

ImageBatch Batch(const QString& folder, const char* pattern, const QString& output) {
  return {folder, QLatin1String(pattern), output};
}

}  // namespace

ImageBatch BmpBatch(const SamplePaths& p) { return Batch(p.bmp_folder, "*.bmp", p.bmp_combined); }
ImageBatch JpgBatch(const SamplePaths& p) { return Batch(p.jpg_folder, "*.jpg", p.jpg_combined); }
ImageBatch PngBatch(const SamplePaths& p) { return Batch(p.png_folder, "*.png", p.png_combined); }
ImageBatch TiffBatch(const SamplePaths& p) { return Batch(p.tif_folder, "*.tiff", p.tif_combined); }

Messages CombineImages(const ImageBatch& batch) {
  // An earlier result must never block the new job.
  if (QFileInfo(batch.output).isFile()) QFile::remove(batch.output);
  const QStringList names = MatchingFiles(batch.folder, batch.pattern);
  // Decided before a job is begun, so there is nothing to abort. An earlier output has been
  // removed by then, even when no image matches.
  if (names.isEmpty()) return {{{}, QStringLiteral("No matching images in ") + batch.folder}};
  int32_t job = 0;
  const int begun = NV_BeginImagePDF(PathBytes(batch.output).constData(), &job);
  // The handle is used only after NV_OK, so a failed begin returns without an abort.
  if (begun != NV_OK) return {{{}, QStringLiteral("Could not start the PDF. DLL returned ") + Number(begun)}};
  Messages messages;
  if (!AddAll(job, batch, names, messages)) {
    // AddAll has already recorded which image was refused; the abort may add a second message, so
    // the caller gets one or two.
    Abort(job, messages);
    return messages;
  }
  const int finished = NV_FinishImagePDF(job);
  if (finished != NV_OK) {
    messages.push_back({{}, QStringLiteral("Could not finish the PDF. DLL returned ") + Number(finished)});
    // A job that could not be finished is ended the same way as one whose image was refused.
    Abort(job, messages);
    return messages;
  }
  return {{{}, Created(batch.output)}};
}

// Unlike CombineImages, this leaves an existing output alone: the library answers
// NV_DOC_OUTPUT_EXISTS, and the user is told to rename the file.
Messages MergeFolder(const SamplePaths& p) {
  const QString caption = QStringLiteral("Merge PDFs");
  const QString folder = SamplePath(p.current, QStringLiteral("Mergepdf"));
  const QString output = p.Output(QStringLiteral("Merged_From_Folder.pdf"));
  const QStringList names = MatchingFiles(folder, QStringLiteral("*.pdf"));
  if (names.isEmpty()) return {{caption, QStringLiteral("No PDFs found in ") + folder}};
  const std::optional<QByteArray> list = MergeList(folder, names);
  if (!list) return {{caption, QStringLiteral("The PDF list is too large for the merge buffer.")}};
  // Starting at 0 means that a failure for which the library sets no item is reported as one of
  // the whole call.
  int32_t failed_item = 0;
  const int r = NV_MergePDFs(list->constData(), PathBytes(output).constData(), &failed_item);
  if (r == NV_OK) return {{caption, QStringLiteral("Created ") + output}};
  return {{caption, MergeFailure(r, failed_item, names)}};
}

}  // namespace vexbed
