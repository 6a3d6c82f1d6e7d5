// Rotate 180: the question, the save dialog, the rotated copy and the switch
// to it.
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>

#include "nolvane.h"
#include "common/core_bridge.h"
#include "core/rotate_name.h"
#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

constexpr int kCurrentPage = 1;
constexpr int kAllPages = 2;
constexpr int kHalfTurn = 180;

const QString kCaption = QStringLiteral("Rotate PDF");

QMessageBox* RotateQuestion(QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::Warning, kCaption,
                              QStringLiteral("Rotate the current page or every page by 180 degrees?"),
                              QMessageBox::NoButton, parent);
  box->setObjectName(QStringLiteral("rotateQuestion"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  QPushButton* current = box->addButton(QStringLiteral("Current page"), QMessageBox::AcceptRole);
  current->setObjectName(QStringLiteral("currentPage"));
  box->addButton(QStringLiteral("All pages"), QMessageBox::AcceptRole)->setObjectName(QStringLiteral("allPages"));
  QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  box->setDefaultButton(current);
  box->setEscapeButton(cancel);
  return box;
}

QFileDialog* SaveDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Save rotated PDF as"), QDir::currentPath(),
                                 QStringLiteral("PDF files (*.pdf)"));
  dialog->setObjectName(QStringLiteral("rotateSaveDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::NonModal);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The library refuses an existing output with its own message.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // The detail view's columns as wide as what they show, not cut short.
  if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  dialog->selectFile(QStringLiteral("Rotated.pdf"));
  return dialog;
}

int Rotate(int choice, const std::string& file, int page, const std::string& save_name) {
  if (choice == kCurrentPage) return NV_RotatePDFPage(file.c_str(), page, kHalfTurn, save_name.c_str());
  return NV_RotatePDFAllPages(file.c_str(), kHalfTurn, save_name.c_str());
}

}  // namespace

void ViewerWindow::RotateAndSave() {
  flow_.Begin();
  QMessageBox* question = RotateQuestion(this);
  connect(question, &QDialog::finished, this, [this, question] {
    QAbstractButton* answer = question->clickedButton();
    const int choice = answer == nullptr                                          ? 0
                       : answer->objectName() == QLatin1String("currentPage") ? kCurrentPage
                       : answer->objectName() == QLatin1String("allPages")    ? kAllPages
                                                                               : 0;
    if (choice != 0) AskSaveName(choice);
    flow_.End();
  });
  question->show();
}

void ViewerWindow::AskSaveName(int choice) {
  flow_.Begin();
  QFileDialog* dialog = SaveDialog(this);
  connect(dialog, &QDialog::finished, this, [this, dialog, choice](int result) {
    const QStringList chosen = dialog->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
      const core::RotatedName name = core::RotatedSaveName(chosen.first().toStdU16String());
      if (name.utf8.empty()) {
        Tell({kCaption, FromCore(name.refusal)});
      } else {
        SaveRotated(choice, name.utf8);
      }
    }
    flow_.End();
  });
  dialog->show();
}

void ViewerWindow::SaveRotated(int choice, const std::string& save_name) {
  Call<int>([choice, file = current_file_, page = current_page_, save_name] {
              return Rotate(choice, file, page, save_name);
            },
            [this, save_name](int r) {
              if (r == NV_DOC_OUTPUT_EXISTS) {
                Tell({kCaption, QStringLiteral("The output already exists. Choose a new filename.")});
                return;
              }
              if (r != NV_OK) {
                Tell({kCaption, QStringLiteral("Could not save the rotated PDF. DLL returned %1").arg(r)});
                return;
              }
              const std::string previous = current_file_;
              current_file_ = save_name;
              RenderPreview(current_page_, [this, previous, save_name](int rendered) {
                if (rendered != NV_OK) {
                  current_file_ = previous;
                  Tell({kCaption, QStringLiteral("Saved %1 but could not preview it.").arg(FromCore(save_name))});
                  return;
                }
                FlipAndShow();
                SetZone2(QStringLiteral("Viewing saved copy: ") + FromCore(current_file_));
              });
            });
}

}  // namespace vexbed
