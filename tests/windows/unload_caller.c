/* A caller that loads Nolvane.dll by LoadLibrary, begins an image job, adds
 * a page and unloads the library with FreeLibrary while the job is
 * unfinished: the unload destroys the job, so its temporary file goes.
 * Arguments: the output PDF's folder, a JPEG.
 * Exit status: 0 when the temporary file existed before the unload and is
 * gone after it; 1 otherwise; 2 on bad arguments. */
#include <windows.h>
#include <stdint.h>
#include <stdio.h>

typedef int32_t(__stdcall* BeginImagePdf)(const char*, int32_t*);
typedef int32_t(__stdcall* AddJpgPage)(int32_t, const char*);

static int TemporaryFileIn(const char* folder) {
  char pattern[MAX_PATH];
  WIN32_FIND_DATAA found;
  snprintf(pattern, sizeof pattern, "%s\\Nolvane-*.tmp", folder);
  const HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  FindClose(search);
  return 1;
}

int main(int argc, char** argv) {
  char output[MAX_PATH];
  int32_t job = 0;
  if (argc != 3) {
    printf("usage: nolvane_unload_caller FOLDER JPEG\n");
    return 2;
  }
  snprintf(output, sizeof output, "%s\\out.pdf", argv[1]);
  const HMODULE library = LoadLibraryW(L"Nolvane.dll");
  if (library == NULL) return 1;
  const BeginImagePdf begin = (BeginImagePdf)(void*)GetProcAddress(library, "_NV_BeginImagePDF@8");
  const AddJpgPage add = (AddJpgPage)(void*)GetProcAddress(library, "_NV_AddJPGPage@8");
  if (begin == NULL || add == NULL || begin(output, &job) != 0 || add(job, argv[2]) != 0 ||
      !TemporaryFileIn(argv[1])) {
    return 1;
  }
  FreeLibrary(library);
  if (GetModuleHandleW(L"Nolvane.dll") != NULL) return 1;
  return TemporaryFileIn(argv[1]) ? 1 : 0;
}
