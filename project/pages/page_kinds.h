// The page of each kind, made for the document's current selection. Shared by the pages:
// the title row and the editing rule of the list pages.
#pragma once

#include <initializer_list>
#include <memory>

#include "project/pages/grid_page.h"

namespace orvella {

class CMyDocument;

// Kinds 5 and 6.
std::unique_ptr<GridPage> MakeVariablesPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeExpressionVariablesPage(CMyDocument& document);
// Kinds 7, 8 and 9.
std::unique_ptr<GridPage> MakeUserConstantsPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeUserFunctionsPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeUserConversionsPage(CMyDocument& document);
// Kinds 12, 13 and 14.
std::unique_ptr<GridPage> MakePredefinedConstantsPage(CMyDocument& document);
std::unique_ptr<GridPage> MakePredefinedFunctionsPage(CMyDocument& document);
std::unique_ptr<GridPage> MakePredefinedConversionsPage(CMyDocument& document);
// Kinds 3, 4 and 15, for the selected graph; null when none is selected.
std::unique_ptr<GridPage> MakeGraph2DPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeDataGraphPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeGraph3DPage(CMyDocument& document);
// Kinds 10 and 11.
std::unique_ptr<GridPage> MakeSolverModelsPage(CMyDocument& document);
std::unique_ptr<GridPage> MakeSolverModelPage(CMyDocument& document);

void FillTitles(PageTexts& texts, std::initializer_list<const char*> titles);

// Column 1 in rows 1 to n + 1 (the last is the entry row), columns 2 to lastColumn in rows
// 1 to n.
bool ListCellEditable(int row, int column, int entryCount, int lastColumn);

// The entry row of a list page.
inline bool IsEntryRow(int row, int entryCount) { return row == entryCount + 1; }

}  // namespace orvella
