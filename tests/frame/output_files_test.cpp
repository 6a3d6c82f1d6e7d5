// The temporary-sibling scheme on its own: names, creation, the write sink,
// save-verify-commit, the no-replace rename and its fallback, and folders.
#include "frame/output_files.h"

#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "frame/cross_reference.h"
#include "frame/engine_session.h"
#include "frame/guid.h"
#include "frame/test_hooks.h"
#include "nolvane.h"
#include "support/disk_faults.h"
#include "support/linux_only.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "support/watched_folder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;
using nvtest::ReadFile;
using nvtest::WatchedFolder;
using nvtest::WriteFile;

// The 4 that opens the third group and the 8, 9, A or B that opens the fourth are the version and
// variant marks of a random GUID. Letters must be upper case.
const std::regex kGuidForm(
    "\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");

TEST(OutputFiles, GuidsHaveTheRegistryFormAndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const auto guid = NewGuidText();
    ASSERT_TRUE(guid);
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(guid->size(), 38u);
    EXPECT_TRUE(std::regex_match(*guid, kGuidForm)) << *guid;
    seen.insert(*guid);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(OutputFiles, TemporaryNameSitsInTheGivenFolder) {
  const auto name = TemporarySiblingName("/some/folder/");
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->starts_with("/some/folder/Nolvane-{"));
  EXPECT_TRUE(name->ends_with("}.tmp"));
  // The literal holds all of the name but the GUID, whose 38 characters include the braces.
  EXPECT_EQ(name->size(), std::string("/some/folder/Nolvane-.tmp").size() + 38);
}

TEST(OutputFiles, TempSiblingAnswers) {
  WatchedFolder folder;
  WriteFile(folder.File("file.pdf"), "existing");
  fs::create_directory(folder.path() / "folder.pdf");
  struct Case {
    const char* name;
    std::string output;
    ResultCode result;
  };
  // The codes keep three causes apart: a name that is taken, a place where nothing can be created,
  // and a name that is refused as an argument before the disk matters.
  std::vector<Case> cases = {
      {"existing file", "file.pdf", NV_DOC_OUTPUT_EXISTS},
      {"existing folder", "folder.pdf", NV_DOC_OUTPUT_EXISTS},
      {"missing parent folder", "missing/out.pdf", NV_DOC_OUTPUT_FAILED},
      {"parent is a file", "file.pdf/out.pdf", NV_DOC_OUTPUT_FAILED},
      {"colon in the file name", "out.pdf:extra", NV_BAD_ARGUMENT},
  };
  // The link points at nothing, so a check that follows it would find the name free. The link
  // itself has to count as the existing entry.
  NVTEST_LINUX_ONLY_CHECK("symbolic links (Wine makes none)") {
    fs::create_symlink(folder.File("nowhere"), folder.path() / "dangling.pdf");
    cases.push_back({"dangling link counts as existing", "dangling.pdf", NV_DOC_OUTPUT_EXISTS});
  }
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const ResultCode result = folder.Call(row.output, [&] {
      OutputFile output;
      const ResultCode created = CreateTempSibling(folder.File(row.output), output, NV_DOC_OUTPUT_FAILED);
      // A refused creation leaves the output empty, with neither a file to remove nor a stream to
      // close.
      EXPECT_FALSE(output.temp.created());
      EXPECT_EQ(output.stream.get(), nullptr);
      return created;
    });
    EXPECT_EQ(result, row.result);
  }
}

