#include "common/message_sink.h"

#include <QMessageBox>

namespace vexbed {

QString DisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown.replace(QLatin1Char('|'), QLatin1Char('\n'));
}

MessageSink& MessageSink::Instance() {
  static MessageSink sink;
  return sink;
}

void MessageSink::Show(QWidget* window, const Message& message, std::function<void()> closed) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, message.caption, DisplayText(message.text),
                              QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("vexbedMessage"));
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // QDialog::open() would make the box window-modal, and the window of an MDI
  // child is the whole frame; the caller disables its own window instead.
  box->setWindowModality(Qt::NonModal);
  connect(box, &QDialog::finished, box, [closed = std::move(closed)](int) {
    if (closed) closed();
  });
  box->show();
  emit Shown(box, message);
}

}  // namespace vexbed
