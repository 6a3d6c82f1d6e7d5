/*
 * Builds the frame's menus from the core tables, sends each chosen command through one switch, and
 * hosts the TestBed and About windows as MDI children. Both kinds open through AddChild, which
 * places the child, arranges for its placement to be saved and refreshes the Window menu's list.
 * The menus have to exist before the first child opens, because that refresh works on the Window
 * menu. Closing the frame can take two passes: closeEvent refuses while a child remains, and
 * OnChildGone closes the frame again once the last one is gone.
 */
#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "shell/about_window.h"
#include "shell/child_arrangement.h"
#include "shell/edit_actions.h"
#include "shell/icons.h"
#include "shell/testbed_window.h"
#include "shell/window_placement.h"
#include "viewer/viewer_window.h"
#include "common/core_bridge.h"
#include "common/window_units.h"
#include "core/shell_layout.h"
#include "core/window_placement.h"

namespace vexbed {

namespace {

QAction* AddItem(QMenu* menu, const core::MenuItem& item) {
  if (item.separator_before) menu->addSeparator()->setObjectName(QStringLiteral("?SEPARATOR1"));
  QAction* action = menu->addAction(QString::fromUtf8(item.text));
  // The label serves as the object name, by which the tour finds "?TILE" to trigger it.
  action->setObjectName(QLatin1String(item.label));
  if (item.icon != nullptr) action->setIcon(ProjectIcon(QLatin1String(item.icon)));
  if (item.tooltip != nullptr) {
    action->setToolTip(QString::fromUtf8(item.tooltip));
    action->setStatusTip(QString::fromUtf8(item.tooltip));
  }
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* label, const char* text) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(text));
  menu->setObjectName(QLatin1String(label));
  menu->menuAction()->setObjectName(QLatin1String(label));
  // Qt hides the tooltips of menu items by default, so those set in AddItem would not appear
  // without this.
  menu->setToolTipsVisible(true);
  return menu;
}

}  // namespace

MainFrame::MainFrame(core::IniFile& ini) : ini_(ini), area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QLatin1String(core::kFrameCaption));
  setWindowIcon(ProjectIcon(QLatin1String(core::kFrameIcon)));
  // Must precede the resize below, which derives its pixels from font().
  setFont(WindowFont());
  area_->setObjectName(QStringLiteral("mdiArea"));
  // A child that no longer fits the client area stays reachable.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  resize(WindowUnits(font()).Pixels(core::kFrameSize.width, core::kFrameSize.height));
  BuildMenus();
}

void MainFrame::Start() {
  RestorePlacement(ini_, {this, QLatin1String(core::kMainSection), true});
  show();
  BringBackOnScreen(*this, WindowUnits(font()).Pixels(core::kFrameSize.width, core::kFrameSize.height));
  OpenTestBed();
}

void MainFrame::BuildMenus() {
  for (const core::Menu& shown : core::FrameMenus()) {
    QMenu* menu = AddMenu(menuBar(), shown.label, shown.text);
    for (const core::MenuItem& item : shown.items) {
      // Copied by value into the lambda, which outlives this pass of the loop.
      const core::MenuCommand command = item.command;
      connect(AddItem(menu, item), &QAction::triggered, this, [this, command] { Run(command); });
    }
    // Called after the menu's own items are in, since everything behind the list's separator is
    // treated as a window entry.
    if (qstrcmp(shown.label, "?WINDOWMENU") == 0) BuildWindowList(menu);
  }
  QAction* about = menuBar()->addAction(QString::fromUtf8(core::kAboutItem.text));
  about->setObjectName(QLatin1String(core::kAboutItem.label));
  connect(about, &QAction::triggered, this, [this] { Run(core::kAboutItem.command); });
}

void MainFrame::Run(core::MenuCommand command) {
  using C = core::MenuCommand;
  switch (command) {
    case C::kOpenTestBed: OpenTestBed(); break;
    case C::kExit: close(); break;
    case C::kCut: EditFocused(EditAction::kCut); break;
    case C::kCopy: EditFocused(EditAction::kCopy); break;
    case C::kPaste: EditFocused(EditAction::kPaste); break;
    // Our own arrangements: Qt's tiling widens the frame until every child
    // fits at its smallest size, past the screen.
    case C::kTile: TileChildren(*area_); break;
    case C::kCascade: CascadeChildren(*area_); break;
    case C::kArrangeIcons: ArrangeIcons(); break;
    case C::kAbout: OpenAbout(); break;
  }
}

