// Every message of the test bed goes through one sink: a box with one "OK"
// button and no icon that blocks only its own window. Tests and the tour
// watch the sink to read and answer the boxes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QMessageBox;
class QWidget;

namespace vexbed {

struct Message {
  QString caption;  // empty: the box has none
  QString text;     // "|" starts a new line
};

using Messages = std::vector<Message>;

class MessageSink : public QObject {
  Q_OBJECT

 public:
  static MessageSink& Instance();

  // Shows the box over `window` without a nested event loop and without
  // blocking other windows; `closed` runs once the box has been answered.
  void Show(QWidget* window, const Message& message, std::function<void()> closed);

 signals:
  void Shown(QMessageBox* box, const vexbed::Message& message);
};

}  // namespace vexbed
