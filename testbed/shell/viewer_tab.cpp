#include "shell/viewer_tab.h"

#include <QFileInfo>
#include <QPushButton>
#include <array>
#include <optional>

#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

enum class Missing { kAskForBatch, kNothing };

struct ViewerButton {
  const char* label;
  QString SamplePaths::*file;
  std::optional<const char*> title;  // none: the caption is kept
  bool print_allowed;
  Missing missing;
};

const std::array kButtons = {
    ViewerButton{"?BUTTON1:10", &SamplePaths::jpg_combined, std::nullopt, true, Missing::kAskForBatch},
    ViewerButton{"?BUTTON1:11", &SamplePaths::jpg_combined, "Print Button Disabled", false, Missing::kAskForBatch},
    ViewerButton{"?BUTTON1:22", &SamplePaths::good_pdf_view, std::nullopt, true, Missing::kNothing},
    ViewerButton{"?BUTTON1:13", &SamplePaths::textsearch_pdf, std::nullopt, true, Missing::kNothing},
    ViewerButton{"?BUTTON1:21", &SamplePaths::bookmarks_pdf, std::nullopt, true, Missing::kNothing},
};

const Message kRunTheBatchFirst{
    QStringLiteral("Error"),
    QStringLiteral("First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a single .PDF. "
                   "Then return here to view the combined PDF.")};

void Press(const ViewerButton& button, WindowFlow& flow, const QString& file) {
  if (!QFileInfo::exists(file)) {
    if (button.missing == Missing::kAskForBatch) flow.Show({kRunTheBatchFirst});
    return;
  }
  ViewerRequest request{PathBytes(file).toStdString(), {}, true, button.print_allowed};
  if (button.title) {
    request.title = QString::fromUtf8(*button.title);
    request.keep_caption = false;
  }
  ViewerWindow::Open(flow, request);
}

}  // namespace

void ConnectViewerTab(QWidget* window, WindowFlow& flow, const SamplePaths& paths) {
  for (const ViewerButton& button : kButtons) {
    auto* control = window->findChild<QPushButton*>(QLatin1String(button.label));
    QObject::connect(control, &QPushButton::clicked, window,
                     [&button, &flow, &paths] { Press(button, flow, paths.Found().*button.file); });
  }
}

}  // namespace vexbed
