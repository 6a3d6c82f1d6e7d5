/* Run by the print tests while the print dialog is open: tries, as another
 * Windows process, to read, overwrite, rename and delete the file named by
 * its argument (UTF-8). The exit code has one bit per attempt that
 * succeeded: 1 read, 2 write, 4 rename, 8 delete. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

static int Opens(const wchar_t* path, DWORD access) {
  HANDLE file = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return 0;
  CloseHandle(file);
  return 1;
}

int main(int argc, char** argv) {
  wchar_t path[MAX_PATH], moved[MAX_PATH + 8];
  if (argc != 2 || !MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, argv[1], -1, path, MAX_PATH))
    return 255;
  swprintf(moved, MAX_PATH + 8, L"%ls.moved", path);
  int done = 0;
  if (Opens(path, GENERIC_READ)) done |= 1;
  if (Opens(path, GENERIC_WRITE)) done |= 2;
  if (MoveFileExW(path, moved, 0)) {
    done |= 4;
    MoveFileExW(moved, path, 0);
  }
  if (DeleteFileW(path)) done |= 8;
  return done;
}
