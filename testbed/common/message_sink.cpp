#include "common/message_sink.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "core/message.h"

namespace vexbed {

namespace {

// The X11 platform shows the program's name for an empty window title; a
// blank one keeps the title bar empty.
QString ShownCaption(const QString& caption) { return caption.isEmpty() ? QStringLiteral(" ") : caption; }

// A box is as wide as its text; the title bar needs room for the caption
// beside the icon and the buttons the window manager puts there.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
  if (caption.isEmpty()) return;
  QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
  title_font.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(title_font).horizontalAdvance(caption) + 4 * bar;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

MessageSink& MessageSink::Instance() {
  static MessageSink sink;
  return sink;
}

void MessageSink::Show(QWidget* window, const Message& message, std::function<void()> closed) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, ShownCaption(message.caption), QString::fromStdString(core::DisplayText(message.text.toStdString())),
                              QMessageBox::Ok, window);
  MakeRoomForCaption(*box, message.caption);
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
