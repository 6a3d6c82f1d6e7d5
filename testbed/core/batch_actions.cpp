/*
 * Builds one PDF from a folder's images or PDFs and reports the outcome as messages. For images,
 * an earlier output is removed, then a library job is begun, fed the files in name order and
 * finished; a job that fails after it was begun is aborted, so the cause is reported first and a
 * failed clean-up may add a second message. The merge instead passes all paths in one call, as a
 * list joined by bars, and does not remove an existing output, which the library answers with a
 * code of its own.
 */
#include "core/batch_actions.h"

#include <optional>
#include <vector>

#include "core/files.h"
#include "nolvane.h"

namespace vexbed::core {

namespace {

using Names = std::vector<std::string>;

struct ImageBatch {
  std::string folder;
  std::string pattern;  // "*.bmp", "*.jpg", "*.png", "*.tiff"
  std::string output;
};

std::string Number(int value) { return std::to_string(value); }
std::string Join(const std::string& folder, const std::string& name) { return folder + '/' + name; }

// Ends the job; the message only when the library keeps it.
void Abort(int32_t job, Messages& messages) {
  if (NV_AbortImagePDF(job) != NV_OK) messages.push_back({{}, "Could not remove the temporary PDF."});
}

// Adds every image in order; on the first refusal, says which and stops.
bool AddAll(int32_t job, const ImageBatch& batch, const Names& names, Messages& messages) {
  for (const std::string& name : names) {
    const int r = NV_AddImageFile(job, Join(batch.folder, name).c_str());
    if (r != NV_OK) {
      messages.push_back({{}, "Could not add " + name + ". DLL returned " + Number(r)});
      return false;
    }
  }
  return true;
}

std::string Created(const std::string& output) {
  const int n = NV_GetPageCount(output.c_str());
  // A count of zero or less does not undo the success: the file is still reported as created, only
  // without its number of pages.
  if (n > 0) return "Created " + output + " with " + Number(n) + " pages.";
  return "Created " + output + ". Page count could not be displayed.";
}

// The merge list of the folder's PDFs in name order, or none when it would
// not fit the library's buffer.
std::optional<std::string> MergeList(const std::string& folder, const Names& names) {
  std::string list;
  for (const std::string& name : names) {
    const std::string item = (list.empty() ? std::string() : std::string("|")) + Join(folder, name);
    // The item already holds its bar, and >= keeps one byte for the NUL: a list of 32767 bytes
    // still fits, one of 32768 does not.
    if (list.size() + item.size() >= kMergeListBytes) return std::nullopt;
    list += item;
  }
  return list;
}

std::string MergeFailure(int r, int failed_item, const Names& names) {
  if (r == NV_DOC_OUTPUT_EXISTS) return "Output already exists. Rename it before running again.";
  // failed_item counts from 1 and starts out as 0, so 0 names no input: 2 picks names[1], and a
  // number past the end of the list is shown as it is.
  if (failed_item <= 0) return Returned("NV_MergePDFs", r);
  if (static_cast<std::size_t>(failed_item) <= names.size()) {
    return "Could not merge " + names[static_cast<std::size_t>(failed_item) - 1] + ". DLL returned " + Number(r);
  }
  return "Input #" + Number(failed_item) + " failed. DLL returned " + Number(r);
}

Messages CombineImages(const ImageBatch& batch) {
  // An earlier result must never block the new job.
  if (IsFile(batch.output)) RemoveFileIfThere(batch.output);
  const Names names = MatchingFiles(batch.folder, batch.pattern);
  if (names.empty()) return {{{}, "No matching images in " + batch.folder}};
  int32_t job = 0;
  const int begun = NV_BeginImagePDF(batch.output.c_str(), &job);
  if (begun != NV_OK) return {{{}, "Could not start the PDF. DLL returned " + Number(begun)}};
  Messages messages;
  if (!AddAll(job, batch, names, messages)) {
    Abort(job, messages);
    return messages;
  }
  const int finished = NV_FinishImagePDF(job);
  if (finished != NV_OK) {
    messages.push_back({{}, "Could not finish the PDF. DLL returned " + Number(finished)});
    Abort(job, messages);
    return messages;
  }
  // Nothing collected is lost here: AddAll adds a message only when it fails, and that path has
  // already returned.
  return {{{}, Created(batch.output)}};
}

}  // namespace

Messages CombineBmp(const SamplePaths& p) { return CombineImages({p.bmp_folder, "*.bmp", p.bmp_combined}); }
Messages CombineJpg(const SamplePaths& p) { return CombineImages({p.jpg_folder, "*.jpg", p.jpg_combined}); }
Messages CombinePng(const SamplePaths& p) { return CombineImages({p.png_folder, "*.png", p.png_combined}); }
Messages CombineTiff(const SamplePaths& p) { return CombineImages({p.tif_folder, "*.tiff", p.tif_combined}); }

Messages MergeFolder(const SamplePaths& p) {
  const std::string caption = "Merge PDFs";
  const std::string folder = SamplePath(p.current, "Mergepdf");
  const std::string output = p.Output("Merged_From_Folder.pdf");
  const Names names = MatchingFiles(folder, "*.pdf");
  if (names.empty()) return {{caption, "No PDFs found in " + folder}};
  const std::optional<std::string> list = MergeList(folder, names);
  if (!list) return {{caption, "The PDF list is too large for the merge buffer."}};
  int32_t failed_item = 0;
  const int r = NV_MergePDFs(list->c_str(), output.c_str(), &failed_item);
  if (r == NV_OK) return {{caption, "Created " + output}};
  return {{caption, MergeFailure(r, failed_item, names)}};
}

}  // namespace vexbed::core