TEST(OutputFiles, TempSiblingIsCreatedBesideTheTargetAndRemovedUnlessCommitted) {
  WatchedFolder folder;
  folder.Call("out.pdf", [&] {
    // Local to the lambda, so its destructor has run by the time Call receives the code and can
    // look at the folder.
    OutputFile output;
    EXPECT_EQ(CreateTempSibling(folder.File("out.pdf"), output, NV_DOC_OUTPUT_FAILED), NV_OK);
    EXPECT_EQ(output.target.full, folder.File("out.pdf"));
    EXPECT_TRUE(output.temp.created());
    EXPECT_NE(output.stream.get(), nullptr);
    const fs::path temp = output.temp.path();
    EXPECT_EQ(temp.parent_path(), folder.path());
    // The class in the pattern covers digits, capitals A to F and hyphens: 36 characters between
    // the braces.
    EXPECT_TRUE(std::regex_match(temp.filename().string(),
                                 std::regex("Nolvane-\\{[-0-9A-F]{36}\\}\\.tmp")));
    EXPECT_TRUE(fs::is_regular_file(temp));
    EXPECT_FALSE(fs::exists(folder.File("out.pdf")));
    return ResultCode{-5};  // never committed: the folder must be as before
  });
}

// Keeps every answer the sink gives, on top of the real sink.
struct RecordingWriter : DocumentFileWriter {
  // The base is built first, so inner takes the real callback before the body puts Record in its
  // place. The other way round, Record would call itself without end.
  explicit RecordingWriter(FILE* stream) : DocumentFileWriter(stream), inner(WriteBlock) {
    WriteBlock = Record;
  }
  static int Record(FPDF_FILEWRITE* sink, const void* data, unsigned long size) {
    // The sink handed to the callback is the FPDF_FILEWRITE base of this same object, which makes
    // the cast down valid.
    auto* self = static_cast<RecordingWriter*>(sink);
    const int answer = self->inner(sink, data, size);
    self->answers.push_back(answer);
    return answer;
  }
  decltype(FPDF_FILEWRITE::WriteBlock) inner;
  std::vector<int> answers;
};

TEST(OutputFiles, FullDiskInTheMiddleOfASaveFailsEveryLaterWrite) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    nvtest::TempFolder folder;
    WriteFile(folder.File("in.pdf"), nvtest::NumberedPdf(1500));
    EngineSession session;
    const ScopedDocument document = session.LoadDocument(folder.File("in.pdf"));
    ASSERT_TRUE(document);
    const std::string written = folder.File("out.tmp");
    FILE* stream = std::fopen(written.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    // With a buffer, the refusal would show up only at a later flush, and the answers could not be
    // matched to the blocks that caused them.
    setvbuf(stream, nullptr, _IONBF, 0);  // every block reaches the file at once
    RecordingWriter writer(stream);
    // 102400 bytes. The saved copy of the 1500-page document has to be larger than this, or no
    // write would be refused.
    constexpr uint64_t kRoomOnDisk = 100 * 1024;
    {
      // The limit holds only inside this block, so the writes tried further down are no longer
      // stopped by the disk.
      const nvtest::FileSizeLimit full_disk(kRoomOnDisk);
      EXPECT_FALSE(FPDF_SaveAsCopy(document.get(), &writer, FPDF_NO_INCREMENTAL));
    }
    EXPECT_TRUE(writer.failed);
    ASSERT_FALSE(writer.answers.empty());
    // An answer of 0 tells PDFium that the block was not written. At least one block must succeed
    // before the first 0, and no block may succeed after it.
    const auto first_refusal = std::find(writer.answers.begin(), writer.answers.end(), 0);
    ASSERT_NE(first_refusal, writer.answers.end());
    EXPECT_GT(first_refusal - writer.answers.begin(), 0) << "the disk was full before the save";
    EXPECT_TRUE(std::all_of(first_refusal, writer.answers.end(), [](int a) { return a == 0; }));
    // The block that crosses the limit is written in part, up to the last byte that fits, so the
    // file ends exactly at the limit.
    EXPECT_EQ(fs::file_size(written), kRoomOnDisk);

    // The disk has room again, yet the sink adds nothing after the gap.
    const char more[] = "more";
    EXPECT_EQ(writer.WriteBlock(&writer, more, 4), 0);
    // An empty block needs no room at all, so this 0 can only come from the remembered failure.
    EXPECT_EQ(writer.WriteBlock(&writer, more, 0), 0);
    std::fclose(stream);
    EXPECT_EQ(fs::file_size(written), kRoomOnDisk);
  }
}

