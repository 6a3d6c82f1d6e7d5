// Rotate 180: the question, the save dialog, the rotated copy and the switch
// to it; the texts, the name rules and the outcomes are the core's.
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <optional>

#include "common/core_bridge.h"
#include "core/rotate_name.h"
#include "core/viewer_rules.h"
#include "nolvane.h"
#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

using core::RotateChoice;

// Builds the question but leaves showing it to the caller. Choice later recognises the pressed
// button by its object name, so a name changed here must change there too, while the visible texts
// may change freely.
QMessageBox* RotateQuestion(QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::Warning, QLatin1String(core::kRotateCaption),
                              QLatin1String(core::kRotateQuestion), QMessageBox::NoButton, parent);
  box->setObjectName(QStringLiteral("rotateQuestion"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  QPushButton* current = box->addButton(QLatin1String(core::kRotateCurrentPage), QMessageBox::AcceptRole);
  current->setObjectName(QStringLiteral("currentPage"));
  box->addButton(QLatin1String(core::kRotateAllPages), QMessageBox::AcceptRole)
      ->setObjectName(QStringLiteral("allPages"));
  QPushButton* cancel = box->addButton(QLatin1String(core::kRotateCancel), QMessageBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  box->setDefaultButton(current);
  // Escape and the close box then count as Cancel, so Choice finds no page choice and nothing is
  // saved.
  box->setEscapeButton(cancel);
  return box;
}

// The answer's choice; none for Cancel or the close box.
std::optional<RotateChoice> Choice(const QAbstractButton* answer) {
  if (answer == nullptr) return std::nullopt;
  if (answer->objectName() == QLatin1String("currentPage")) return RotateChoice::kCurrentPage;
  if (answer->objectName() == QLatin1String("allPages")) return RotateChoice::kAllPages;
  return std::nullopt;
}

QFileDialog* SaveDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent, QLatin1String(core::kRotateSaveTitle), QDir::currentPath(),
                                 QLatin1String(core::kRotateSaveFilter));
  dialog->setObjectName(QStringLiteral("rotateSaveDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::NonModal);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The library refuses an existing output with its own message.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's own dialog holds the tree view looked up below; a platform dialog has no such child
  // widget, so this option has to come first.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // The detail view's columns as wide as what they show, not cut short.
  if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  dialog->selectFile(QLatin1String(core::kRotateSaveName));
  return dialog;
}

}  // namespace

// Asks which pages to turn and returns at once; the rest follows when the box finishes.
// AskSaveName and SaveRotated each begin their own stretch of work before the enclosing handler
// calls End, so the viewer stays busy from the question to the last step.
void ViewerWindow::RotateAndSave() {
  flow_.Begin();
  QMessageBox* question = RotateQuestion(this);
  connect(question, &QDialog::finished, this, [this, question] {
    if (const std::optional<RotateChoice> choice = Choice(question->clickedButton())) AskSaveName(*choice);
    flow_.End();
  });
  question->show();
}

void ViewerWindow::AskSaveName(RotateChoice choice) {
  flow_.Begin();
  QFileDialog* dialog = SaveDialog(this);
  connect(dialog, &QDialog::finished, this, [this, dialog, choice](int result) {
    // Read while the dialog still exists: it deletes itself once closed.
    const QStringList chosen = dialog->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
      const core::RotatedName name = core::RotatedSaveName(chosen.first().toStdU16String());
      // An empty name means that the name was refused; the refusal then holds the text to show.
      if (name.utf8.empty()) {
        Tell({QLatin1String(core::kRotateCaption), FromCore(name.refusal)});
      } else {
        SaveRotated(choice, name.utf8);
      }
    }
    flow_.End();
  });
  dialog->show();
}

// Makes the copy on the worker thread, then renders the current page of that copy before the
// session moves to it. A failure of either step therefore leaves the old file and page on screen;
// after a failed render the copy exists, which is why a second message follows the one from
// RenderPreview.
void ViewerWindow::SaveRotated(RotateChoice choice, const std::string& save_name) {
  Call<int>([choice, file = session_.File(), page = session_.CurrentPage(), save_name] {
              return core::RotateCopy(choice, file, page, save_name);
            },
            [this, save_name](int r) {
              if (const std::optional<core::Message> failure = core::RotateFailure(r)) {
                Tell(FromCore(*failure));
                return;
              }
              const int page = session_.CurrentPage();
              RenderPreview(save_name, page, [this, page, save_name](int rendered) {
                if (rendered != NV_OK) {
                  Tell(FromCore(core::SavedButNotShown(save_name)));
                  return;
                }
                session_.SwitchFile(save_name);
                ShowRendered(page);
                // Comes last because ShowRendered empties this text.
                SetZone2(FromCore(core::ViewingSavedCopy(save_name)));
              });
            });
}

}  // namespace vexbed
