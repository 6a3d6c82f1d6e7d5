/*
 * Walks font folders, reads the headers and tables of the font files in them, and builds a list of
 * faces with an index by name and a time stamp for each folder entered. Scanner goes from folder
 * to file to face and writes straight into the FontList it was given; ScanFontFolders then fills
 * in the index's pointers. CurrentFontList keeps one such list and compares its stamps on later
 * calls to decide whether to scan again. A new scan deletes the old list, so references and face
 * pointers taken from it must not be kept across calls.
 */
#include "platform/posix/system_fonts/installed_fonts.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace nv::fonts {
namespace {

struct FolderCloser {
  void operator()(DIR* folder) const { closedir(folder); }
};

// The vector's size sets how much is read, so the caller sizes it first. It is read as one item,
// which makes a short read a failure; an empty vector fails too.
bool ReadAt(FILE* file, uint64_t offset, std::vector<uint8_t>& bytes) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 && !bytes.empty() &&
         std::fread(bytes.data(), bytes.size(), 1, file) == 1;
}

// A table that lies wholly inside the file; empty otherwise.
std::vector<uint8_t> ReadTable(FILE* file, std::span<const uint8_t> directory, uint32_t tag,
                               uint32_t file_size) {
  const auto where = FindTable(directory, tag);
  // Tested by subtraction because the sum could wrap: offset 0xFFFFFFF0 with length 0x20 would add
  // up to 0x10 and pass the second test. Both tests come before the allocation, which therefore
  // never exceeds file_size.
  if (!where || where->offset > UINT32_MAX - where->length ||
      where->offset + where->length > file_size) {
    return {};
  }
  std::vector<uint8_t> table(where->length);
  return ReadAt(file, where->offset, table) ? table : std::vector<uint8_t>{};
}

class Scanner {
 public:
  explicit Scanner(FontList& list) : list_(list) {}

  void ScanFolder(const std::string& path) {
    struct stat info {};
    // Stamped before the folder is read, so that a change during the walk can still show as a
    // newer time. A missing folder is stamped as well, and its later appearance then counts as a
    // change.
    list_.folders.push_back({path, stat(path.c_str(), &info) == 0 ? info.st_mtim : timespec{}});
    const std::unique_ptr<DIR, FolderCloser> folder(opendir(path.c_str()));
    if (!folder) return;
    // As PDFium's walk: in directory order, and an entry that cannot be
    // looked up (a dangling link) ends the walk of its folder.
    while (const dirent* entry = readdir(folder.get())) {
      const std::string name = entry->d_name, full = path + "/" + name;
      if (stat(full.c_str(), &info) != 0) return;
      if (S_ISDIR(info.st_mode)) {
        // Following "." or ".." would send the recursion back into this folder or its parent.
        if (name != "." && name != "..") ScanFolder(full);
      } else if (IsFontFileName(name)) {
        ScanFile(full);
      }
    }
  }

 private:
  static bool IsFontFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ttf" || extension == ".ttc" || extension == ".otf";
  }

  void ScanFile(const std::string& path) {
    const ScopedFile file = OpenFontFile(path);
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return;
    const auto file_size = static_cast<uint32_t>(ftello(file.get()));
    std::vector<uint8_t> header(12);
    if (!ReadAt(file.get(), 0, header)) return;
    // A file that is not a collection holds one face, whose header is at offset 0.
    if (BigEndian32(header, 0) != kTagCollection) {
      ReportFace(path, file.get(), file_size, 0);
      return;
    }
    const uint64_t face_count = BigEndian32(header, 8);
    std::vector<uint8_t> offsets(face_count * 4);
    if (face_count == 0 || !ReadAt(file.get(), 12, offsets)) return;
    for (uint64_t i = 0; i < face_count; ++i) {
      ReportFace(path, file.get(), file_size, BigEndian32(offsets, i * 4));
    }
  }

  void ReportFace(const std::string& path, FILE* file, uint32_t file_size, uint32_t offset) {
    std::vector<uint8_t> header(12);
    if (!ReadAt(file, offset, header)) return;
    // Bytes 4 and 5 hold the number of tables, and their 16-byte entries follow the 12-byte
    // header. A face with no tables stops at the next read, since ReadAt refuses an empty vector.
    std::vector<uint8_t> directory(size_t{BigEndian16(header, 4)} * 16);
    if (!ReadAt(file, uint64_t{offset} + 12, directory)) return;
    // Table offsets count from the start of the file even inside a collection, so the face's own
    // offset is not added.
    const std::vector<uint8_t> names = ReadTable(file, directory, kTagName, file_size);
    std::string face_name = NameFromTable(names, 1);
    if (face_name.empty()) return;
    const std::string style = NameFromTable(names, 2);
    if (style != "Regular") face_name += " " + style;
    // Compared with the style already added, so "Sans" and "Sans Bold" are separate entries.
    if (list_.by_name.contains(face_name)) return;
    InstalledFace face{path,      face_name, directory, offset, file_size,
                       StylesFromNames(face_name, style),
                       CharsetsFromOs2(ReadTable(file, directory, kTagOs2, file_size))};
    list_.faces.push_back(std::move(face));
    // The null entry only marks the name as taken for the check above; ScanFontFolders sets the
    // pointer.
    list_.by_name[face_name] = nullptr;
  }

  FontList& list_;
};

}  // namespace

// The "e" asks for close-on-exec, so a program started by this process does not inherit the
// descriptor.
ScopedFile OpenFontFile(const std::string& path) { return ScopedFile(std::fopen(path.c_str(), "rbe")); }

const std::vector<std::string>& DefaultFontFolders() {
  static const std::vector<std::string> folders = {
      "/usr/share/fonts", "/usr/share/X11/fonts/Type1", "/usr/share/X11/fonts/TTF",
      "/usr/local/share/fonts"};
  return folders;
}

// One Scanner serves all the folders, so on a repeated name the earlier folder wins.
std::unique_ptr<FontList> ScanFontFolders(const std::vector<std::string>& folders) {
  auto list = std::make_unique<FontList>();
  Scanner scanner(*list);
  for (const std::string& folder : folders) scanner.ScanFolder(folder);
  // Pointers only once the vector no longer moves.
  for (const InstalledFace& face : list->faces) list->by_name[face.name] = &face;
  return list;
}

// A folder's time moves when an entry is added, removed or renamed, not when a file is rewritten
// in place. A folder that was missing and still is compares equal.
bool FoldersChanged(const FontList& list) {
  return std::any_of(list.folders.begin(), list.folders.end(), [](const FolderStamp& stamp) {
    struct stat info {};
    const FolderStamp now{stamp.path, stat(stamp.path.c_str(), &info) == 0 ? info.st_mtim
                                                                           : timespec{}};
    return !(now == stamp);
  });
}

const FontList& CurrentFontList() {
  // Never destroyed: the engine of another thread may still use it while
  // the process exits.
  static FontList* current = nullptr;
  if (current == nullptr || FoldersChanged(*current)) {
    delete current;
    current = ScanFontFolders(DefaultFontFolders()).release();
  }
  return *current;
}

}  // namespace nv::fonts
