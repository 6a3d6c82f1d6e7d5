// Answers the print dialog the way a user would: finds the open
// QPrintDialog, chooses all pages or the given ranges on the test queue,
// and prints or cancels.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

namespace nvprinttest {

struct DialogAnswer {
  bool print = true;
  // One range, first to last page; 0, 0 for all pages. Qt's dialog offers
  // the application one range from and to.
  int first_page = 0;
  int last_page = 0;
  // Typed into the "Pages" field instead, when given.
  std::optional<std::string> pages = std::nullopt;
  std::function<void()> while_open = {};  // runs while the dialog is open, before the answer
};

class DialogAnswerer : public QObject {
 public:
  // Needs the application; watches for the dialog from now on.
  explicit DialogAnswerer(DialogAnswer answer, QObject* parent = nullptr);

  bool Seen() const { return seen_; }
  QWidget* DialogParent() const { return parent_widget_; }
  QWindow* TransientParent() const { return transient_parent_; }

 private:
  void Look();

  DialogAnswer answer_;
  QTimer timer_;
  bool seen_ = false;
  QPointer<QWidget> parent_widget_;
  QPointer<QWindow> transient_parent_;
};

// For a process without an application: the answer is given by an
// answerer made when the print module creates the application.
void AnswerOnceTheApplicationStarts(DialogAnswer answer);
// Whether that answerer saw a dialog.
bool StartupAnswererSawDialog();

}  // namespace nvprinttest
