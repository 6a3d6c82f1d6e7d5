// The Win32 platform layer on the real file system (under Wine in CI):
// full paths, UTF-16 names, create-new without sharing, no-replace renames,
// read guards that keep writers out, file identity, GUIDs, ANSI titles.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "frame/output_path.h"
#include "platform/ansi_text.h"
#include "platform/file_syncs.h"
#include "platform/files.h"
#include "platform/guid.h"
#include "platform/read_guard.h"
#include "platform/reading.h"
#include "platform/rename.h"
#include "platform/win32/wide_text.h"
#include "samples/temp_folder.h"
#include "windows_fixtures.h"

namespace {

using nv::platform::CommitResult;

// For names known to be valid UTF-8 only: value() has no fallback for a failed conversion.
std::wstring Wide(const std::string& utf8) { return nv::platform::Widen(utf8).value(); }

std::string CurrentFolder() {
  wchar_t folder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, folder);
  return nv::platform::Narrow(folder).value();
}

// Another program's attempt to open the file for writing.
bool WriterGetsIn(const std::string& path) {
  // This side grants every kind of sharing, so on an existing, writable file a refusal comes from
  // the share mode of a handle already open. OPEN_EXISTING neither creates nor truncates, so
  // probing leaves the content as it was. A missing file also answers false, so callers write the
  // file first.
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

TEST(FullPath, FollowsGetFullPathNameRules) {
  const std::string here = CurrentFolder();
  struct Row {
    const char* name;
    std::string path;
    std::string full;       // empty: refused
    std::string file_name;
  };
  const Row rows[] = {
      {"relative", "out.pdf", here + "\\out.pdf", "out.pdf"},
      {"backslashes and ..", "a\\b\\..\\c.pdf", here + "\\a\\c.pdf", "c.pdf"},
      {"slashes become backslashes", "a/b/./c.pdf", here + "\\a\\b\\c.pdf", "c.pdf"},
      {"absolute with drive", "C:\\x\\..\\y\\z.pdf", "C:\\y\\z.pdf", "z.pdf"},
      {"drive-relative", "C:z.pdf", "", "z.pdf"},
      {"trailing separator", "C:\\out\\", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto resolved = nv::platform::FullPath(row.path);
    // An empty file_name is what marks a refused row. An empty full only skips the comparison of
    // the whole path, as for C:z.pdf, whose folder depends on the current folder of drive C.
    if (row.file_name.empty()) {
      EXPECT_FALSE(resolved);
      continue;
    }
    ASSERT_TRUE(resolved);
    if (!row.full.empty()) {
      EXPECT_EQ(resolved->full, row.full);
    }
    EXPECT_EQ(resolved->FileName(), row.file_name);
    // directory_length counts the closing backslash: for C:\y\z.pdf it is 5, the length of C:\y\,
    // and adding z.pdf gives the full path back.
    EXPECT_EQ(resolved->full.substr(0, resolved->directory_length) + row.file_name, resolved->full);
  }
  // A drive-relative path resolves against that drive's current folder.
  const auto drive_relative = nv::platform::FullPath("C:z.pdf");
  ASSERT_TRUE(drive_relative);
  EXPECT_EQ(drive_relative->full.substr(0, 3), "C:\\");
}

TEST(FullPath, OutputNamesHoldingAColonAreRefused) {
  // On NTFS a colon after the file name selects an alternate data stream, so the output would land
  // in a stream of out.pdf that folder listings don't show.
  EXPECT_FALSE(nv::ResolveOutputPath("out.pdf:extra"));
  EXPECT_TRUE(nv::ResolveOutputPath("out.pdf"));
  EXPECT_TRUE(nv::ResolveOutputPath("C:out.pdf"));  // the drive's colon is no stream name
}

TEST(Files, NonAsciiNamesReachTheSystemAsUtf16) {
  nvwin::TempFolder folder;
  const std::string name = folder.File("Zo\xC3\xAB \xCE\xA9mega \xE4\xB8\xAD.pdf");
  bool created = false;
  FILE* stream = nv::platform::CreateNewFile(name, created);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(created);
  std::fclose(stream);
  // The file name is spelled here as a UTF-16 literal and looked up with a direct system call.
  // PathExists alone could not reveal a wrong conversion, since it would repeat the same mistake
  // as the creation.
  const std::wstring wide = nv::platform::Widen(folder.path()).value() + L"\\Zo\u00EB \u03A9mega \u4E2D.pdf";
  EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(nv::platform::PathExists(name));
}

TEST(Files, MalformedUtf8NamesReachNoFile) {
  nvwin::TempFolder folder;
  // Starts as true so that the check below proves the failing call clears it.
  bool created = true;
  // C3 opens a two-byte sequence, but a full stop follows instead of a continuation byte. FF, used
  // further down, occurs nowhere in valid UTF-8.
  EXPECT_EQ(nv::platform::CreateNewFile(folder.File("bad\xC3.pdf"), created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_FALSE(nv::platform::PathExists(folder.File("bad\xFF.pdf")));
  EXPECT_TRUE(folder.Names().empty());
}

TEST(Files, CreateNewRefusesAnExistingNameAndSharesWithNobody) {
  nvwin::TempFolder folder;
  const std::string name = folder.File("new.tmp");
  bool created = false;
  FILE* stream = nv::platform::CreateNewFile(name, created);
  ASSERT_NE(stream, nullptr);
  const HANDLE reader = CreateFileW(Wide(name).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(reader, INVALID_HANDLE_VALUE) << "no sharing while it is being written";
  if (reader != INVALID_HANDLE_VALUE) CloseHandle(reader);
  ASSERT_GE(std::fputs("data", stream), 0);
  EXPECT_TRUE(nv::platform::FlushToDisk(stream));
  std::fclose(stream);

  // The stream is closed by now, so this refusal comes from the name being taken and not from
  // sharing. created still holds true from the first call and has to be reset, or a caller might
  // delete a file it did not make.
  EXPECT_EQ(nv::platform::CreateNewFile(name, created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_EQ(nvtest::ReadFile(name), "data");
}

TEST(Files, DeletingAndFolders) {
  nvwin::TempFolder folder;
  const std::string sub = folder.File("sub");
  EXPECT_TRUE(nv::platform::CreateFolder(sub));
  // A folder that already exists counts as a failure, unlike the second deletion below, which
  // succeeds.
  EXPECT_FALSE(nv::platform::CreateFolder(sub));
  nvwin::WriteBytes(folder.File("f"), "x");
  EXPECT_TRUE(nv::platform::DeleteFileIfPresent(folder.File("f")));
  EXPECT_TRUE(nv::platform::DeleteFileIfPresent(folder.File("f"))) << "already gone counts as gone";
  nv::platform::RemoveFolder(sub);
  EXPECT_TRUE(folder.Names().empty());
}

// The split's syncs: a closed page keeps its data, a folder's files are
// flushed through a writable handle while the file stays shareable, and a
// file that is gone fails the sync.
TEST(Files, FolderSyncsKeepTheDataAndFailOnAMissingFile) {
  nvwin::TempFolder folder;
  const std::string page = folder.File("page 1.pdf");
  bool created = false;
  FILE* stream = nv::platform::CreateNewFile(page, created);
  ASSERT_NE(stream, nullptr);
  ASSERT_GE(std::fputs("page", stream), 0);
  ASSERT_EQ(std::fclose(stream), 0);
  EXPECT_TRUE(nv::platform::WriteOutFile(page));
  EXPECT_EQ(nvtest::ReadFile(page), "page");

  // This handle denies writers, and the sync needs a writable one, so the two collide until the
  // reader is closed.
  FILE* reader = nv::platform::OpenForReading(page);
  ASSERT_NE(reader, nullptr);
  EXPECT_FALSE(nv::platform::SyncFiles({page})) << "a reader that denies writers stops the sync";
  std::fclose(reader);
  // Naming a file twice must work as well: the handle from its first turn may not block the
  // second.
  EXPECT_TRUE(nv::platform::SyncFiles({page, page}));
  // One missing file fails the whole call, even though the page before it can be flushed.
  EXPECT_FALSE(nv::platform::SyncFiles({page, folder.File("gone.pdf")}));
  EXPECT_TRUE(nv::platform::SyncFiles({}));
}

TEST(Rename, NoReplaceLeavesWhatAppearedFirst) {
  nvwin::TempFolder folder;
  nvwin::WriteBytes(folder.File("temp"), "ours");
  nvwin::WriteBytes(folder.File("target"), "theirs");
  // A taken name has its own answer, apart from kFailed, so a caller can tell the two cases apart.
  // The source must survive the refusal: the next rename moves the same temp file.
  EXPECT_EQ(nv::platform::RenameNoReplace(folder.File("temp"), folder.File("target")),
            CommitResult::kTargetExists);
  EXPECT_EQ(nvtest::ReadFile(folder.File("target")), "theirs");
  EXPECT_EQ(nv::platform::RenameNoReplace(folder.File("temp"), folder.File("free")),
            CommitResult::kDone);
  EXPECT_EQ(nvtest::ReadFile(folder.File("free")), "ours");
  EXPECT_EQ(nv::platform::RenameNoReplace(folder.File("missing"), folder.File("other")),
            CommitResult::kFailed);
}

TEST(Rename, NoReplaceMovesAFolderWithItsFiles) {
  nvwin::TempFolder folder;
  ASSERT_TRUE(nv::platform::CreateFolder(folder.File("temp")));
  nvwin::WriteBytes(folder.File("temp\\Page_1.pdf"), "1");
  ASSERT_TRUE(nv::platform::CreateFolder(folder.File("taken")));
  // The target folder is empty on purpose. POSIX rename would replace an empty folder, so this
  // pins down that even such a target is refused and the source keeps its files.
  EXPECT_EQ(nv::platform::RenameNoReplace(folder.File("temp"), folder.File("taken")),
            CommitResult::kTargetExists);
  EXPECT_EQ(nv::platform::RenameNoReplace(folder.File("temp"), folder.File("pages")),
            CommitResult::kDone);
  EXPECT_EQ(nvtest::ReadFile(folder.File("pages\\Page_1.pdf")), "1");
}

TEST(Rename, ReplacingReplaces) {
  nvwin::TempFolder folder;
  nvwin::WriteBytes(folder.File("new.jpg"), "new");
  nvwin::WriteBytes(folder.File("old.jpg"), "old");
  EXPECT_TRUE(nv::platform::RenameReplacing(folder.File("new.jpg"), folder.File("old.jpg")));
  EXPECT_EQ(nvtest::ReadFile(folder.File("old.jpg")), "new");
  EXPECT_FALSE(nv::platform::PathExists(folder.File("new.jpg")));
}

TEST(Reading, AnOpenInputKeepsWritersOut) {
  nvwin::TempFolder folder;
  const std::string name = folder.File("in.png");
  nvwin::WriteBytes(name, "0123456789");
  {
    FILE* file = nv::platform::OpenForReading(name);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(WriterGetsIn(name));
    FILE* second_reader = nv::platform::OpenForReading(name);
    EXPECT_NE(second_reader, nullptr) << "readers are welcome";
    if (second_reader != nullptr) std::fclose(second_reader);

    char bytes[4] = {};
    // Ten bytes with a start at 6 leave exactly the four asked for. A start at 10, the end of the
    // file, reads 0 bytes and is not an error.
    EXPECT_EQ(nv::platform::ReadAt(nv::platform::DescriptorOf(file), 6, bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "6789");
    EXPECT_EQ(nv::platform::ReadAt(nv::platform::DescriptorOf(file), 10, bytes, 4), 0);
    // Sets an absolute position, so wherever ReadAt left the descriptor does not matter; offset 2
    // holds the character 2.
    EXPECT_TRUE(nv::platform::SeekTo(file, 2));
    EXPECT_EQ(std::fgetc(file), '2');
    std::fclose(file);
  }
  // Once both readers are closed the writer gets in, which shows that the open handle kept it out
  // and not the file's own attributes.
  EXPECT_TRUE(WriterGetsIn(name));
}

TEST(Reading, SeekingToTheEndGivesTheSize) {
  nvwin::TempFolder folder;
  const std::string name = folder.File("in.png");
  nvwin::WriteBytes(name, "0123456789");
  FILE* file = nv::platform::OpenForReading(name);
  ASSERT_NE(file, nullptr);
  // The stream stays at the end afterwards, as the EOF below shows, so a caller must seek back
  // before it reads.
  EXPECT_EQ(nv::platform::SeekToEnd(file), 10u);
  EXPECT_EQ(std::fgetc(file), EOF);
  std::fclose(file);
}

TEST(Reading, ThePrintGuardKeepsWritersAndDeletersOut) {
  nvwin::TempFolder folder;
  const std::string name = folder.File("print.pdf");
  nvwin::WriteBytes(name, "%PDF-1.7 body");
  {
    const nv::platform::ReadGuard guard(name);
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard.size(), 13u);
    EXPECT_FALSE(WriterGetsIn(name));
    // Deleting needs an open handle to share delete access, which the guard withholds; the file
    // under this name therefore cannot be swapped while the guard lives.
    EXPECT_FALSE(DeleteFileW(Wide(name).c_str()));
    unsigned char bytes[4] = {};
    EXPECT_TRUE(guard.ReadExactlyAt(9, bytes, 4));
    EXPECT_EQ(std::string(bytes, bytes + 4), "body");
    // Only three bytes remain from offset 10 of 13. ReadAt reports a count, but here anything
    // short of the full length is a failure.
    EXPECT_FALSE(guard.ReadExactlyAt(10, bytes, 4)) << "past the end";
  }
  // The guard's scope has ended, and its destructor let go of the file.
  EXPECT_TRUE(WriterGetsIn(name));
  EXPECT_FALSE(nv::platform::ReadGuard(folder.path())) << "a folder is no file to print";
}

TEST(Identity, AnotherSpellingOfTheSameFileIsTheSameFile) {
  nvwin::TempFolder folder;
  nvwin::WriteBytes(folder.File("Source.pdf"), "x");
  nvwin::WriteBytes(folder.File("other.pdf"), "x");
  EXPECT_TRUE(nv::platform::SameFile(folder.File("Source.pdf"), folder.File("SOURCE.PDF")));
  // No folder named sub exists here. Windows resolves the dots in the text of the path before it
  // looks at the disk, so the spelling still leads to the file.
  EXPECT_TRUE(nv::platform::SameFile(folder.File("Source.pdf"),
                                     folder.path() + "/sub/../Source.pdf"));
  // Both files hold the same byte, so comparing contents would wrongly call them one file.
  EXPECT_FALSE(nv::platform::SameFile(folder.File("Source.pdf"), folder.File("other.pdf")));
  // A path that leads to no file matches nothing, and the answer is a plain false.
  EXPECT_FALSE(nv::platform::SameFile(folder.File("Source.pdf"), folder.File("missing.pdf")));
}

TEST(Guid, RegistryFormInUpperCase) {
  const auto first = nv::platform::NewGuidText();
  const auto second = nv::platform::NewGuidText();
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // 32 hexadecimal digits, 4 hyphens and 2 braces make 38. With the brace at 0, the digit groups
  // of 8, 4, 4, 4 and 12 put the hyphens at 9, 14, 19 and 24 and the closing brace at 37.
  ASSERT_EQ(first->size(), 38u);
  for (size_t i = 0; i < first->size(); ++i) {
    const char c = (*first)[i];
    if (i == 0) EXPECT_EQ(c, '{');
    else if (i == 37) EXPECT_EQ(c, '}');
    else if (i == 9 || i == 14 || i == 19 || i == 24) EXPECT_EQ(c, '-');
    else EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << *first;
  }
}

// The test script pins LANG so that Wine's ANSI code page is Windows-1252.
// Flags 0 allow the system's best-fit mapping (Greek capital omega becomes
// "O" in this code page), so only characters without one are checked.
TEST(AnsiText, CharactersTheCodePageLacksBecomeQuestionMarks) {
  // The expected bytes below hold for this code page only, so under another one the test stops
  // here instead of giving misleading mismatches.
  ASSERT_EQ(nv::EnvironmentCodeSet(), "CP1252");
  nv::EnvironmentTextEncoder encoder;
  EXPECT_EQ(encoder.Encode(u"Caf\u00E9"), "Caf\xE9");
  // One question mark stands for each missing character, not for each byte of its UTF-8 form.
  EXPECT_EQ(encoder.Encode(u"mega \u4E2D\u6587"), "mega ??");
  EXPECT_EQ(encoder.Encode(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a?b");
  EXPECT_EQ(encoder.Encode(u""), "");
}

}  // namespace
