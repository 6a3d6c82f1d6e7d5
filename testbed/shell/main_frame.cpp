#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "shell/about_window.h"
#include "shell/child_arrangement.h"
#include "shell/edit_actions.h"
#include "shell/icons.h"
#include "shell/ini_file.h"
#include "shell/testbed_window.h"
#include "shell/window_placement.h"
#include "viewer/viewer_window.h"
#include "common/window_units.h"

namespace vexbed {

namespace {

struct MenuItem {
  const char* label;
  const char* text;
  const char* icon;
  const char* tooltip;
};

QAction* AddItem(QMenu* menu, const MenuItem& item) {
  QAction* action = menu->addAction(QString::fromUtf8(item.text));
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
  menu->setToolTipsVisible(true);
  return menu;
}

}  // namespace

MainFrame::MainFrame(IniFile& ini) : ini_(ini), area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("Nolvane for Clarion Demo 1.0"));
  setWindowIcon(ProjectIcon(QStringLiteral("pdf.ico")));
  setFont(WindowFont());
  area_->setObjectName(QStringLiteral("mdiArea"));
  setCentralWidget(area_);
  resize(WindowUnits(font()).Pixels(kWidth, kHeight));
  BuildMenus();
}

void MainFrame::Start() {
  RestorePlacement(ini_, {this, QStringLiteral("Main"), true});
  show();
  BringBackOnScreen(*this, WindowUnits(font()).Pixels(kWidth, kHeight));
  OpenTestBed();
}

void MainFrame::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(bar, "?FILEMENU", "&File");
  connect(AddItem(file, {"?TESTBED", "Testbed Window", "testbed.ico", nullptr}), &QAction::triggered, this,
          &MainFrame::OpenTestBed);
  file->addSeparator()->setObjectName(QStringLiteral("?SEPARATOR1"));
  connect(AddItem(file, {"?EXIT", "E&xit", "exit.ico", "Exit this application"}), &QAction::triggered, this,
          &QWidget::close);

  QMenu* edit = AddMenu(bar, "?EDITMENU", "&Edit");
  connect(AddItem(edit, {"?CUT", "Cu&t", "cut.ico", "Cut Selection To Clipboard"}), &QAction::triggered, this,
          [] { EditFocused(EditAction::kCut); });
  connect(AddItem(edit, {"?COPY", "&Copy", "copy.ico", "Copy Selection To Clipboard"}), &QAction::triggered,
          this, [] { EditFocused(EditAction::kCopy); });
  connect(AddItem(edit, {"?PASTE", "&Paste", "paste.ico", "Paste From Clipboard"}), &QAction::triggered, this,
          [] { EditFocused(EditAction::kPaste); });

  BuildWindowMenu();

  QAction* about = bar->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("?ITEM1"));
  connect(about, &QAction::triggered, this, &MainFrame::OpenAbout);
}

void MainFrame::BuildWindowMenu() {
  window_menu_ = AddMenu(menuBar(), "?WINDOWMENU", "&Window");
  constexpr char kArrangeTip[] = "Arrange multiple opened windows";
  // Our own arrangements: Qt's tiling widens the frame until every child
  // fits at its smallest size, past the screen.
  connect(AddItem(window_menu_, {"?TILE", "T&ile", "tile.ico", kArrangeTip}), &QAction::triggered, this,
          [this] { TileChildren(*area_); });
  connect(AddItem(window_menu_, {"?CASCADE", "&Cascade", "cascade.ico", kArrangeTip}), &QAction::triggered,
          this, [this] { CascadeChildren(*area_); });
  connect(AddItem(window_menu_, {"?ARRANGE", "&Arrange Icons", "arrange.ico", "Arrange the icons for minimized windows"}),
          &QAction::triggered, this, &MainFrame::ArrangeIcons);
  list_start_ = window_menu_->addSeparator();
  connect(window_menu_, &QMenu::aboutToShow, this, &MainFrame::RefreshWindowList);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainFrame::RefreshWindowList);
}

void MainFrame::RefreshWindowList() {
  const QList<QAction*> actions = window_menu_->actions();
  for (qsizetype i = actions.indexOf(list_start_) + 1; i < actions.size(); ++i) {
    window_menu_->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  list_start_->setVisible(!windows.isEmpty());
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* child = windows[i];
    QAction* entry = window_menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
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
    child->move(x, area_->viewport()->height() - child->height());
    x += child->width();
  }
}

template <typename Window>
Window* MainFrame::AddChild(Window* content) {
  const QString section = content->objectName();
  QMdiSubWindow* child = area_->addSubWindow(content);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(content->windowIcon());
  child->adjustSize();
  child->setMinimumSize(child->size());
  if (RestorePlacement(ini_, {child, section, true})) {
    BringBackIntoArea(*area_, *child);
  } else {
    PlaceBesideOthers(*area_, *child);
  }
  connect(content, &ChildWindow::CloseAccepted, this,
          [this, child, section] { SavePlacement(ini_, {child, section, true}); });
  connect(child, &QObject::destroyed, this, &MainFrame::OnChildGone, Qt::QueuedConnection);
  child->show();
  RefreshWindowList();
  return content;
}

TestBedWindow* MainFrame::OpenTestBed() { return AddChild(new TestBedWindow); }

AboutWindow* MainFrame::OpenAbout() { return AddChild(new AboutWindow); }

void MainFrame::OnChildGone() {
  RefreshWindowList();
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
  SavePlacement(ini_, {this, QStringLiteral("Main"), true});
  event->accept();
}

}  // namespace vexbed
