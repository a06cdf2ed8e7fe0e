/*
 * Arranges the main window: a splitter with the project explorer beside the data window, status
 * panes, a results window, tool windows, and a CommandSet that installs the menus and tool bars.
 * One CommandHost bundles the shared parts and the widgets for the commands. The constructor
 * connects the document to the worksheet text, the explorer and the data window. It also routes
 * explorer and worksheet signals to commands, the status bar and the title. The destructor passes
 * null for those three document connections. Placement and explorer visibility are read from the
 * settings store at start and written on an accepted close.
 */
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextDocument>

#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/dialogs/results_dialog.h"
#include "shell/help/help_viewer.h"
#include "shell/model/app_identity.h"
#include "shell/model/project_session.h"
#include "shell/model/run_settings.h"
#include "shell/tools/tool_windows.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/widgets/caption_bar.h"
#include "shell/widgets/icon_library.h"
#include "shell/widgets/project_explorer.h"
#include "shell/widgets/status_panes.h"

namespace orvella::shell {
namespace {

constexpr int kDefaultWidth = 1100;
constexpr int kDefaultHeight = 760;

}  // namespace

MainWindow::MainWindow(Parts parts)
    : parts_(parts), viewContext_{parts.document, parts.clipboard, parts.prompter} {
  setObjectName("MainWindow");
  setWindowIcon(ApplicationIcon());
  resize(kDefaultWidth, kDefaultHeight);
  BuildPanes();
  status_ = new StatusPanes(*statusBar());
  // Each report logged to the results window calls RevealWorksheet, so the worksheet is on screen
  // when the report lands there.
  results_ = std::make_unique<QtResultsWindow>(this, [this] { RevealWorksheet(); });
  results_->SetPrinting(&parts.printing);
  results_->SetHelp([this] { parts_.help.ShowHelp("Results.htm"); });
  // The host takes references to explorer_, data_, status_ and results_, so BuildPanes and the two
  // lines above must run first.
  host_ = std::make_unique<CommandHost>(CommandHost{parts.document, parts.session,
                                                    parts.recentFiles, parts.store,
                                                    parts.prompter, *this, *explorer_, *data_,
                                                    *status_, parts.help, parts.printing,
                                                    *results_});
  tools_ = new ToolWindows(*this, parts.store, parts.help);
  // CommandSet must exist before the caption popup, ConnectDocument and UpdateTitle, which all use
  // commands_; connecting a signal to a null commands_ would fail.
  commands_ = new CommandSet(*host_, this);
  commands_->Install(*this);
  connect(commands_, &CommandSet::Prompt, this,
          [this](const QString& text) { statusBar()->showMessage(text); });
  data_->Caption().SetPopup(commands_->BuildPopup("Toggle Views", this));
  connect(&data_->Caption(), &CaptionBar::TabCommand, commands_, &CommandSet::Trigger);
  ConnectDocument();
  status_->ShowCalculationSettings(parts.document.Engine());
  ShowExplorer(ReadTreeVisible(parts.store));
  data_->ShowSingleView(kViewWorkspace);
  statusBar()->showMessage("Ready");
  UpdateTitle();
}

MainWindow::~MainWindow() {
  parts_.document.ConnectFrame(nullptr);
  parts_.document.ConnectExplorer(nullptr);
  parts_.document.ConnectWorksheet(nullptr);
}

void MainWindow::BuildPanes() {
  split_ = new QSplitter(Qt::Horizontal, this);
  split_->setObjectName("ExplorerSplit");
  split_->setChildrenCollapsible(false);
  explorer_ = new ProjectExplorer(parts_.document, split_);
  data_ = new DataWindow(viewContext_, split_);
  split_->addWidget(explorer_);
  split_->addWidget(data_);
  split_->setStretchFactor(1, 1);
  // For example, a stored width of 250 gives sizes 250 and 850 out of the default 1100. The
  // stretch factor on index 1 gives any extra width to the data window.
  const int width = parts_.document.Settings().explorerWidth;
  split_->setSizes({width, kDefaultWidth - width});
  setCentralWidget(split_);
  // The filter lets eventFilter record the explorer's width as the user drags the splitter.
  explorer_->installEventFilter(this);
}

void MainWindow::ConnectDocument() {
  CMyDocument& document = parts_.document;
  document.ConnectWorksheet(&data_->WorksheetText());
  document.ConnectExplorer(explorer_);
  document.ConnectFrame(data_);
  connect(explorer_, &ProjectExplorer::RemoveRequested, this,
          [this] { commands_->Trigger(cmd::kRemove); });
  connect(explorer_, &ProjectExplorer::SelectionMoved, commands_, &CommandSet::UpdateStates);
  connect(explorer_, &ProjectExplorer::Renamed, this, [this](const QString& caption, int image) {
    data_->SetDataWindowTitle(caption.toStdString(), image);
  });
  connect(explorer_, &ProjectExplorer::PopupRequested, this,
          [this](const QString& title, const QPoint& at) {
            // States are refreshed first so that the popup's items match the current selection.
            commands_->UpdateStates();
            std::unique_ptr<QMenu> popup(commands_->BuildPopup(title.toStdString(), this));
            // BuildPopup may return null, and then no menu is shown.
            if (popup) popup->exec(at);
          });
  ConnectWorksheet();
  ConnectPlot2DView(*data_, *commands_, *status_);
}

// "Results as you type" shows in the message pane; the worksheet's "Options..." opens the
// sheet on its page.
void MainWindow::ConnectWorksheet() {
  // Without a worksheet view, none of the worksheet connections below are made.
  CRichWorkspace* worksheet = WorksheetView(*data_);
  if (worksheet == nullptr) return;
  connect(worksheet, &CRichWorkspace::liveResult, this, [this](const QString& text) {
    if (text.isEmpty()) {
      statusBar()->clearMessage();
    } else {
      statusBar()->showMessage(text);
    }
  });
  connect(worksheet, &CRichWorkspace::optionsRequested, this,
          [this] { commands_->Trigger(cmd::kWorksheetOptions); });
  // The project's modified flag lives in the worksheet's text; the title shows it.
  connect(worksheet->document(), &QTextDocument::modificationChanged, this,
          [this] { UpdateTitle(); });
  // A statement may define or change variables and user definitions shown in the grid.
  connect(worksheet, &CRichWorkspace::statementExecuted, this,
          [this] { data_->RefreshGridView(); });
}

// The explorer's width is kept whenever the user changes it, as the other panes' sizes are.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Sizes are recorded only while the explorer is visible and wide, so hiding it does not
  // overwrite the kept width with zero.
  if (watched == explorer_ && event->type() == QEvent::Resize && explorer_->isVisible() &&
      explorer_->width() > 0) {
    parts_.document.Settings().explorerWidth = explorer_->width();
  }
  // The base filter still runs, so the resize event goes on being handled.
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowExplorer(bool shown) {
  // The flag is kept apart from isVisible(), which in Qt is false while the main window itself is
  // hidden, as during construction; SavePlacement writes the flag.
  explorerShown_ = shown;
  explorer_->setVisible(shown);
}

bool MainWindow::ExplorerShown() const { return explorerShown_; }

void MainWindow::ProjectReplaced() {
  explorer_->Rebuild();
  // The old project's text cannot come back by Undo.
  if (CRichWorkspace* worksheet = WorksheetView(*data_)) worksheet->ProjectReplaced();
  // Nothing is selected in the new project: the worksheet shows alone, as at start.
  data_->ShowSingleView(kViewWorkspace);
  data_->Caption().SetCaption(QString::fromUtf8(kAppTitle.data(), kAppTitle.size()),
                              ApplicationIcon());
  UpdateTitle();
  commands_->UpdateRecentFiles();
  commands_->UpdateStates();
}

void MainWindow::UpdateTitle() {
  setWindowTitle(QString::fromStdString(parts_.session.WindowTitle()));
  // The recent-file list is refreshed with every title change.
  commands_->UpdateRecentFiles();
}

void MainWindow::RestorePlacement() {
  const std::optional<WindowPlacement> placement = ReadWindowPlacement(parts_.store);
  if (!placement) return;
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    // QRect's right() and bottom() are inclusive, so 1 is added to get exclusive edges; a
    // 1920-pixel screen at x 0 gives left 0 and right 1920.
    screens.push_back({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  }
  // A stored rectangle that does not lie wholly on the screens is skipped, leaving the default
  // size, but a maximized state is still applied.
  if (LiesWhollyOn(*placement, screens)) {
    setGeometry(placement->left, placement->top, placement->right - placement->left,
                placement->bottom - placement->top);
  }
  if (placement->Maximized()) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::RevealWorksheet() {
  constexpr int kWorksheet = static_cast<int>(ViewId::Worksheet);
  // The view is toggled only when hidden, since toggling a shown worksheet would hide it.
  if (!view_commands::ViewShown<kWorksheet>(*host_)) view_commands::ToggleView<kWorksheet>(*host_);
}

void MainWindow::SavePlacement() {
  // normalGeometry is the unmaximized rectangle, so a window closed maximized stores the size it
  // returns to; geometry is used when Qt has none.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  WindowPlacement placement;
  placement.showState = isMaximized() ? WindowPlacement::kShowMaximized : WindowPlacement::kShowNormal;
  placement.left = normal.left();
  placement.top = normal.top();
  // Same inclusive-to-exclusive conversion as in RestorePlacement, so the two agree.
  placement.right = normal.right() + 1;
  placement.bottom = normal.bottom() + 1;
  WriteWindowPlacement(parts_.store, placement);
  WriteTreeVisible(parts_.store, explorerShown_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // When the session refuses, the close is ignored and nothing is written to the store.
  if (!parts_.session.CanClose()) {
    event->ignore();
    return;
  }
  SavePlacement();
  event->accept();
}

}  // namespace orvella::shell
