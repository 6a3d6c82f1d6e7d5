// The viewer's bookmark window: the viewer waits while it is open, then goes
// to the page picked.
#include "viewer/bookmark_window.h"
#include "viewer/viewer_window.h"

namespace vexbed {

void ViewerWindow::OpenBookmarkWindow() {
  flow_.Begin();
  auto* window = new BookmarkWindow(session_.Bookmarks(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::NonModal);
  connect(window, &QDialog::finished, this, [this, window] {
    const int chosen = window->ChosenPage();
    if (chosen > 0) GoToPage(chosen);
    flow_.End();
  });
  window->show();
}

}  // namespace vexbed
