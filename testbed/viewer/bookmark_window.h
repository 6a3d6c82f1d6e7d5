// CONTENTSWINDOW, "PDF Bookmarks": the viewer's bookmark list, one indented
// title per row. "Go to Page" (or a double click) picks the selected row's
// page and closes the window; "Close" closes it without a page.
#pragma once

#include <QDialog>
#include <vector>

#include "core/bookmarks.h"

class QListWidget;

namespace vexbed {

class BookmarkWindow : public QDialog {
  Q_OBJECT

 public:
  BookmarkWindow(const std::vector<core::BookmarkEntry>& bookmarks, QWidget* parent);

  // The page picked; 0 when none was.
  int ChosenPage() const { return chosen_page_; }

 private:
  void GoToSelected();

  const std::vector<core::BookmarkEntry>& bookmarks_;
  QListWidget* list_;
  int chosen_page_ = 0;
};

}  // namespace vexbed
