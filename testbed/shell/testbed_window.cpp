/*
 * Builds the test window and connects its buttons to the actions. The constructor creates the
 * controls first, because ShowPaths and ConnectButtons then look them up by object name. A click
 * takes a fresh copy of the paths through Found and gives it to flow_ together with the action.
 * The same flow_ decides whether a close has to wait, and its Idle signal carries out a close that
 * was put off.
 */
#include "shell/testbed_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "shell/batch_actions.h"
#include "shell/extraction_actions.h"
#include "shell/icons.h"
#include "shell/overview_text.h"
#include "shell/retrieve_actions.h"
#include "shell/testbed_controls.h"
#include "common/window_units.h"
#include "shell/viewer_tab.h"
#include "shell/window_resizer.h"

namespace vexbed {

namespace {

// In the same units as the control tables. The spot fills the gap on the data extraction tab
// between the left buttons, which end at x 209, and "?BUTTON2" at 293.
constexpr int kSpinX = 244;
constexpr int kSpinY = 36;

}  // namespace

TestBedWindow::TestBedWindow(QWidget* parent)
    : ChildWindow({"TestBed", QStringLiteral("Vexbed for Clarion Testbed Window"),
                   ProjectIcon(QStringLiteral("pdf.ico")), QColor(224, 224, 224), kWidth, kHeight},
                  parent),
      paths_(SamplePaths::In(QDir::currentPath())),
      flow_(this) {
  BuildControls();
  ShowPaths();
  ConnectButtons();
  // DeferClose notes a close that was asked for during work; once the flow is idle the close is
  // asked for again.
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (close_pending_) CloseWindow();
  });
}


QWidget* TestBedWindow::AddTab(QTabWidget* sheet, const char* label, const char* text) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(label));
  // The sheet takes ownership of the page, so nobody else deletes it. The label is only the object
  // name; the text is what the user sees.
  sheet->addTab(page, QString::fromUtf8(text));
  return page;
}

void TestBedWindow::BuildControls() {
  // Built from the window's font, so the design units turn into pixels that suit it.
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
  text->setPlainText(OverviewText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // The origin is in pixels, so it is taken off after the conversion and only from the position.
  // If 14, 24 came to 28, 48 pixels and the origin were 14, 40, the text would sit at 14, 8 on its
  // page.
  text->setGeometry(QRect(units.Pixels(14, 24, 430, 165).topLeft() - page_origin, units.Pixels(430, 165)));

  PlaceControls(batch, page_origin, units, BatchTabControls());
  PlaceControls(extraction, page_origin, units, DataExtractionTabControls());
  PlaceControls(viewer, page_origin, units, ViewerTabControls());
  PlaceControls(retrieve, page_origin, units, RetrieveTabControls());

  page_number_ = new QSpinBox(extraction);
  page_number_->setObjectName(QStringLiteral("?LOC:PAGENUMBER"));
  page_number_->setRange(-9999, 99999);  // picture N-5: a signed number, five wide
  page_number_->setValue(0);
  // Only the position is taken from the units, hence the zero size. The size hint of a spin box
  // depends on its range, so setRange has to come before this.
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

void TestBedWindow::SetDisplay(const char* label, const QString& text) {
  auto* display = findChild<QLineEdit*>(QLatin1String(label));
  display->setText(text);
  // Shows a long path from its start, since setText leaves the cursor at the end.
  display->setCursorPosition(0);
}

void TestBedWindow::ShowPaths() {
  SetDisplay("?LOC:CURRENTPATH", paths_.current);
  SetDisplay("?LOC:PATHGOODPDF", paths_.good_pdf);
  SetDisplay("?LOC:PATHBADPDF", paths_.bad_pdf);
  SetDisplay("?LOC:BMPPATH", paths_.bmp_folder);
  SetDisplay("?LOC:JPGPATH", paths_.jpg_folder);
  SetDisplay("?LOC:PNGPATH", paths_.png_folder);
  SetDisplay("?LOC:TIFPATH", paths_.tif_folder);
  SetDisplay("?LOC:BMPCOMBINEDPDFNAME", paths_.bmp_combined);
  SetDisplay("?LOC:JPGCOMBINEDPDFNAME", paths_.jpg_combined);
  SetDisplay("?LOC:PNGCOMBINEDPDFNAME", paths_.png_combined);
  SetDisplay("?LOC:TIFCOMBINEDPDFNAME", paths_.tif_combined);
  // One path goes to three displays on two tabs.
  SetDisplay("?LOC:TEXTSEARCHPDFNAME", paths_.textsearch_pdf);
  SetDisplay("?LOC:TEXTSEARCHPDFNAME:2", paths_.textsearch_pdf);
  SetDisplay("?LOC:TEXTSEARCHPDFNAME:3", paths_.textsearch_pdf);
  SetDisplay("?LOC:MERGEOUTPUT", paths_.merge_output);
  SetDisplay("?LOC:BOOKMARKPDFNAME", paths_.bookmarks_pdf);
  SetDisplay("?LOC:GOODPDFNAME", paths_.good_pdf_view);
}

void TestBedWindow::OnButton(const char* label, std::function<Messages(const SamplePaths&)> action) {
  auto* button = findChild<QPushButton*>(QLatin1String(label));
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
    // Found runs at the click, before the work starts, and the job holds copies of the paths and
    // the action. It therefore does not touch the window's members while it runs.
    flow_.Run([paths = paths_.Found(), action] { return action(paths); });
  });
}

