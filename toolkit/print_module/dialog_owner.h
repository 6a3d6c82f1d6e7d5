// The window that owns the print dialog, and the application the dialog
// needs: the caller's, or one made for this call when the process has none.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <memory>

namespace nvprint {

class DialogOwner {
 public:
  // An owner for a native window id: a widget of this process, or a window
  // the X server knows. Null when the id is no such window, or when this
  // thread cannot show a dialog (another thread owns the GUI, or there is no
  // application and this is not the main thread, or no display answers).
  static std::unique_ptr<DialogOwner> For(intptr_t window_id);
  ~DialogOwner();

  QWidget* Widget() const { return widget_; }
  // A window of another program or toolkit; the dialog stays above it.
  QWindow* Foreign() const { return foreign_.get(); }

 private:
  DialogOwner() = default;

  // Declared first, so it goes last.
  std::unique_ptr<QApplication> own_application_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QWindow> foreign_;
};

}  // namespace nvprint
