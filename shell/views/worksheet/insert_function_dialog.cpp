/*
 * A modal picker for a function name. Choosing a category refills the name list from the core's
 * model, and choosing a name shows its syntax and description. accept records the selected name
 * for ChosenName. The favourites given to the constructor are kept and passed to the model on
 * every category change.
 */
#include "shell/views/worksheet/insert_function_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "worksheet/insert_function_model.h"

namespace orvella {

InsertFunctionDialog::InsertFunctionDialog(std::vector<std::string> favourites, QWidget* parent)
    : QDialog(parent),
      favourites_(std::move(favourites)),
      categories_(new QListWidget(this)),
      names_(new QListWidget(this)),
      syntax_(new QLabel(this)),
      description_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Insert Function"));
  setObjectName(QStringLiteral("insertFunctionDialog"));
  categories_->setObjectName(QStringLiteral("functionCategory"));
  names_->setObjectName(QStringLiteral("functionName"));
  syntax_->setObjectName(QStringLiteral("functionSyntax"));
  description_->setObjectName(QStringLiteral("functionDescription"));
  description_->setWordWrap(true);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Function category"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Function name"), this), 0, 1);
  lists->addWidget(categories_, 1, 0);
  lists->addWidget(names_, 1, 1);
  auto* info = new QGroupBox(QStringLiteral("Function Info"), this);
  auto* infoLayout = new QVBoxLayout(info);
  infoLayout->addWidget(syntax_);
  infoLayout->addWidget(description_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(info);
  layout->addWidget(buttons);

  for (const std::string& category : InsertFunctionCategories()) {
    categories_->addItem(QString::fromStdString(category));
  }
  // Connected before the first row is set, so setCurrentRow(0) below already fills the name list
  // for the first category; with no categories, the lists stay empty.
  connect(categories_, &QListWidget::currentRowChanged, this, &InsertFunctionDialog::ShowCategory);
  connect(names_, &QListWidget::currentRowChanged, this, &InsertFunctionDialog::ShowName);
  // A double-click on a name accepts the dialog just as OK does.
  connect(names_, &QListWidget::itemDoubleClicked, this, &InsertFunctionDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &InsertFunctionDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &InsertFunctionDialog::reject);
  categories_->setCurrentRow(0);
}

void InsertFunctionDialog::ShowCategory(int row) {
  names_->clear();
  syntax_->clear();
  description_->clear();
  // Row -1 means no category is current, so the lists stay cleared.
  if (row < 0) return;
  const std::string category = categories_->item(row)->text().toStdString();
  for (const std::string& name : InsertFunctionNames(category, favourites_)) {
    names_->addItem(QString::fromStdString(name));
  }
}

void InsertFunctionDialog::ShowName() {
  const QListWidgetItem* item = names_->currentItem();
  // When there is no current item, as when the name list is empty, the syntax and description are
  // empty.
  const FunctionInfo info =
      item != nullptr ? InsertFunctionInfo(item->text().toStdString()) : FunctionInfo{};
  syntax_->setText(QString::fromStdString(info.syntax));
  description_->setText(QString::fromStdString(info.description));
}

void InsertFunctionDialog::accept() {
  const QList<QListWidgetItem*> selected = names_->selectedItems();
  // Reads the selection, not the current item; with nothing selected the name is empty, and
  // InsertFunctionName ignores an empty name.
  chosen_ = selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
  QDialog::accept();
}

}  // namespace orvella
