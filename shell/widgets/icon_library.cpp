/*
 * Supplies icons by name from the kIcons table. Rows with a standard pixmap come from the current
 * style, and the rest are a glyph drawn in white on a coloured rounded tile. GlyphIconEngine draws
 * each glyph icon at a given size and mode when that pair is first asked for, and keeps the
 * result. ShellIcon keeps each built QIcon for the whole run, TreeImageIcon maps explorer image
 * numbers to names through kTreeImages, and ApplicationIcon prefers the theme's icon.
 */
#include "shell/widgets/icon_library.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <map>

namespace orvella::shell {
namespace {

// A glyph on a rounded tile, or a picture of the style when `standard` is set.
struct IconRow {
  std::string_view name;
  const char* glyph;
  QRgb colour;
  // At -1 the glyph is drawn; otherwise glyph and colour go unused.
  int standard = -1;  // a QStyle::StandardPixmap
};

constexpr QRgb kBlue = 0xff2f6db5;
constexpr QRgb kGreen = 0xff2e8b57;
constexpr QRgb kOrange = 0xffd2691e;
constexpr QRgb kPurple = 0xff7b4fb0;
constexpr QRgb kGrey = 0xff5f6b7a;
constexpr QRgb kRed = 0xffb03a2e;
constexpr QRgb kTeal = 0xff1f8a8a;

// Names should be unique, since ShellIcon takes the first row that matches.
const std::array<IconRow, 31> kIcons{{
    {"new", "", 0, QStyle::SP_FileIcon},
    {"open", "", 0, QStyle::SP_DialogOpenButton},
    {"save", "", 0, QStyle::SP_DialogSaveButton},
    {"folder", "", 0, QStyle::SP_DirIcon},
    {"print", "\u25a4", kGrey},
    {"explorer", "\u2630", kGrey},
    {"cut", "\u2702", kGrey},
    {"copy", "\u2750", kGrey},
    {"paste", "\u21b5", kGrey},
    {"sort-ascending", "A\u2193", kTeal},
    {"sort-descending", "Z\u2193", kTeal},
    {"bold", "B", kGrey},
    {"italic", "I", kGrey},
    {"underline", "U", kGrey},
    {"table", "\u25a6", kBlue},
    {"graph2d", "\u223f", kGreen},
    {"graph3d", "3D", kOrange},
    {"properties", "\u2699", kGrey},
    {"analyze", "\u03a3", kPurple},
    {"function", "f", kPurple},
    {"about", "?", kBlue},
    {"help", "?", kTeal},
    {"remove", "\u2715", kRed},
    {"list", "\u2261", kBlue},
    {"matrix", "[ ]", kBlue},
    {"variables", "x", kTeal},
    {"expressions", "x=", kTeal},
    {"solver", "\u2248", kOrange},
    {"constants", "\u03c0", kPurple},
    {"conversions", "\u21c4", kPurple},
    {"app", "\u222b", kBlue},
}};

// Tree image numbers and the icons that show them.
struct TreeImageRow {
  std::int32_t image;
  std::string_view icon;
};
// A number missing from this table gets the folder icon.
constexpr std::array<TreeImageRow, 15> kTreeImages{{
    {0, "folder"},       {1, "table"},       {5, "graph2d"},     {7, "list"},
    {9, "matrix"},       {10, "variables"},  {11, "expressions"}, {12, "folder"},
    {13, "solver"},      {14, "folder"},     {15, "constants"},   {16, "function"},
    {17, "conversions"}, {18, "folder"},     {20, "graph3d"},
}};

QPixmap GlyphPixmap(const IconRow& row, int size, qreal ratio) {
  // The pixmap has size times ratio device pixels and carries the ratio, so it paints at size
  // logical pixels.
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the antialiased edge of the tile inside the pixmap.
  const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(row.colour));
  // The corner radius is a fifth of the side, e.g. 4 at size 20.
  painter.drawRoundedRect(tile, size / 5.0, size / 5.0);
  // A face with the symbols the glyphs use; letters fall back to it as well.
  QFont font("DejaVu Sans");
  font.setBold(true);
  // The length counts UTF-16 units. A longer glyph gets 9/20 of the side, e.g. 7 px at size 16; a
  // single unit gets 2/3, e.g. 10 px at 16.
  const int length = static_cast<int>(QString::fromUtf8(row.glyph).size());
  font.setPixelSize(length > 1 ? size * 9 / 20 : size * 2 / 3);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(tile, Qt::AlignCenter, QString::fromUtf8(row.glyph));
  return pixmap;
}

// Draws a glyph icon at a size only when that size is first asked for: most icons show
// only in menus, and most sizes never, so drawing them all up front only slows the start.
class GlyphIconEngine final : public QIconEngine {
 public:
  explicit GlyphIconEngine(const IconRow& row) : row_(row) {}

  // The clone copies the row but starts with an empty cache.
  QIconEngine* clone() const override { return new GlyphIconEngine(row_); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // Icons are square, sized by the smaller side asked for.
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The side is at least 1, and the cache key pairs the side with the mode, so each mode's
    // pictures are kept apart.
    const int side = std::max(1, std::min(size.width(), size.height()));
    const std::pair<int, int> key{side, static_cast<int>(mode)};
    if (auto found = drawn_.find(key); found != drawn_.end()) return found->second;
    QPixmap picture = GlyphPixmap(row_, side, 1.0);
    // Modes other than Normal are made by the style from the normal drawing.
    if (mode != QIcon::Normal) {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    // Returns the copy that was just stored in the cache.
    return drawn_.emplace(key, picture).first->second;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rect is scaled to device pixels, e.g. 16x16 at ratio 2 asks for a 32-pixel picture,
    // which is then marked with ratio 2 so it fills the rect.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

 private:
  IconRow row_;
  std::map<std::pair<int, int>, QPixmap> drawn_;
};

QIcon BuildIcon(const IconRow& row) {
  if (row.standard >= 0) {
    // Style icons go through no engine of their own; ShellIcon keeps them too.
    return QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(row.standard));
  }
  return QIcon(new GlyphIconEngine(row));
}

}  // namespace

QIcon ShellIcon(std::string_view name) {
  // Drawn once per run: the explorer asks for the same few icons for every node.
  static std::map<std::string_view, QIcon> drawn;
  if (auto found = drawn.find(name); found != drawn.end()) return found->second;
  for (const IconRow& row : kIcons) {
    if (row.name == name) return drawn.emplace(row.name, BuildIcon(row)).first->second;
  }
  // An unknown name gives a null icon and is not cached, so each later lookup of it scans the
  // table again.
  return {};
}

QIcon TreeImageIcon(std::int32_t treeImage) {
  for (const TreeImageRow& row : kTreeImages) {
    if (row.image == treeImage) return ShellIcon(row.icon);
  }
  return ShellIcon("folder");
}

QIcon ApplicationIcon() {
  QIcon icon = QIcon::fromTheme("orvella");
  // The theme's icon is used when the theme has one.
  return icon.isNull() ? ShellIcon("app") : icon;
}

}  // namespace orvella::shell
