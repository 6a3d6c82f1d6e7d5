// Watches the message sink: records every message shown and answers each
// box with its "OK" button once the event loop is back, after an optional
// look at the box (the tour takes its picture then).
#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "common/message_sink.h"

class QMessageBox;

namespace vexbed {

class MessageLog : public QObject {
  Q_OBJECT

 public:
  using Look = std::function<void(QMessageBox* box, const Message& message)>;

  explicit MessageLog(Look look = {}, QObject* parent = nullptr);

  const QList<Message>& Messages() const { return messages_; }
  QStringList Texts() const;
  void Clear() { messages_.clear(); }

 private:
  void Answer(QMessageBox* box, const Message& message);

  Look look_;
  QList<Message> messages_;
};

}  // namespace vexbed
