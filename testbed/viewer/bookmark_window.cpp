#include "viewer/bookmark_window.h"

#include <QListWidget>
#include <QPushButton>

#include "common/window_units.h"

namespace vexbed {

BookmarkWindow::BookmarkWindow(const std::vector<core::BookmarkEntry>& bookmarks, QWidget* parent)
    : QDialog(parent), bookmarks_(bookmarks), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("CONTENTSWINDOW"));
  setWindowTitle(QStringLiteral("PDF Bookmarks"));
  setFont(WindowFont());
  const WindowUnits units(font());
  setFixedSize(units.Pixels(kWidth, kHeight));

  list_->setObjectName(QStringLiteral("?BOOKMARKLIST"));
  list_->setGeometry(units.Pixels(6, 6, 338, 185));
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setStyleSheet(QStringLiteral("QListWidget::item { padding-left: %1px; }").arg(units.PixelsAcross(2)));
  for (const core::BookmarkEntry& entry : bookmarks_) list_->addItem(QString::fromStdString(entry.label));
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, &BookmarkWindow::GoToSelected);

  auto* go = new QPushButton(QStringLiteral("&Go to Page"), this);
  go->setObjectName(QStringLiteral("?BOOKMARKGO"));
  go->setGeometry(units.Pixels(224, 197, 64, 15));
  connect(go, &QPushButton::clicked, this, &BookmarkWindow::GoToSelected);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("?BOOKMARKCLOSE"));
  close->setGeometry(units.Pixels(292, 197, 52, 15));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void BookmarkWindow::GoToSelected() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(bookmarks_.size())) return;
  chosen_page_ = bookmarks_[row].page;
  accept();
}

}  // namespace vexbed