void MainFrame::BuildWindowList(QMenu* menu) {
  window_menu_ = menu;
  list_start_ = window_menu_->addSeparator();
  connect(window_menu_, &QMenu::aboutToShow, this, &MainFrame::RefreshWindowList);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainFrame::RefreshWindowList);
}

void MainFrame::RefreshWindowList() {
  const QList<QAction*> actions = window_menu_->actions();
  // Drops every action behind the separator and rebuilds the list, so an item added there by other
  // code would vanish at the next refresh.
  for (qsizetype i = actions.indexOf(list_start_) + 1; i < actions.size(); ++i) {
    window_menu_->removeAction(actions[i]);
    // Choosing an entry activates a child, which can bring us back here while that entry is still
    // emitting triggered; deleting it at once would destroy the sender in mid-signal.
    actions[i]->deleteLater();
  }
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  list_start_->setVisible(!windows.isEmpty());
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* child = windows[i];
    QAction* entry = window_menu_->addAction(
        FromCore(core::WindowListEntry(static_cast<int>(i) + 1, ToCore(child->windowTitle()))));
    entry->setObjectName(QStringLiteral("windowListEntry"));
    entry->setCheckable(true);
    entry->setChecked(child == area_->activeSubWindow());
    connect(entry, &QAction::triggered, area_, [this, child] { area_->setActiveSubWindow(child); });
  }
}

void MainFrame::ArrangeIcons() {
  // Minimised windows in a row along the bottom of the area, left to right.
  int x = 0;
  for (QMdiSubWindow* child : area_->subWindowList(QMdiArea::CreationOrder)) {
    if (!child->isMinimized()) continue;
    // With a viewport 600 high and two icons of 160 by 30, they land at (0, 570) and (160, 570).
    child->move(x, area_->viewport()->height() - child->height());
    x += child->width();
  }
}

template <typename Window>
Window* MainFrame::AddChild(Window* content) {
  // The object name doubles as the INI section, so it must be set before this call. Children with
  // the same name share one saved placement, and the last one closed wins.
  const QString section = content->objectName();
  QMdiSubWindow* child = area_->addSubWindow(content);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(content->windowIcon());
  child->adjustSize();
  // The fitted size becomes the lower limit before the restore, so a smaller saved size cannot
  // squeeze the content.
  child->setMinimumSize(child->size());
  if (RestorePlacement(ini_, {child, section, true})) {
    BringBackIntoArea(*area_, *child);
  } else {
    PlaceBesideOthers(*area_, *child);
  }
  connect(content, &ChildWindow::CloseAccepted, this,
          [this, child, section] { SavePlacement(ini_, {child, section, true}); });
  // Queued, so the handler runs from the event loop after the child's destruction is over and not
  // in the middle of it.
  connect(child, &QObject::destroyed, this, &MainFrame::OnChildGone, Qt::QueuedConnection);
  child->show();
  RefreshWindowList();
  return content;
}

TestBedWindow* MainFrame::OpenTestBed() { return AddChild(new TestBedWindow); }

AboutWindow* MainFrame::OpenAbout() { return AddChild(new AboutWindow); }

void MainFrame::OnChildGone() {
  RefreshWindowList();
  // closing_ is never reset, so a close that had to wait stays requested until the last child has
  // gone.
  if (closing_ && area_->subWindowList().isEmpty()) close();
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // The viewers first, since a TestBed window waits for its viewer. Child
  // windows save their placement as they close; one still busy with a call
  // closes when it is done, and the frame follows it.
  closing_ = true;
  ViewerWindow::CloseAll();
  area_->closeAllSubWindows();
  if (!area_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  SavePlacement(ini_, {this, QLatin1String(core::kMainSection), true});
  event->accept();
}

}  // namespace vexbed