// Saves a small document through the whole scheme into `name`.
ResultCode SaveThroughScheme(const WatchedFolder& folder, const std::string& name,
                             int expected_pages) {
  // Declared first and so destroyed last, after the output and the document that was loaded
  // through it.
  EngineSession session;
  // The caller must have written this source file beforehand; its name is the target's with
  // "source-" in front.
  const ScopedDocument document = session.LoadDocument(folder.File("source-" + name));
  OutputFile output;
  const ResultCode created = CreateTempSibling(folder.File(name), output, NV_DOC_OUTPUT_FAILED);
  if (created != NV_OK) return created;
  return SaveVerifyCommit(document.get(), expected_pages, output);
}

// However the save cuts its output into blocks, the sink writes the objects
// as they came and the last table joined; a table start inside the objects
// is taken for none.
TEST(OutputFiles, TheSinkJoinsTheLastTableWhereverTheBlocksEnd) {
  // The stream of object 3 holds a line that reads xref, the decoy that must pass through as plain
  // bytes.
  const std::string objects =
      "%PDF-1.7\r\n1 0 obj\r\n<</Type/Catalog>>\r\nendobj\r\n3 0 obj\r\n"
      "<</Length 8>>stream\r\n\nxref\r\n\r\nendstream\r\nendobj\r\n";
  // Object 2 is missing from the table, so the joined form differs from the input and a sink that
  // merely copied its blocks would fail the comparison.
  const std::string table =
      "xref\r\n0 2\r\n0000000000 65535 f\r\n0000000010 00000 n\r\n3 1\r\n"
      "0000000045 00000 n\r\ntrailer\r\n<</Root 1 0 R /Size 4>>\r\nstartxref\r\n"
      "99\r\n%%EOF\r\n";
  const auto joined = nv::JoinedCrossReference(table);
  ASSERT_TRUE(joined);
  nvtest::TempFolder folder;
  // Blocks of up to 5 bytes always split the six bytes of the keyword line "xref" with its line
  // end, so the sink has to recognise it across calls. Blocks of 4096 bring objects and table in
  // one call.
  for (const size_t block : {1, 2, 3, 5, 6, 7, 11, 64, 4096}) {
    SCOPED_TRACE("blocks of " + std::to_string(block));
    const std::string written = folder.File("out" + std::to_string(block) + ".tmp");
    FILE* stream = std::fopen(written.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    DocumentFileWriter writer(stream);
    const std::string whole = objects + table;
    for (size_t at = 0; at < whole.size(); at += block) {
      const std::string part = whole.substr(at, block);
      ASSERT_EQ(writer.WriteBlock(&writer, part.data(), part.size()), 1);
    }
    // Only at the end is it known which table was the last, so Finish has to run while the stream
    // is still open. The file is read back after fclose, when nothing is left in the stream's
    // buffer.
    EXPECT_TRUE(writer.Finish());
    std::fclose(stream);
    EXPECT_EQ(ReadFile(written), objects + *joined);
  }
}

TEST(OutputFiles, SaveVerifyCommitPutsACheckedFileInPlace) {
  WatchedFolder folder;
  WriteFile(folder.File("source-out.pdf"), nvtest::NumberedPdf(2));
  EXPECT_EQ(folder.Call("out.pdf", [&] { return SaveThroughScheme(folder, "out.pdf", 2); }), NV_OK);
  EXPECT_TRUE(ReadFile(folder.File("out.pdf")).starts_with("%PDF-"));
}

TEST(OutputFiles, WrongPageCountOnReloadFailsAndLeavesNothing) {
  WatchedFolder folder;
  WriteFile(folder.File("source-out.pdf"), nvtest::NumberedPdf(2));
  // The save itself succeeds, as the document has two pages; it is the comparison of the reloaded
  // file with the expected 3 that fails.
  EXPECT_EQ(folder.Call("out.pdf", [&] { return SaveThroughScheme(folder, "out.pdf", 3); }),
            NV_DOC_OUTPUT_FAILED);
}

TEST(OutputFiles, TargetMadeByAnotherPartyBeforeTheRenameSurvives) {
  WatchedFolder folder;
  WriteFile(folder.File("source-out.pdf"), nvtest::NumberedPdf(2));
  // The other file appears only at the commit, after CreateTempSibling has found the name free.
  // The early check cannot catch it, so the rename itself has to refuse.
  hooks::Set(hooks::Point::kBeforeCommit, [&] {
    WriteFile(folder.File("out.pdf"), "the other party's file");
    folder.NoteForeignEntry("out.pdf");
  });
  EXPECT_EQ(folder.Call("out.pdf", [&] { return SaveThroughScheme(folder, "out.pdf", 2); }),
            NV_DOC_OUTPUT_EXISTS);
  // The hook refers to locals of this test, so it must be cleared before they go out of scope and
  // before another test commits a file.
  hooks::Set(hooks::Point::kBeforeCommit, {});
  EXPECT_EQ(ReadFile(folder.File("out.pdf")), "the other party's file");
}

TEST(OutputFiles, CommitRenameNeverReplaces) {
  struct Case {
    const char* name;
    bool without_no_replace;  // the file system lacks RENAME_NOREPLACE
  };
  std::vector<Case> rows = {{"RENAME_NOREPLACE", false}};
  NVTEST_LINUX_ONLY_CHECK("an interposed renameat2") { rows.push_back({"link and folder fallback", true}); }
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    nvtest::TempFolder folder;
    const auto file = [&](const std::string& name) { return folder.File(name); };
    WriteFile(file("a"), "a");
    WriteFile(file("b"), "b");
    WriteFile(file("taken"), "taken");
    fs::create_directories(folder.path() / "dir" / "inner");
    fs::create_directory(folder.path() / "dir2");
    fs::create_directory(folder.path() / "taken-dir");
    // Run unchanged for both rows, so the fallback has to give the same answers as the single
    // system call. The refused sources b and dir2 are used twice, which works only if a refusal
    // leaves them where they were.
    const auto commit_all = [&] {
      EXPECT_EQ(CommitRename(file("a"), file("a-done")), CommitResult::kDone);
      EXPECT_EQ(CommitRename(file("b"), file("taken")), CommitResult::kTargetExists);
      EXPECT_EQ(CommitRename(file("b"), file("taken-dir")), CommitResult::kTargetExists);
      EXPECT_EQ(CommitRename(file("dir"), file("dir-done")), CommitResult::kDone);
      // Both folders are empty, the one case in which a plain rename would replace a folder
      // without an error. This line therefore tells a real no-replace commit from an ordinary
      // rename.
      EXPECT_EQ(CommitRename(file("dir2"), file("taken-dir")), CommitResult::kTargetExists);
      EXPECT_EQ(CommitRename(file("dir2"), file("taken")), CommitResult::kTargetExists);
      // A missing source is a failure of its own and must not be reported as a taken target.
      EXPECT_EQ(CommitRename(file("missing"), file("missing-done")), CommitResult::kFailed);
    };
    if (!row.without_no_replace) commit_all();
    NVTEST_LINUX_ONLY_CHECK("an interposed renameat2") {
      if (row.without_no_replace) {
        const nvtest::RenameWithoutNoReplace old_file_system;
        commit_all();
        // Shows that renameat2 was really refused during the run; otherwise this row could pass
        // without ever entering the fallback.
        EXPECT_GT(nvtest::RenameWithoutNoReplace::Refused(), 0);
      }
    }

    // The name a must be gone: a commit by link gives the file a second name, and the first one
    // still has to be removed.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"a-done", "b", "dir-done", "dir2", "taken",
                                                       "taken-dir"}));
    EXPECT_EQ(ReadFile(file("a-done")), "a");
    EXPECT_EQ(ReadFile(file("taken")), "taken");
    EXPECT_TRUE(fs::is_directory(folder.path() / "dir-done" / "inner"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "taken-dir"));
  }
}

