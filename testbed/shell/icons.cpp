/*
 * Draws the program's icons and logo at run time from one table. ProjectIcon looks a name up and
 * has DrawTile paint it at four sizes; LogoPicture uses the same DrawTile for its mark. A
 * QGuiApplication must exist before anything is drawn, because QPixmap needs one; the list of
 * names does without.
 */
#include "shell/icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace vexbed {

namespace {

// The tile colour is 0xAARRGGBB. The glyph is read as UTF-8, so the compiler's execution character
// set must be UTF-8 for the escapes below.
struct IconDrawing {
  const char* name;
  QRgb tile;
  const char* glyph;
};

// The order counts: ProjectIconNames returns it, and LogoPicture draws the first entry as its
// mark.
constexpr std::array kIcons = {
    IconDrawing{"pdf.ico", 0xffc62828, "PDF"},
    IconDrawing{"exit.ico", 0xff6d4c41, "\u2192]"},
    IconDrawing{"cut.ico", 0xff546e7a, "\u2702"},
    IconDrawing{"copy.ico", 0xff546e7a, "\u2750"},
    IconDrawing{"paste.ico", 0xff546e7a, "\u2398"},
    IconDrawing{"testbed.ico", 0xff2e7d32, "TB"},
    IconDrawing{"tile.ico", 0xff1565c0, "\u229e"},
    IconDrawing{"cascade.ico", 0xff1565c0, "\u29c9"},
    IconDrawing{"arrange.ico", 0xff1565c0, "\u2261"},
    IconDrawing{"email.ico", 0xffef6c00, "@"},
    IconDrawing{"website.ico", 0xff00838f, "www"},
    IconDrawing{"close.ico", 0xffb71c1c, "\u2715"},
    IconDrawing{"WAOK.ICO", 0xff2e7d32, "\u2713"},
    IconDrawing{"arrow_join.ico", 0xff6a1b9a, "\u21d2"},
    IconDrawing{"view.ico", 0xff283593, "\u25c9"},
    IconDrawing{"View2.ico", 0xff3949ab, "\u25ce"},
    IconDrawing{"batch-process.ico", 0xff00695c, "\u21bb"},
    IconDrawing{"select.ico", 0xff0277bd, "#"},
    IconDrawing{"crash_test_dummy.ico", 0xfff9a825, "!"},
    IconDrawing{"search.ico", 0xff4527a0, "\u2315"},
    IconDrawing{"generate-pdf-thumbnails.ico", 0xffad1457, "\u25a4"},
};

QPixmap DrawTile(const IconDrawing& drawing, int side) {
  QPixmap pixmap(side, side);
  // A new pixmap's contents are undefined, and the rounded corners leave part of it unpainted.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(drawing.tile));
  painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 5.0, side / 5.0);
  const QString glyph = QString::fromUtf8(drawing.glyph);
  QFont font;
  font.setBold(true);
  // Longer glyphs get a smaller font: at side 48, "PDF" gets 17 pixels (48 * 0.36 = 17.28) and
  // "TB" 27 (48 * 0.58 = 27.84).
  font.setPixelSize(static_cast<int>(side * (glyph.size() > 2 ? 0.36 : 0.58)));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, glyph);
  return pixmap;
}

}  // namespace

QIcon ProjectIcon(const QString& name) {
  QIcon icon;
  for (const IconDrawing& drawing : kIcons) {
    // Case counts, so "waok.ico" finds nothing. The search goes on after a match, so names must
    // stay unique or two drawings end up in one icon.
    if (name != QLatin1String(drawing.name)) continue;
    for (int side : {16, 24, 32, 48}) icon.addPixmap(DrawTile(drawing, side));
  }
  return icon;
}

QStringList ProjectIconNames() {
  QStringList names;
  for (const IconDrawing& drawing : kIcons) names << QLatin1String(drawing.name);
  return names;
}

QPixmap LogoPicture(const QSize& size) {
  QPixmap pixmap(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(21, 101, 192));
  sky.setColorAt(1, QColor(0, 131, 143));
  painter.fillRect(pixmap.rect(), sky);
  // Tile, inset and title follow the height: at 176 the tile is 117 wide and sits 29 in, the title
  // is 58 high and starts at 117 + 58 = 175.
  const int tile = size.height() * 2 / 3;
  painter.drawPixmap(size.height() / 6, size.height() / 6, DrawTile(kIcons[0], tile));
  QFont title;
  title.setBold(true);
  title.setPixelSize(size.height() / 3);
  painter.setFont(title);
  painter.setPen(Qt::white);
  const QRect text_area(tile + size.height() / 3, 0, size.width(), size.height());
  painter.drawText(text_area, Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Nolvane PDF toolkit"));
  return pixmap;
}

}  // namespace vexbed
