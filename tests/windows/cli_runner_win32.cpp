// Runs nolvane.exe, which lies beside the test program, as a Windows user's
// shell would: one command line, each argument quoted the way the C
// runtime reads it back, standard output and error into files.
#include <windows.h>

#include "platform/win32/wide_text.h"
#include "samples/temp_folder.h"
#include "support/cli_runner.h"

namespace nvtest {
namespace {

// Backslashes count only before a quote: doubled there, and one more
// escapes the quote itself.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

std::wstring ToolPath() {
  wchar_t self[MAX_PATH];
  const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"nolvane.exe";
}

// A file the child inherits as one of its standard handles.
class CaptureFile {
 public:
  explicit CaptureFile(const std::string& utf8_path) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    handle_ = CreateFileW(nv::platform::Widen(utf8_path).value().c_str(), GENERIC_WRITE,
                          FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
  }
  ~CaptureFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

int RunAndWait(std::wstring command, HANDLE out, HANDLE err) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  const bool known = GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return known ? static_cast<int>(code) : -1;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args) {
  TempFolder capture;
  std::wstring command = Quoted(ToolPath());
  for (const std::string& arg : args) command += L" " + Quoted(nv::platform::Widen(arg).value());
  CliRun run;
  {
    const CaptureFile out(capture.File("out")), err(capture.File("err"));
    run.status = RunAndWait(std::move(command), out.get(), err.get());
  }
  run.out = ReadFile(capture.File("out"));
  run.err = ReadFile(capture.File("err"));
  return run;
}

}  // namespace nvtest