TEST(OutputFiles, FolderIsRemovedWithItsFilesUnlessCommitted) {
  WatchedFolder folder;
  const auto target = ResolveOutputPath(folder.File("pages"));
  ASSERT_TRUE(target);
  folder.Call("pages", [&] {
    TempSiblingFolder pages;
    EXPECT_EQ(pages.Create(*target), NV_OK);
    EXPECT_EQ(fs::path(pages.path()).parent_path(), folder.path());
    for (const char* name : {"one.pdf", "two.pdf"}) {
      // Listed before it is written, so that a file left half-written by a failure is removed as
      // well.
      pages.AddFile(pages.path() + "/" + name);
      WriteFile(pages.path() + "/" + name, name);
    }
    // The clean-up has to cope with a listed file that does not exist and still remove the folder.
    pages.AddFile(pages.path() + "/listed-but-never-written.pdf");
    return ResultCode{-5};
  });
  // The same target is used again, which works only if the uncommitted folder above never took the
  // final name.
  folder.Call("pages", [&] {
    TempSiblingFolder pages;
    EXPECT_EQ(pages.Create(*target), NV_OK);
    pages.AddFile(pages.path() + "/one.pdf");
    WriteFile(pages.path() + "/one.pdf", "one");
    return pages.Commit(*target);
  });
  EXPECT_EQ(ReadFile(folder.File("pages/one.pdf")), "one");
}

