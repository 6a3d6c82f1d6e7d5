/*
 * Shows one row per bookmark and turns the selected row into a page number. Rows are added in the
 * vector's order, so a row number is also the index into bookmarks_. The Go button and a double
 * click share GoToSelected, while Close leaves the chosen page at 0. The vector is held by
 * reference and must outlive the window.
 */
#include "viewer/bookmark_window.h"

#include <QListWidget>
#include <QPushButton>

#include "common/window_units.h"
#include "core/viewer_layout.h"

namespace vexbed {

BookmarkWindow::BookmarkWindow(const std::vector<core::BookmarkEntry>& bookmarks, QWidget* parent)
    : QDialog(parent), bookmarks_(bookmarks), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("CONTENTSWINDOW"));
  setWindowTitle(QLatin1String(core::kBookmarkWindowCaption));
  setFont(WindowFont());
  const WindowUnits units(font());
  setFixedSize(units.Pixels(core::kBookmarkWindowSize.width, core::kBookmarkWindowSize.height));

  list_->setObjectName(QStringLiteral("?BOOKMARKLIST"));
  list_->setGeometry(PixelsOf(units, core::kBookmarkListUnits));
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setStyleSheet(QStringLiteral("QListWidget::item { padding-left: %1px; }").arg(units.PixelsAcross(core::kBookmarkIndentUnits)));
  for (const core::BookmarkEntry& entry : bookmarks_) list_->addItem(QString::fromStdString(entry.label));
  // Go works at once on the first entry; an empty list still has no current row.
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, &BookmarkWindow::GoToSelected);

  auto* go = new QPushButton(QLatin1String(core::kBookmarkGoText), this);
  go->setObjectName(QStringLiteral("?BOOKMARKGO"));
  go->setGeometry(PixelsOf(units, core::kBookmarkGoUnits));
  connect(go, &QPushButton::clicked, this, &BookmarkWindow::GoToSelected);
  auto* close = new QPushButton(QLatin1String(core::kBookmarkCloseText), this);
  close->setObjectName(QStringLiteral("?BOOKMARKCLOSE"));
  close->setGeometry(PixelsOf(units, core::kBookmarkCloseUnits));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void BookmarkWindow::GoToSelected() {
  const int row = list_->currentRow();
  // Without a selection the row is -1, and the window stays open.
  if (row < 0 || row >= static_cast<int>(bookmarks_.size())) return;
  // Stored before accept(), because the finished signal makes the viewer read it.
  chosen_page_ = bookmarks_[row].page;
  accept();
}

}  // namespace vexbed
