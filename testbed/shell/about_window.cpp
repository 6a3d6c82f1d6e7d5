/*
 * Builds the About window from the core's tables and carries out its buttons' commands. The
 * constructor hands the base class the look, then BuildControls turns window units into pixels by
 * the window's font and makes the picture, the group of credits and the buttons. A click goes
 * through Run, which opens a URL on the desktop or closes the window.
 */
#include "shell/about_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "common/core_bridge.h"
#include "common/window_units.h"
#include "core/window_placement.h"
#include "shell/icons.h"

namespace vexbed {

namespace {

QLabel* AddLabel(QWidget* parent, const char* label, const QString& text, QPoint at, bool bold) {
  auto* widget = new QLabel(text, parent);
  widget->setObjectName(QLatin1String(label));
  QFont font = widget->font();
  font.setBold(bold);
  widget->setFont(font);
  widget->move(at);
  // The size is taken last, because the bold font changes the room the text needs.
  widget->adjustSize();
  return widget;
}

QPushButton* AddButton(QWidget* parent, const core::AboutButton& shown, QRect at) {
  auto* button = new QPushButton(ProjectIcon(QLatin1String(shown.icon)), QLatin1String(shown.text), parent);
  button->setObjectName(QLatin1String(shown.label));
  button->setGeometry(at);
  return button;
}

}  // namespace

// QUrl escapes what a URL must not hold.
QUrl SupportMailRequest() { return QUrl(FromCore(core::SupportMailRequest())); }

QUrl MakerWebPage() { return QUrl(QLatin1String(core::kMakerWebPage)); }

AboutWindow::AboutWindow(QWidget* parent)
    : ChildWindow({core::kAboutSection, QLatin1String(core::kAboutCaption),
                   QApplication::style()->standardIcon(QStyle::SP_DesktopIcon), QColor(235, 242, 248),
                   core::kAboutSize.width, core::kAboutSize.height},
                  parent) {
  BuildControls();
}

void AboutWindow::BuildControls() {
  const WindowUnits units(font());
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("?IMAGE2"));
  picture->setGeometry(PixelsOf(units, core::kAboutPictureUnits));
  // LogoPicture draws at the label's size, so the geometry has to be set first.
  picture->setPixmap(LogoPicture(picture->size()));

  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("?GROUP1"));
  group->setGeometry(PixelsOf(units, core::kAboutGroupUnits));
  // Credits are measured from the window's top left but are children of the group, so its position
  // is taken off: a credit at (30, 120) in a group at (10, 100) goes to (20, 20).
  for (const core::Credit& credit : core::AboutCredits()) {
    const QPoint at(units.PixelsAcross(credit.units.x), units.PixelsDown(credit.units.y));
    AddLabel(group, credit.label, QString::fromUtf8(credit.text), at - group->pos(), credit.bold);
  }
  for (const core::AboutButton& shown : core::AboutButtons()) {
    QPushButton* button = AddButton(this, shown, PixelsOf(units, shown.units));
    // The command is copied into the lambda, since `shown` is gone when the click comes.
    connect(button, &QPushButton::clicked, this, [this, command = shown.command] { Run(command); });
  }
}

void AboutWindow::Run(core::AboutCommand command) {
  // Whatever the desktop answers is dropped.
  switch (command) {
    case core::AboutCommand::kMail: QDesktopServices::openUrl(SupportMailRequest()); break;
    case core::AboutCommand::kWebPage: QDesktopServices::openUrl(MakerWebPage()); break;
    case core::AboutCommand::kClose: CloseWindow(); break;
  }
}

}  // namespace vexbed
