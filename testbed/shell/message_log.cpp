/*
 * Listens to the message sink from construction on, keeps a copy of each message and dismisses its
 * box without a user.
 */
#include "shell/message_log.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace vexbed {

MessageLog::MessageLog(Look look, QObject* parent) : QObject(parent), look_(std::move(look)) {
  connect(&MessageSink::Instance(), &MessageSink::Shown, this, &MessageLog::Answer);
}

QStringList MessageLog::Texts() const {
  QStringList texts;
  for (const Message& message : messages_) texts << message.text;
  return texts;
}

void MessageLog::Answer(QMessageBox* box, const Message& message) {
  messages_.append(message);
  // The box may be destroyed before the timer fires; the QPointer is then null and the click is
  // skipped, while the message stays recorded.
  QPointer<QMessageBox> shown(box);
  QTimer::singleShot(0, this, [this, shown, message] {
    if (!shown) return;
    if (look_) look_(shown.data(), message);
    shown->button(QMessageBox::Ok)->click();
  });
}

}  // namespace vexbed
