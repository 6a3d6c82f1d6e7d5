/*
 * Builds the window from the core layout tables and ties its buttons to library operations. A
 * click takes a fresh copy of the sample paths and hands it with the operation to flow_, and the
 * operation's result comes back as messages to show. Controls are found again by object name, so
 * BuildControls has to run before the paths are shown and the buttons connected. A close requested
 * during a call is noted in close_pending_ and carried out when flow_ reports that it is idle.
 */
#include "shell/testbed_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "common/core_bridge.h"
#include "common/return_presses.h"
#include "common/window_units.h"
#include "core/extraction_actions.h"
#include "core/overview_text.h"
#include "core/shell_layout.h"
#include "core/window_placement.h"
#include "core/testbed_controls.h"
#include "shell/control_layout.h"
#include "shell/icons.h"
#include "shell/viewer_tab.h"
#include "shell/window_resizer.h"

namespace vexbed {

TestBedWindow::TestBedWindow(QWidget* parent)
    : ChildWindow({core::kTestBedSection, QLatin1String(core::kTestBedCaption),
                   ProjectIcon(QLatin1String(core::kTestBedIcon)), QColor(224, 224, 224), core::kTestBedWidth,
                   core::kTestBedHeight},
                  parent),
      paths_(core::SamplePaths::In(ToCore(QDir::currentPath()))),
      flow_(this) {
  BuildControls();
  PressFocusedButtonsOnReturn();
  ShowPaths();
  ConnectButtons();
  // The second half of DeferClose: a close put off during a call is taken up again here.
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (close_pending_) CloseWindow();
  });
}


void TestBedWindow::BuildControls() {
  const WindowUnits units(font());
  const core::PlacedButton& ok = core::kTestBedClose;
  auto* close = new QPushButton(ProjectIcon(QLatin1String(ok.icon)), QString::fromUtf8(ok.text), this);
  close->setObjectName(QLatin1String(ok.label));
  close->setToolTip(QString::fromUtf8(ok.tooltip));
  close->setStatusTip(QString::fromUtf8(ok.status));
  close->setGeometry(PixelsOf(units, ok.units));
  connect(close, &QPushButton::clicked, this, &ChildWindow::CloseWindow);

  auto* sheet = new QTabWidget(this);
  sheet->setObjectName(QStringLiteral("?SHEET1"));
  sheet->setGeometry(PixelsOf(units, core::kSheetUnits));
  // The pages are addressed by position below, so TestBedTabs must give at least five tabs in this
  // order: overview, batch, extraction, viewer, retrieve.
  std::vector<QWidget*> tabs;
  for (const core::Tab& tab : core::TestBedTabs()) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(tab.label));
    sheet->addTab(page, QString::fromUtf8(tab.text));
    tabs.push_back(page);
  }
  QWidget* overview = tabs[0];
  QWidget* extraction = tabs[2];
  // Control positions count from the window's top left; a tab's page starts
  // below the sheet's tab bar.
  const QPoint page_origin = sheet->pos() + QPoint(2, sheet->tabBar()->sizeHint().height() + 2);

  auto* text = new QPlainTextEdit(overview);
  text->setObjectName(QLatin1String(core::kOverviewLabel));
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(FromCore(core::OverviewText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // Subtracting the origin turns window positions into page positions. With the sheet at (10, 10)
  // and a tab bar 28 high the origin is (12, 40), so a control designed at (30, 80) goes to (18,
  // 40) on its page.
  text->setGeometry(PixelsOf(units, core::kOverviewUnits).translated(-page_origin));

  PlaceControls(tabs[1], page_origin, units, core::BatchTabControls());
  PlaceControls(extraction, page_origin, units, core::DataExtractionTabControls());
  PlaceControls(tabs[3], page_origin, units, core::ViewerTabControls());
  PlaceControls(tabs[4], page_origin, units, core::RetrieveTabControls());

  page_number_ = new QSpinBox(extraction);
  page_number_->setObjectName(QLatin1String(core::kPageSpinLabel));
  // The range comes before the value, because a spin box clamps a value to the range it has at
  // that moment.
  page_number_->setRange(core::kPageSpinLowest, core::kPageSpinHighest);
  page_number_->setValue(core::kPageSpinStart);
  const QPoint spin(units.PixelsAcross(core::kPageSpinUnits.x), units.PixelsDown(core::kPageSpinUnits.y));
  page_number_->setGeometry(QRect(spin - page_origin, page_number_->sizeHint()));
  // The spin is created after the tab's other controls and would come last in the tab order. The
  // control it follows is looked up by name, so PlaceControls must already have made it.
  QWidget::setTabOrder(extraction->findChild<QWidget*>(QLatin1String(core::kPageSpinFollows)), page_number_);

  // The tab control and the overview text grow with the window and OK keeps
  // to its bottom right corner; buttons, fields and the spin keep their
  // designed size and their place on their tab.
  auto* resizer = new WindowResizer(this);
  resizer->Register(sheet, Follow::kGrow);
  resizer->Register(text, Follow::kGrow);
  resizer->Register(close, Follow::kMoveCorner);
}

void TestBedWindow::ShowPaths() {
  // Each entry pairs a field's label with a pointer to a member of the paths. The lookup is used
  // unchecked, so every label must belong to a QLineEdit on one of the tabs.
  for (const core::PathDisplay& shown : core::PathDisplays()) {
    auto* display = findChild<QLineEdit*>(QLatin1String(shown.label));
    display->setText(FromCore(paths_.*shown.path));
    // Setting the text leaves the cursor at the end, which would scroll a long path to its tail;
    // this shows its start.
    display->setCursorPosition(0);
    // A long path ends mid-name in the field; the tooltip shows it whole.
    display->setToolTip(display->text());
  }
}

void TestBedWindow::ConnectButtons() {
  for (const core::ActionButton& button : core::ActionButtons()) {
    connect(findChild<QPushButton*>(QLatin1String(button.label)), &QPushButton::clicked, this,
            [this, action = button.action] {
              // Found() runs at the click and the work owns the result, so it never reads paths_
              // from the worker thread and sees the files as they are named now.
              flow_.Run([paths = paths_.Found(), action] { return FromCore(action(paths)); });
            });
  }
  connect(findChild<QPushButton*>(QLatin1String(core::kSelectedPageButton)), &QPushButton::clicked, this,
          &TestBedWindow::ExtractSelectedPage);
  ConnectViewerTab(this, flow_, paths_);
}

void TestBedWindow::ExtractSelectedPage() {
  // The spin's content is taken in before the work, and set back to 0 after
  // it in every case.
  page_number_->interpretText();
  // Read here, since the work must not touch a widget from the worker thread.
  const int page = page_number_->value();
  flow_.Run([paths = paths_.Found(), page] { return FromCore(core::ExtractSelectedPageToJpg(paths, page)); },
            [this] { page_number_->setValue(core::kPageSpinStart); });
}

// Worked out anew at each request: during a call the answer is true and the close waits for Idle,
// otherwise it is false and any older request is cleared.
bool TestBedWindow::DeferClose() {
  close_pending_ = flow_.Busy();
  return close_pending_;
}

}  // namespace vexbed