void TestBedWindow::ConnectButtons() {
  // TestConnection takes no paths, so a lambda gives it the signature OnButton expects.
  OnButton("?BUTTON1", [](const SamplePaths&) { return TestConnection(); });
  OnButton("?BUTTON1:2", RetrievePageCount);
  OnButton("?BUTTON1:5", CheckBadPdf);
  OnButton("?BUTTON1:15", RetrieveMetadata);
  OnButton("?BUTTON1:12", SearchSinglePage);
  OnButton("?BUTTON1:17", SearchWholePdf);
  OnButton("?BUTTON1:3", ExtractPageOneToJpg);
  OnButton("?BUTTON1:4", ExtractPageThreeToPdf);
  OnButton("?BUTTON1:14", ExtractSelectedPages);
  OnButton("?BUTTON1:18", SplitIntoPages);
  OnButton("?BUTTON1:20", ExtractBookmarks);
  OnButton("?BUTTON1:19", ExtractPageText);
  OnButton("?BUTTON1:16", MergeFolder);
  // The batch is built inside the job from the paths matched at the click, not from those known
  // when the button was connected.
  OnButton("?BUTTON1:7", [](const SamplePaths& p) { return CombineImages(BmpBatch(p)); });
  OnButton("?BUTTON1:6", [](const SamplePaths& p) { return CombineImages(JpgBatch(p)); });
  OnButton("?BUTTON1:8", [](const SamplePaths& p) { return CombineImages(PngBatch(p)); });
  OnButton("?BUTTON1:9", [](const SamplePaths& p) { return CombineImages(TiffBatch(p)); });
  // Connected apart from the others because it also needs the spin's value and a step after the
  // work.
  connect(findChild<QPushButton*>(QStringLiteral("?BUTTON2")), &QPushButton::clicked, this,
          &TestBedWindow::ExtractSelectedPage);
  ConnectViewerTab(this, flow_, paths_);
}

void TestBedWindow::ExtractSelectedPage() {
  // The spin's content is taken in before the work, and set back to 0 after
  // it in every case.
  page_number_->interpretText();
  const int page = page_number_->value();
  // The number is copied into the job, so the work never reads the spin box; the second function
  // is the step that resets it.
  flow_.Run([paths = paths_.Found(), page] { return ExtractSelectedPageToJpg(paths, page); },
            [this] { page_number_->setValue(0); });
}

bool TestBedWindow::DeferClose() {
  // Set anew on each call: true while work runs, and cleared by a call made when the flow is idle.
  // A true result means the close has to wait.
  close_pending_ = flow_.Busy();
  return close_pending_;
}

}  // namespace vexbed
