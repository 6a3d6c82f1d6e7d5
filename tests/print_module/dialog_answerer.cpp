/*
 * Polls for a visible print dialog, fills in the queue and pages, and accepts or rejects it. The
 * call under test blocks while the dialog is open, so an answerer must exist beforehand and does
 * its work from the dialog's own event loop. When there is no application yet, the answer waits in
 * a process-wide slot until a Qt startup function builds the answerer from it. The flag saying
 * that this answerer saw a dialog is process-wide too, so it can be read after the application is
 * gone.
 */
#include "print_module/dialog_answerer.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include <gtest/gtest.h>

#include "print_module/spooler.h"

namespace nvprinttest {
namespace {

void ChooseTestQueue(QPrintDialog& dialog) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  // Without the list or the queue, the dialog keeps the printer it opened with.
  if (printers == nullptr) return;
  const int queue = printers->findText(QString::fromStdString(QueueName()));
  if (queue >= 0) printers->setCurrentIndex(queue);
}

void ChooseRange(QPrintDialog& dialog, int first_page, int last_page) {
  if (first_page == 0) return;
  auto* choose_range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
  auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
  auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
  // A failed assertion leaves just this helper; Look still answers the dialog, so the test fails
  // without hanging.
  ASSERT_TRUE(choose_range && from && to);
  choose_range->setChecked(true);
  from->setValue(first_page);
  to->setValue(last_page);
}

void TypePages(QPrintDialog& dialog, const std::string& pages) {
  auto* choose_pages = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
  ASSERT_TRUE(choose_pages && field);
  choose_pages->setChecked(true);
  field->setText(QString::fromStdString(pages));
}

// When the dialog does not take the answer, it shows a message from inside
// accept (as for a range it cannot read): fail the test then rather than
// wait forever. Queued before the accept, this runs in that message's loop.
void FailOnRefusal(QPrintDialog& dialog) {
  // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
  // first and the captured reference is not used.
  QTimer::singleShot(0, &dialog, [&dialog] {
    for (auto* box : QApplication::topLevelWidgets())
      if (auto* message = qobject_cast<QMessageBox*>(box); message && message->isVisible()) {
        ADD_FAILURE() << "the print dialog refused the answer: " << message->text().toStdString();
        message->reject();
      }
    dialog.reject();
  });
}

std::optional<DialogAnswer>& PendingStartupAnswer() {
  static std::optional<DialogAnswer> answer;
  return answer;
}

DialogAnswerer*& StartupAnswerer() {
  static DialogAnswerer* answerer = nullptr;
  return answerer;
}

bool startup_answerer_saw = false;

void MakeStartupAnswerer() {
  if (!PendingStartupAnswer()) return;
  // The application is the parent and deletes the answerer with itself.
  StartupAnswerer() = new DialogAnswerer(*PendingStartupAnswer(), QCoreApplication::instance());
  // Once only: the applications of later tests answer for themselves.
  PendingStartupAnswer().reset();
  // Clearing the pointer keeps Look from mistaking a later answerer at the same address for this
  // one.
  QObject::connect(StartupAnswerer(), &QObject::destroyed, [] { StartupAnswerer() = nullptr; });
}
Q_COREAPP_STARTUP_FUNCTION(MakeStartupAnswerer)

}  // namespace

DialogAnswerer::DialogAnswerer(DialogAnswer answer, QObject* parent)
    : QObject(parent), answer_(std::move(answer)) {
  connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::Look);
  timer_.start(20);
}

void DialogAnswerer::Look() {
  auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || !dialog->isVisible()) return;
  // Accepting can run a nested event loop for a message; a running timer would answer the dialog a
  // second time from there.
  timer_.stop();
  seen_ = true;
  if (this == StartupAnswerer()) startup_answerer_saw = true;
  parent_widget_ = dialog->parentWidget();
  if (dialog->windowHandle() != nullptr) transient_parent_ = dialog->windowHandle()->transientParent();
  if (answer_.while_open) answer_.while_open();
  if (!answer_.print) {
    dialog->reject();
    return;
  }
  ChooseTestQueue(*dialog);
  ChooseRange(*dialog, answer_.first_page, answer_.last_page);
  // Comes after ChooseRange, so typed pages win when both are given.
  if (answer_.pages) TypePages(*dialog, *answer_.pages);
  FailOnRefusal(*dialog);
  dialog->accept();
}

void AnswerOnceTheApplicationStarts(DialogAnswer answer) {
  // Call this before the application is created; a second call replaces a waiting answer.
  PendingStartupAnswer() = std::move(answer);
}

bool StartupAnswererSawDialog() { return startup_answerer_saw; }

}  // namespace nvprinttest
