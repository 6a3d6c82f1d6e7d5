#include "shell/testbed_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "common/core_bridge.h"
#include "common/window_units.h"
#include "core/extraction_actions.h"
#include "core/overview_text.h"
#include "core/testbed_controls.h"
#include "shell/control_layout.h"
#include "shell/icons.h"
#include "shell/viewer_tab.h"
#include "shell/window_resizer.h"

namespace vexbed {

namespace {

constexpr int kSpinX = 244;
constexpr int kSpinY = 36;

}  // namespace

TestBedWindow::TestBedWindow(QWidget* parent)
    : ChildWindow({"TestBed", QStringLiteral("Vexbed for Clarion Testbed Window"),
                   ProjectIcon(QStringLiteral("pdf.ico")), QColor(224, 224, 224), core::kTestBedWidth,
                   core::kTestBedHeight},
                  parent),
      paths_(core::SamplePaths::In(ToCore(QDir::currentPath()))),
      flow_(this) {
  BuildControls();
  ShowPaths();
  ConnectButtons();
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (close_pending_) CloseWindow();
  });
}


QWidget* TestBedWindow::AddTab(QTabWidget* sheet, const char* label, const char* text) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(label));
  sheet->addTab(page, QString::fromUtf8(text));
  return page;
}

void TestBedWindow::BuildControls() {
  const WindowUnits units(font());
  auto* close = new QPushButton(ProjectIcon(QStringLiteral("WAOK.ICO")), QStringLiteral("&OK"), this);
  close->setObjectName(QStringLiteral("?CLOSE"));
  close->setToolTip(QStringLiteral("Accept operation"));
  close->setStatusTip(QStringLiteral("Accept Operation"));
  close->setGeometry(units.Pixels(400, 199, 49, 16));
  connect(close, &QPushButton::clicked, this, &ChildWindow::CloseWindow);

  auto* sheet = new QTabWidget(this);
  sheet->setObjectName(QStringLiteral("?SHEET1"));
  sheet->setGeometry(units.Pixels(6, 6, 445, 190));
  QWidget* overview = AddTab(sheet, "?OVERVIEW", "Nolvane Overview");
  QWidget* batch = AddTab(sheet, "?TAB1_BATCH", "Batch Image -> PDF");
  QWidget* extraction = AddTab(sheet, "?TAB2_DATAEXTRACT", "Data Extraction");
  QWidget* viewer = AddTab(sheet, "?TAB3_PDFVIEWER", "PDF Viewer");
  QWidget* retrieve = AddTab(sheet, "?TAB4_RETRIEVEMETA", "Retrieve PDF Metadata/Text");
  // Control positions count from the window's top left; a tab's page starts
  // below the sheet's tab bar.
  const QPoint page_origin = sheet->pos() + QPoint(2, sheet->tabBar()->sizeHint().height() + 2);

  auto* text = new QPlainTextEdit(overview);
  text->setObjectName(QStringLiteral("?LOC:OVERVIEWTEXTBOX"));
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(FromCore(core::OverviewText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text->setGeometry(QRect(units.Pixels(14, 24, 430, 165).topLeft() - page_origin, units.Pixels(430, 165)));

  PlaceControls(batch, page_origin, units, core::BatchTabControls());
  PlaceControls(extraction, page_origin, units, core::DataExtractionTabControls());
  PlaceControls(viewer, page_origin, units, core::ViewerTabControls());
  PlaceControls(retrieve, page_origin, units, core::RetrieveTabControls());

  page_number_ = new QSpinBox(extraction);
  page_number_->setObjectName(QStringLiteral("?LOC:PAGENUMBER"));
  page_number_->setRange(-9999, 99999);  // picture N-5: a signed number, five wide
  page_number_->setValue(0);
  page_number_->setGeometry(QRect(units.Pixels(kSpinX, kSpinY, 0, 0).topLeft() - page_origin,
                                  page_number_->sizeHint()));

  // The tab control and the overview text grow with the window and OK keeps
  // to its bottom right corner; buttons, fields and the spin keep their
  // designed size and their place on their tab.
  auto* resizer = new WindowResizer(this);
  resizer->Register(sheet, Follow::kGrow);
  resizer->Register(text, Follow::kGrow);
  resizer->Register(close, Follow::kMoveCorner);
}

void TestBedWindow::ShowPaths() {
  for (const core::PathDisplay& shown : core::PathDisplays()) {
    auto* display = findChild<QLineEdit*>(QLatin1String(shown.label));
    display->setText(FromCore(paths_.*shown.path));
    display->setCursorPosition(0);
  }
}

void TestBedWindow::ConnectButtons() {
  for (const core::ActionButton& button : core::ActionButtons()) {
    connect(findChild<QPushButton*>(QLatin1String(button.label)), &QPushButton::clicked, this,
            [this, action = button.action] {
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
  const int page = page_number_->value();
  flow_.Run([paths = paths_.Found(), page] { return FromCore(core::ExtractSelectedPageToJpg(paths, page)); },
            [this] { page_number_->setValue(0); });
}

bool TestBedWindow::DeferClose() {
  close_pending_ = flow_.Busy();
  return close_pending_;
}

}  // namespace vexbed
