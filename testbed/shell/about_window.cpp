/*
 * Builds the About window from fixed positions in window units and links its three buttons to
 * their actions. The base class sets the look first, then BuildControls lays out a picture, a
 * group of credit labels and a row of buttons. Two of the buttons pass a URL to the desktop, and
 * the third closes the window through the base class.
 */
#include "shell/about_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "shell/icons.h"
#include "common/window_units.h"

namespace vexbed {

namespace {

// Reserved names: the product has no public support address or site yet.
constexpr char kRecipient[] = "support@nolvane.example.com";
constexpr char kSubject[] = "Nolvane Support";
constexpr char kBody[] = "Nolvane support feedback/support question";
constexpr char kWebAddress[] = "https://www.nolvane.example.com/";

// Only the top left of `at` is used. The size comes from the text, and adjustSize must follow
// setFont because bold letters can need more room.
QLabel* AddLabel(QWidget* parent, const char* label, const QString& text, QRect at, bool bold) {
  auto* widget = new QLabel(text, parent);
  widget->setObjectName(QLatin1String(label));
  QFont font = widget->font();
  font.setBold(bold);
  widget->setFont(font);
  widget->move(at.topLeft());
  widget->adjustSize();
  return widget;
}

// The button takes the whole rectangle, whatever size its text and icon would ask for, so a longer
// text needs a wider rectangle.
QPushButton* AddButton(QWidget* parent, const char* label, const char* text, const char* icon, QRect at) {
  auto* button = new QPushButton(ProjectIcon(QLatin1String(icon)), QLatin1String(text), parent);
  button->setObjectName(QLatin1String(label));
  button->setGeometry(at);
  return button;
}

}  // namespace

// Blanks in the subject and body become %20, but an "&" or "#" would be read as part of the URL's
// structure and cut the text short, so the constants must hold neither.
QUrl SupportMailRequest() {
  // The three texts go in as they are; QUrl escapes what a URL must not hold.
  return QUrl(QStringLiteral("mailto:") + QLatin1String(kRecipient) + QStringLiteral("?Subject=") +
              QLatin1String(kSubject) + QStringLiteral("&Body=") + QLatin1String(kBody));
}

QUrl MakerWebPage() { return QUrl(QLatin1String(kWebAddress)); }

AboutWindow::AboutWindow(QWidget* parent)
    : ChildWindow({"About", QStringLiteral("About..."), QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                   QColor(235, 242, 248), kWidth, kHeight},
                  parent) {
  BuildControls();
}

void AboutWindow::BuildControls() {
  // The base constructor has already set this font, so the units here match those of the window's
  // designed size.
  const WindowUnits units(font());
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("?IMAGE2"));
  picture->setGeometry(units.Pixels(0, 0, 430, 88));
  // The picture is made for the label's size in pixels, so the geometry has to be set before this.
  picture->setPixmap(LogoPicture(picture->size()));

  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("?GROUP1"));
  group->setGeometry(units.Pixels(0, 88, 430, 45));
  const QPoint in_group = group->pos();
  // Positions are written from the window's top left, while Qt places a child from its parent's
  // corner, so the group's corner is taken off. A label at y 102 thus lies about 14 units below
  // the group's top at 88. The size stays empty because AddLabel ignores it.
  const auto at = [&units, in_group](int x, int y) { return QRect(units.Pixels(x, y, 0, 0).topLeft() - in_group, QSize()); };
  AddLabel(group, "?STRING1", QStringLiteral("Made by:"), at(6, 102), true);
  AddLabel(group, "?STRING5", QStringLiteral("The Nolvane developers"), at(86, 102), false);
  AddLabel(group, "?STRING2", QStringLiteral("Compilation Date:"), at(6, 115), true);
  AddLabel(group, "?STRING6", QStringLiteral("10 November 2026"), at(86, 115), false);

  // The row ends at 136 + 26 = 162 units down, and its last button at 350 + 78 = 428 across, both
  // just inside the designed 429 by 163.
  QPushButton* mail = AddButton(this, "?BUTTON1", "Contact Us (Email)", "email.ico", units.Pixels(118, 136, 78, 26));
  QPushButton* web = AddButton(this, "?BUTTON1:3", "Visit Us (Online)", "website.ico", units.Pixels(234, 136, 78, 26));
  QPushButton* close = AddButton(this, "?CLOSE", "Close", "close.ico", units.Pixels(350, 136, 78, 26));
  // Whatever the desktop answers is dropped: no message when no mail
  // program or browser responds.
  connect(mail, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(SupportMailRequest()); });
  connect(web, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(MakerWebPage()); });
  // Closing goes through the parent widget when there is one, so the surrounding frame does not
  // stay behind empty.
  connect(close, &QPushButton::clicked, this, &ChildWindow::CloseWindow);
}



}  // namespace vexbed
