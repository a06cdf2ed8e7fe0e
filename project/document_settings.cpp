/*
 * Loads the run's document settings and the engine's number settings from the settings store, and
 * writes back the part kept at exit. Each reader helper fills one section of DocumentSettings, and
 * ReadDocumentSettings assembles them. WriteExitSettings uses the matching writers, which cap list
 * lengths so that the readers get back what was written. AddFavouriteFunction keeps the favourites
 * list in most-recent-first order under the same cap.
 */
#include "project/document_settings.h"

#include <algorithm>

#include "engine/calc_engine.h"
#include "engine/calculation_settings.h"
#include "engine/text_util.h"
#include "platform/settings_keys.h"

namespace orvella {
namespace {

using platform::ReadDoubleSetting;
using platform::ReadIntSetting;
using platform::ReadRecordSetting;
using platform::ReadTextSetting;
using platform::Setting;
using platform::SettingsStore;

std::vector<std::string> ReadFavouriteFunctions(const SettingsStore& store) {
  // A stored count outside 0..20 is pulled into range: a count of 35 reads entries 0 to 19, and -3
  // reads none.
  const int count =
      std::clamp(ReadIntSetting(store, Setting("FavFunctions", "Count")), 0, kMaxFavouriteFunctions);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = ReadTextSetting(store, Setting("FavFunctions", "%d"), i);
    // Blank entries are dropped, so the list may be shorter than the stored count.
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

// A record without a name or an equation could not be offered, so it is skipped.
std::vector<RecentFitModel> ReadRecentFits(const SettingsStore& store) {
  // The count is used as stored, and zero or a negative count leaves the list empty; the writer
  // never stores more than kMaxRecentFits.
  const int count = ReadIntSetting(store, Setting("RecentFit", "Count"));
  std::vector<RecentFitModel> fits;
  for (int i = 0; i < count; ++i) {
    RecentFitModel fit;
    fit.name = ReadTextSetting(store, Setting("RecentFit%d", "Name"), i);
    fit.equation = ReadTextSetting(store, Setting("RecentFit%d", "Equation"), i);
    fit.listName = ReadTextSetting(store, Setting("RecentFit%d", "ListName"), i);
    // listName may be empty and the record is still kept.
    if (!fit.name.empty() && !fit.equation.empty()) fits.push_back(std::move(fit));
  }
  return fits;
}

DataViewLayouts ReadViewLayouts(const SettingsStore& store, std::int32_t screenHeight) {
  // Every kind starts from the layout fitted to screenHeight; a missing record, or one that
  // DecodeLayout rejects, leaves that kind as it is.
  DataViewLayouts layouts = StartupDataViewLayouts(screenHeight);
  for (int kind = 0; kind < kDataViewLayoutCount; ++kind) {
    const auto bytes = ReadRecordSetting(store, Setting("DataViews", "DataType%d"), kind);
    if (!bytes) continue;
    if (const auto layout = DecodeLayout(*bytes)) layouts[kind] = *layout;
  }
  return layouts;
}

DataAnalysisOptions ReadDataAnalysis(const SettingsStore& store) {
  // Each field takes whatever ReadIntSetting returns for its key, so the initializers of
  // DataAnalysisOptions are overwritten here.
  DataAnalysisOptions options;
  options.outputBits = ReadIntSetting(store, Setting("DataAnalysis", "Options"));
  options.autoPlot = ReadIntSetting(store, Setting("DataAnalysis", "AutoPlot"));
  options.prompt = ReadIntSetting(store, Setting("DataAnalysis", "Prompt"));
  options.maxIterations = ReadIntSetting(store, Setting("DataAnalysis", "MaxIters"));
  options.fitMethod = ReadIntSetting(store, Setting("DataAnalysis", "FitMethod"));
  // LogOutput is read here although the analysis page's Apply never writes it.
  options.logOutput = ReadIntSetting(store, Setting("DataAnalysis", "LogOutput"));
  return options;
}

SolverModelDefaults ReadSolverDefaults(const SettingsStore& store) {
  SolverModelDefaults defaults;
  defaults.min = ReadDoubleSetting(store, Setting("SolverModel", "Min"));
  defaults.max = ReadDoubleSetting(store, Setting("SolverModel", "Max"));
  defaults.steps = ReadIntSetting(store, Setting("SolverModel", "Steps"));
  defaults.decimalPlaces = ReadIntSetting(store, Setting("SolverModel", "DecimalPlaces"));
  return defaults;
}

void WriteFavouriteFunctions(SettingsStore& store, const std::vector<std::string>& names) {
  // At most kMaxFavouriteFunctions are written, and Count matches what was written: 25 names store
  // Count 20 and entries 0 to 19.
  const int count = std::min<int>(static_cast<int>(names.size()), kMaxFavouriteFunctions);
  platform::WriteIntSetting(store, Setting("FavFunctions", "Count"), count);
  for (int i = 0; i < count; ++i) {
    platform::WriteTextSetting(store, Setting("FavFunctions", "%d"), names[i], i);
  }
}

void WriteRecentFits(SettingsStore& store, const std::vector<RecentFitModel>& fits) {
  // The cap is the same for fits: only the first 10 records are written, and only their name,
  // equation and list name; spare1 and spare2 are not stored.
  const int count = std::min<int>(static_cast<int>(fits.size()), kMaxRecentFits);
  platform::WriteIntSetting(store, Setting("RecentFit", "Count"), count);
  for (int i = 0; i < count; ++i) {
    platform::WriteTextSetting(store, Setting("RecentFit%d", "Name"), fits[i].name, i);
    platform::WriteTextSetting(store, Setting("RecentFit%d", "Equation"), fits[i].equation, i);
    platform::WriteTextSetting(store, Setting("RecentFit%d", "ListName"), fits[i].listName, i);
  }
}

}  // namespace

void AddFavouriteFunction(std::vector<std::string>& favourites, std::string_view name) {
  name = Trim(name);
  if (name.empty()) return;
  // With favourites [sin, cos], adding " COS " trims it to COS, erases cos and inserts COS at the
  // front, giving [COS, sin]; the newly given spelling wins.
  std::erase_if(favourites, [name](const std::string& held) { return EqualsNoCase(held, name); });
  favourites.insert(favourites.begin(), std::string(name));
  // Entries pushed past the cap fall off the back, which holds the least recently added name.
  if (favourites.size() > static_cast<std::size_t>(kMaxFavouriteFunctions)) {
    favourites.resize(kMaxFavouriteFunctions);
  }
}

DocumentSettings ReadDocumentSettings(const SettingsStore& store, std::int32_t screenHeight) {
  DocumentSettings settings;
  settings.favouriteFunctions = ReadFavouriteFunctions(store);
  settings.recentFits = ReadRecentFits(store);
  settings.dataAnalysis = ReadDataAnalysis(store);
  settings.solverDefaults = ReadSolverDefaults(store);
  settings.confirmDelete = ReadIntSetting(store, Setting("Options", "ConfirmDelete"));
  settings.confirmOverwrite = ReadIntSetting(store, Setting("Options", "ConfirmOverwrite"));
  // The braces follow the member order of PlotCopySettings: format, width, height.
  settings.plotCopy = {ReadIntSetting(store, Setting("PlotCopy", "Format")),
                       ReadIntSetting(store, Setting("PlotCopy", "Width")),
                       ReadIntSetting(store, Setting("PlotCopy", "Height"))};
  settings.autoOpenLastProject = ReadIntSetting(store, Setting("Options", "AutoOpenLastProject"));
  settings.explorerWidth = ReadIntSetting(store, Setting("Layout", "TreeViewWidth"));
  // screenHeight is used only to fit the startup view layouts.
  settings.viewLayouts = ReadViewLayouts(store, screenHeight);
  return settings;
}

void ReadCalculationSettings(const SettingsStore& store, CCalcEngine& engine) {
  namespace rules = calculation_settings;
  // The stored format goes through NumberFormatFromSetting before the cast, so its result, not the
  // raw setting, becomes a NumberFormatType; the angle mode below is mapped the same way.
  const int format = rules::NumberFormatFromSetting(
      ReadIntSetting(store, Setting("Calculation", "NumberFormat")));
  engine.ResultFormat().SetType(static_cast<NumberFormatType>(format));
  engine.ResultFormat().SetDecimalPlaces(
      ReadIntSetting(store, Setting("Calculation", "DecimalPlaces")));
  engine.SetAngleMode(static_cast<AngleMode>(
      rules::AngleModeFromSetting(ReadIntSetting(store, Setting("Calculation", "AngleMode")))));
  engine.SetInputBase(ReadIntSetting(store, Setting("Calculation", "NumberBase")));
  engine.SetSolverSteps(ReadIntSetting(store, Setting("Calculation", "SolverSteps")));
  engine.SetSolverDecimalPlaces(
      ReadIntSetting(store, Setting("Calculation", "SolverDecimalPlaces")));
}

void WriteExitSettings(SettingsStore& store, const DocumentSettings& settings,
                       std::string_view lastOpenFile, const CCalcEngine& engine) {
  // Every layout kind is written, so the next ReadViewLayouts finds a record for each one.
  for (int kind = 0; kind < kDataViewLayoutCount; ++kind) {
    platform::WriteRecordSetting(store, Setting("DataViews", "DataType%d"),
                                 EncodeLayout(settings.viewLayouts[kind]), kind);
  }
  WriteRecentFits(store, settings.recentFits);
  // Only the fit method of the analysis options is written here; the analysis page's Apply stores
  // the rest.
  platform::WriteIntSetting(store, Setting("DataAnalysis", "FitMethod"),
                            settings.dataAnalysis.fitMethod);
  WriteFavouriteFunctions(store, settings.favouriteFunctions);
  platform::WriteIntSetting(store, Setting("Layout", "TreeViewWidth"), settings.explorerWidth);
  platform::WriteTextSetting(store, Setting("Options", "LastOpenFile"), lastOpenFile);
  platform::WriteIntSetting(store, Setting("Options", "AutoOpenLastProject"),
                            settings.autoOpenLastProject);
  // Solver steps and places come from the engine, not from solverDefaults; the confirm bits, plot
  // copy and solver defaults are not written at exit.
  platform::WriteIntSetting(store, Setting("Calculation", "SolverDecimalPlaces"),
                            engine.SolverDecimalPlaces());
  platform::WriteIntSetting(store, Setting("Calculation", "SolverSteps"), engine.SolverSteps());
}

}  // namespace orvella
