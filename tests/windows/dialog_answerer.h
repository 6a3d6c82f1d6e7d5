// Answers the print dialog: fills the From and To fields when asked, runs
// the test's probe while it is open, then presses Print or Cancel. Inside
// the test, on the test's own thread, a CBT hook sees the dialog activated;
// another program's dialog is answered through its window alone. No timers
// and no reading of the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace nvwin {

struct DialogAnswer {
  bool print = true;
  // Page numbers typed into From and To; 0, 0 leaves "All" chosen.
  int from = 0;
  int to = 0;
  std::function<void()> while_open = {};
};

// What the answered dialog showed.
struct SeenDialog {
  HWND owner = nullptr;
  bool pages_enabled = false;
  bool selection_enabled = true;
  bool print_to_file_enabled = true;
};

// Answers `window` when it is a print dialog, of this program or another;
// nothing when it is some other window.
std::optional<SeenDialog> AnswerPrintDialog(HWND window, const DialogAnswer& answer);

class DialogAnswerer {
 public:
  explicit DialogAnswerer(DialogAnswer answer);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  int dialogs_seen() const { return dialogs_seen_; }
  const SeenDialog& seen() const { return seen_; }

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wparam, LPARAM lparam);
  void Answer(HWND window);

  DialogAnswer answer_;
  HHOOK hook_ = nullptr;
  HWND answered_ = nullptr;
  int dialogs_seen_ = 0;
  SeenDialog seen_;
};

}  // namespace nvwin
