// The installed font faces, read once per process from the folders PDFium
// itself would scan after every start, and read again only when one of those
// folders (or a folder below them) changes. Plain data about files: no
// PDFium object, so nothing of an engine session outlives it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/handle_owners.h"
#include "platform/posix/system_fonts/font_tables.h"

namespace nv::fonts {

struct InstalledFace {
  std::string path;
  std::string name;               // family, then " " and the style unless "Regular"
  std::vector<uint8_t> tables;    // the face's table directory
  uint32_t offset = 0;            // of the face in a collection; 0 otherwise
  uint32_t file_size = 0;
  uint32_t styles = 0;
  std::vector<Charset> charsets;  // as reported, ANSI last
};

struct FolderStamp {
  std::string path;
  timespec modified{};  // zero for a folder that is not there
  bool operator==(const FolderStamp& other) const {
    return path == other.path && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

struct FontList {
  std::vector<InstalledFace> faces;             // in the order the scan met them
  std::map<std::string, const InstalledFace*> by_name;  // sorted, as PDFium matches
  std::vector<FolderStamp> folders;             // every folder the scan entered
};

// An installed font file, opened for reading.
ScopedFile OpenFontFile(const std::string& path);

// The folders PDFium scans on Linux when it is given none.
const std::vector<std::string>& DefaultFontFolders();

// Walks the folders as PDFium does (every .ttf, .ttc and .otf file, each
// face of a collection, a name met twice kept once, the first time).
std::unique_ptr<FontList> ScanFontFolders(const std::vector<std::string>& folders);

// True when a folder the list was read from has changed since.
bool FoldersChanged(const FontList& list);

// The process's list of the default folders, read the first time and again
// after a change. Call only with the engine lock held.
const FontList& CurrentFontList();

}  // namespace nv::fonts
