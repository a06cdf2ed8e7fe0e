/*
 * A tool button that shows the current colour as a swatch and opens a menu to change it: an
 * Automatic entry, a grid of the named colours, and a dialog for any other colour. Every path to a
 * new colour ends in SetColor, which stores it, redraws the icon and label, and emits
 * colorChanged. The constructor builds the popup once, and the button owns it.
 */
#include "shell/views/worksheet/colour_picker_button.h"
#include "platform/qt/qt_conversions.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>
#include <array>

namespace orvella {
namespace {

// One popup entry: the name shown as the swatch's tooltip and the colour that the swatch shows and
// SetColor receives.
struct NamedColour {
  const char* name;
  platform::TextColor color;  // 0x00BBGGRR
};

// Five rows of eight, dark to light.
constexpr std::array<NamedColour, 40> kNamedColours = {{
    {"Black", 0x000000},          {"Brown", 0x003399},          {"Olive Green", 0x003333},
    {"Dark Green", 0x003300},     {"Dark Teal", 0x663300},      {"Dark Blue", 0x800000},
    {"Indigo", 0x993333},         {"Gray-80%", 0x333333},       {"Dark Red", 0x000080},
    {"Orange", 0x0066FF},         {"Dark Yellow", 0x008080},    {"Green", 0x008000},
    {"Teal", 0x808000},           {"Blue", 0xFF0000},           {"Blue-Gray", 0x996666},
    {"Gray-50%", 0x808080},       {"Red", 0x0000FF},            {"Light Orange", 0x0099FF},
    {"Lime", 0x00CC99},           {"Sea Green", 0x669933},      {"Aqua", 0xCCCC33},
    {"Light Blue", 0xFF6633},     {"Violet", 0x800080},         {"Gray-40%", 0x999999},
    {"Pink", 0xFF00FF},           {"Gold", 0x00CCFF},           {"Yellow", 0x00FFFF},
    {"Bright Green", 0x00FF00},   {"Turquoise", 0xFFFF00},      {"Sky Blue", 0xFFCC00},
    {"Plum", 0x663399},           {"Gray-25%", 0xC0C0C0},       {"Rose", 0xCC99FF},
    {"Tan", 0x99CCFF},            {"Light Yellow", 0x99FFFF},   {"Light Green", 0xCCFFCC},
    {"Light Turquoise", 0xFFFFCC}, {"Pale Blue", 0xFFCC99},     {"Lavender", 0xFF99CC},
    {"White", 0xFFFFFF},
}};

// Packs a Qt colour into the 0x00BBGGRR layout and drops alpha; for example red 255, green 128,
// blue 0 gives 0xFF | 0x8000 | 0 = 0x0080FF.
platform::TextColor FromQColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// A filled 16 by 12 pixmap; the automatic colour has no RGB of its own, so it is drawn black.
QIcon Swatch(platform::TextColor color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(color == platform::kAutomaticColor ? QColor(Qt::black) : ToQColor(color));
  return QIcon(pixmap);
}

}  // namespace

ColourPickerButton::ColourPickerButton(platform::TextColor color, QWidget* parent)
    : QToolButton(parent), color_(color) {
  setPopupMode(QToolButton::InstantPopup);
  SetColor(color);
  BuildPopup();
}

int ColourPickerButton::NamedColourCount() { return static_cast<int>(kNamedColours.size()); }

void ColourPickerButton::SetColor(platform::TextColor color) {
  color_ = color;
  setIcon(Swatch(color));
  // Only the automatic colour gets a text label beside its swatch; every other colour shows the
  // icon alone.
  setText(color == platform::kAutomaticColor ? QStringLiteral("Automatic") : QString());
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Emitted on every call, even when the colour has not changed; the constructor's call comes
  // before anyone can connect.
  emit colorChanged(color);
}

void ColourPickerButton::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->addAction(QStringLiteral("Automatic"), this,
                  [this] { SetColor(platform::kAutomaticColor); });
  auto* grid = new QWidget(menu);
  auto* layout = new QGridLayout(grid);
  layout->setSpacing(2);
  for (int i = 0; i < NamedColourCount(); ++i) {
    const NamedColour& named = kNamedColours[static_cast<std::size_t>(i)];
    auto* swatch = new QToolButton(grid);
    swatch->setIcon(Swatch(named.color));
    swatch->setToolTip(QString::fromLatin1(named.name));
    swatch->setAutoRaise(true);
    // A click inside the embedded grid does not close the menu by itself, so the handler closes it
    // after setting the colour.
    connect(swatch, &QToolButton::clicked, this, [this, menu, color = named.color] {
      SetColor(color);
      menu->close();
    });
    // Eight swatches per row: index 13 lands in row 1, column 5.
    layout->addWidget(swatch, i / 8, i % 8);
  }
  auto* gridAction = new QWidgetAction(menu);
  gridAction->setDefaultWidget(grid);
  menu->addAction(gridAction);
  menu->addAction(QStringLiteral("More Colours..."), this, &ColourPickerButton::ChooseMore);
  setMenu(menu);
}

void ColourPickerButton::ChooseMore() {
  const QColor chosen = QColorDialog::getColor(
      color_ == platform::kAutomaticColor ? QColor(Qt::black) : ToQColor(color_), this);
  // getColor returns an invalid colour on Cancel, which leaves the current colour in place.
  if (chosen.isValid()) SetColor(FromQColor(chosen));
}

}  // namespace orvella
