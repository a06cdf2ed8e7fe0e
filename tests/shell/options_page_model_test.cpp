/*
 * Checks two options-dialog models against a DocumentSettings and an in-memory settings store.
 * View changes made through OptionsPageModel show up in the document's layouts straight away.
 * Delete and overwrite confirmations stay in the model until Apply copies them into the settings
 * and the store. NumberFormatPageModel is read from a CCalcEngine, and its Apply pushes a clamped
 * base, the angle mode and the places back into the engine and the "Calculation" section.
 */
#include "shell/model/options_page_model.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_settings_store.h"
#include "engine/calc_engine.h"
#include "project/document_settings.h"
#include "shell/model/number_format_page_model.h"

namespace orvella::shell {
namespace {

// Index of the view-options row for `kind`, or -1 when no row has that kind.
int RowOf(ItemKind kind) {
  for (std::size_t i = 0; i < kViewOptionRows.size(); ++i) {
    if (kViewOptionRows[i].kind == kind) return static_cast<int>(i);
  }
  return -1;
}

TEST(OptionsPageModel, ViewRules) {
  DocumentSettings settings;
  // The layouts are held by reference, so SetView writes into settings.viewLayouts at once, with
  // no Apply.
  OptionsPageModel model(63, 63, settings.viewLayouts);
  const int lists = RowOf(ItemKind::List);  // worksheet and grid
  EXPECT_TRUE(model.SetView(lists, ViewId::Grid, false));
  EXPECT_EQ(model.ViewFlags(lists), kViewWorkspace);
  // Clearing a row's last remaining view is refused and leaves the flags unchanged.
  EXPECT_FALSE(model.SetView(lists, ViewId::Worksheet, false)) << "no view left";
  EXPECT_EQ(model.ViewFlags(lists), kViewWorkspace);
  EXPECT_TRUE(model.SetView(lists, ViewId::Plot2D, true));
  EXPECT_TRUE(model.SetView(lists, ViewId::Plot3D, true));
  // Once three views are on, the flags read 15, which is all four view bits.
  EXPECT_EQ(model.ViewFlags(lists), 15) << "three views become all four";

  // The Variables row also drives the ExpressionVariables layout, and the functions row drives
  // constants and conversions.
  EXPECT_TRUE(model.SetView(RowOf(ItemKind::Variables), ViewId::Plot2D, true));
  EXPECT_EQ(settings.viewLayouts[ItemKindCode(ItemKind::ExpressionVariables)].viewFlags,
            settings.viewLayouts[ItemKindCode(ItemKind::Variables)].viewFlags);
  EXPECT_TRUE(model.SetView(RowOf(ItemKind::PredefinedFunctions), ViewId::Grid, false));
  for (ItemKind kind : {ItemKind::PredefinedConstants, ItemKind::PredefinedConversions}) {
    EXPECT_EQ(settings.viewLayouts[ItemKindCode(kind)].viewFlags, kViewWorkspace);
  }
}

TEST(OptionsPageModel, ConfirmBitsGoToTheDocumentAndTheSettingsOnApply) {
  DocumentSettings settings;
  platform::MemorySettingsStore store;
  // The masks are taken by value, so settings.confirmDelete keeps 63 until Apply.
  OptionsPageModel model(settings.confirmDelete, settings.confirmOverwrite, settings.viewLayouts);
  model.SetConfirmDelete(ItemKind::List, false);
  model.SetConfirmOverwrite(ItemKind::Graph3D, false);
  EXPECT_FALSE(model.ConfirmsDelete(ItemKind::List));
  EXPECT_TRUE(model.ConfirmsOverwrite(ItemKind::List));
  EXPECT_EQ(settings.confirmDelete, 63) << "nothing changes before OK";
  model.Apply(settings, store);
  // List is bit 0x10 of the delete mask and Graph3D bit 0x08 of the overwrite mask: 63 & ~0x10 is
  // 47.
  EXPECT_EQ(settings.confirmDelete, 63 & ~0x10);
  EXPECT_EQ(settings.confirmOverwrite, 63 & ~0x08);
  EXPECT_EQ(store.ReadInt("Options", "ConfirmDelete", 0), 63 & ~0x10);
  EXPECT_EQ(store.ReadInt("Options", "ConfirmOverwrite", 0), 63 & ~0x08);
}

TEST(NumberFormatPageModel, SampleAndApply) {
  CCalcEngine engine;
  platform::MemorySettingsStore store;
  NumberFormatPageModel model = NumberFormatPageModel::From(engine);
  model.type = NumberFormatType::Engineering;
  model.places = 3;
  EXPECT_EQ(model.Sample(), "123.457E+6");
  model.baseChoice = BaseChoice::Other;
  // 99 is out of range, so Apply stores 36.
  model.otherBase = 99;
  model.angleMode = 0;
  model.Apply(engine, store);
  EXPECT_EQ(engine.InputBase(), 36) << "clamped";
  EXPECT_EQ(engine.GetAngleMode(), AngleMode::Degrees);
  EXPECT_EQ(engine.ResultFormat().DecimalPlaces(), 3);
  // The engineering format is stored as code 4.
  EXPECT_EQ(store.ReadInt("Calculation", "NumberFormat", -1), 4);
  EXPECT_EQ(store.ReadInt("Calculation", "NumberBase", -1), 36);
  EXPECT_EQ(store.ReadInt("Calculation", "AngleMode", -1), 0);
  // From maps base 36 back to Other and base 16 to Hexadecimal.
  EXPECT_EQ(NumberFormatPageModel::From(engine).baseChoice, BaseChoice::Other);
  engine.SetInputBase(16);
  EXPECT_EQ(NumberFormatPageModel::From(engine).baseChoice, BaseChoice::Hexadecimal);
}

}  // namespace
}  // namespace orvella::shell