TEST(OutputFiles, FolderInAMissingParentIsNotMade) {
  WatchedFolder folder;
  // Resolving succeeds although the parent folder is missing, so the failure below comes from
  // Create, which makes no parent folders.
  const auto target = ResolveOutputPath(folder.File("missing/pages"));
  ASSERT_TRUE(target);
  const ResultCode created = folder.Call("missing/pages", [&] {
    TempSiblingFolder pages;
    return pages.Create(*target);
  });
  EXPECT_EQ(created, NV_DOC_OUTPUT_FAILED);
}

// A relative output path in a current folder that was removed is a valid
// argument whose output cannot be made: each writing export answers its own
// "output cannot be created" code, not -1.
TEST(OutputFiles, RelativeOutputInARemovedCurrentFolderFailsAsOutput) {
  NVTEST_LINUX_ONLY("removing the current folder (Windows keeps it in use)") {
    nvtest::TempFolder folder;
    const std::string pdf = folder.File("in.pdf");
    WriteFile(pdf, nvtest::NumberedPdf(2));
    // The inputs are named through the temporary folder and only the outputs are relative, so the
    // removed current folder affects nothing but the outputs.
    const std::string list = pdf + "|" + pdf;
    struct Row {
      const char* name;
      int32_t expected;
      std::function<int32_t()> call;
    };
    // The image job has its own code for an output that cannot be created, -4, where the other
    // exports answer -5.
    const Row rows[] = {
        {"extract", -5, [&] { return NV_SavePDFPages(pdf.c_str(), "1", "out.pdf"); }},
        {"split", -5, [&] { return NV_SplitPDF(pdf.c_str(), "pages"); }},
        {"merge", -5,
         [&] {
           int32_t failed_item = 0;
           return NV_MergePDFs(list.c_str(), "out.pdf", &failed_item);
         }},
        {"rotate page", -5, [&] { return NV_RotatePDFPage(pdf.c_str(), 1, 90, "out.pdf"); }},
        {"rotate all", -5, [&] { return NV_RotatePDFAllPages(pdf.c_str(), 90, "out.pdf"); }},
        {"begin image job", -4,
         [&] {
           int32_t job = 0;
           return NV_BeginImagePDF("out.pdf", &job);
         }},
    };
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    // The folder has to be entered before it is removed, since a missing folder cannot be entered.
    // Declared after the temporary folder, the scope ends first, before that folder is cleaned up.
    nvtest::CurrentFolderScope inside(gone);
    fs::remove(gone);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      EXPECT_EQ(row.call(), row.expected);
    }
  }
}

}  // namespace
}  // namespace nv
