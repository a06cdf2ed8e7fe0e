/*
 * Lays out the caption bar as an icon, a bold caption and a row of view tabs, and turns tab clicks
 * into command ids through kTabs. The full caption is kept in captionText_ and elided again on
 * every resize, so callers set it through SetCaption rather than on the label. MarkShownViews
 * moves the current tab to match the views shown without reporting a click.
 */
#include "shell/widgets/caption_bar.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <array>

#include "project/data_view_layout.h"
#include "shell/commands/command_ids.h"

namespace orvella::shell {
namespace {

struct Tab {
  const char* label;
  int command;
  int viewFlags;  // the views the tab shows
};
// A tab's index equals its row here because the tabs are added in this order; the click handler
// and MarkShownViews both rely on that, and "All" must stay the last row.
constexpr std::array<Tab, 5> kTabs{{
    {"Workspace", cmd::kShowWorksheetOnly, kViewWorkspace},
    {"Plot", cmd::kShowPlotOnly, kView2DPlot},
    {"3D Plot", cmd::kShowPlot3DOnly, kView3DPlot},
    {"Grid", cmd::kShowGridOnly, kViewGrid},
    {"All", cmd::kShowAllViews, 15},
}};

constexpr int kBarHeight = 32;
constexpr int kCaptionPoints = 18;

}  // namespace

CaptionBar::CaptionBar(QWidget* parent)
    : QWidget(parent), icon_(new QLabel(this)), caption_(new QLabel(this)), tabs_(new QTabBar(this)) {
  setObjectName("CaptionBar");
  setMinimumHeight(kBarHeight);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Mid);
  QFont font("Liberation Sans");
  font.setPointSize(kCaptionPoints);
  font.setBold(true);
  caption_->setFont(font);
  caption_->setObjectName("Caption");
  caption_->setForegroundRole(QPalette::BrightText);
  // The caption takes the room the tabs leave rather than asking for its whole width.
  caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 4, 0);
  layout->addWidget(icon_);
  layout->addWidget(caption_, 1);
  layout->addWidget(tabs_, 0, Qt::AlignBottom);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setFocusPolicy(Qt::NoFocus);
  for (const Tab& tab : kTabs) tabs_->addTab(tab.label);
  // A tab is a command, not a state: clicking the current one again must act too.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    // The index is -1 when the click misses every tab.
    if (index >= 0) emit TabCommand(kTabs[static_cast<std::size_t>(index)].command);
  });
}

void CaptionBar::SetCaption(const QString& text, const QIcon& icon) {
  captionText_ = text;
  // A 24-pixel icon fits within the 32-pixel bar.
  icon_->setPixmap(icon.pixmap(24, 24));
  ShowCaption();
}

QString CaptionBar::Caption() const { return captionText_; }

void CaptionBar::ShowCaption() {
  const QString shown =
      caption_->fontMetrics().elidedText(captionText_, Qt::ElideRight, caption_->width());
  caption_->setText(shown);
  // The tooltip holds the full caption only when it was cut short, and is cleared otherwise.
  caption_->setToolTip(shown == captionText_ ? QString() : captionText_);
}

void CaptionBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowCaption();
}

void CaptionBar::contextMenuEvent(QContextMenuEvent* event) {
  // With no popup set, a right-click on the bar does nothing.
  if (popup_ != nullptr) popup_->exec(event->globalPos());
}

}  // namespace orvella::shell

namespace orvella::shell {

void CaptionBar::MarkShownViews(int viewFlags) {
  const QSignalBlocker quiet(tabs_);
  // Starts on the last tab, "All", and a tab whose flags equal the masked set replaces it; a set
  // that matches no single tab leaves "All" marked.
  int marked = static_cast<int>(kTabs.size()) - 1;
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    if (kTabs[i].viewFlags == (viewFlags & 15)) marked = static_cast<int>(i);
  }
  tabs_->setCurrentIndex(marked);
}

}  // namespace orvella::shell
