/*
 * Holds the unit converter's fixed unit lists as constant arrays of names and binds each list to
 * its category name in a single table, which UnitCategories hands out as a span. The table's order
 * is the window's list order. Index kUserDefinedCategory (15) and index kRecentlyUsedCategory (16)
 * land on the two entries with empty unit spans, and UnitConverterModel::UnitsOf fills those from
 * the user conversions and the recent list instead. Nothing here is computed at run time.
 */
#include "tools/unit_categories.h"

#include <array>

namespace orvella {
namespace {

using Units = std::string_view;

// Each name is a unit the engine's conversion knows (the tests check all of them).
constexpr Units kLength[] = {
    "meter", "kilometer", "hectometer", "dekameter", "decimeter", "centimeter", "millimeter",
    "micrometer", "nanometer", "picometer", "femtometer", "angstrom", "light year", "parsec",
    "mile", "nautical mile", "yard", "foot", "inch", "microinch", "hand", "furlong", "rod",
    "pole", "perch", "link", "chain", "fathom", "mil", "astronomical unit"};
// Every array here is copied by UnitsOf in exactly this order, so the order written is the order
// both unit boxes show.
constexpr Units kArea[] = {
    "square meter", "square kilometer", "square centimeter", "square millimeter",
    "square mile", "square yard", "square foot", "square inch", "township", "section", "acre",
    "hectare", "barn", "circular mil", "rood"};
constexpr Units kVolume[] = {
    "cubic meter", "cubic kilometer", "cubic centimeter", "cubic millimeter", "liter",
    "kiloliter", "deciliter", "centiliter", "milliliter", "microliter", "nanoliter",
    "cubic yard", "cubic foot", "cubic inch", "gallon", "quart", "pint", "gill",
    "fluid ounce", "dry gallon", "dry quart", "dry pint", "bushel", "peck", "UK gallon",
    "UK quart", "UK pint", "UK gill", "UK fluid ounce", "cup", "tablespoon", "teaspoon",
    "barrel", "cord"};
constexpr Units kMass[] = {
    "kilogram", "gram", "milligram", "microgram", "nanogram", "metric ton",
    "atomic mass unit", "dalton", "ton", "UK ton", "hundredweight", "UK hundredweight",
    "pound", "ounce", "Troy ounce", "grain"};
// Listed with second first rather than by size; the boxes keep this order.
constexpr Units kTime[] = {"second", "year", "day", "hour", "minute", "millisecond",
                           "nanosecond"};
constexpr Units kAcceleration[] = {
    "centimeter/second^2", "meter/second^2", "kilometer/second^2", "foot/second^2",
    "yard/second^2", "mile/second^2"};
constexpr Units kDensity[] = {
    "gram/centimeter^3", "kilogram/meter^3", "ounce/inch^3", "ounce/foot^3", "pound/inch^3",
    "pound/foot^3", "pound/yard^3", "ton/yard^3"};
constexpr Units kSpeed[] = {
    "centimeter/second", "centimeter/minute", "centimeter/hour", "meter/second",
    "meter/minute", "meter/hour", "kilometer/second", "kilometer/minute", "kilometer/hour",
    "foot/second", "foot/minute", "foot/hour", "yard/second", "yard/minute", "yard/hour",
    "mile/second", "mile/minute", "mile/hour"};
// Holds three entries; the engine's conversion decides how these are related.
constexpr Units kTemperature[] = {"degree C", "degree F", "degree K"};
constexpr Units kForce[] = {"newton", "kilonewton", "dyne", "kilogram force", "pound force",
                            "ton force", "kip", "poundal"};
constexpr Units kPressure[] = {
    "pascal", "kilopascal", "bar", "millibar", "atmosphere", "torr", "pound per square inch",
    "millimeter of mercury", "centimeter of water"};
// "watt hour" and "watt second" are not named by the engine's relations. The converter model
// converts them through kilowatt hour and joule.
constexpr Units kEnergy[] = {
    "joule", "kilojoule", "megajoule", "kilowatt hour", "watt hour", "watt second",
    "calorie", "kilocalorie", "erg", "electron volt", "MeV", "British thermal unit", "quad",
    "therm"};
constexpr Units kPower[] = {"watt", "kilowatt", "horsepower"};
// Appears under the name "Electricity & Magnetism" in the table below.
constexpr Units kElectricity[] = {
    "maxwell", "weber", "tesla", "gauss", "milligauss", "faraday", "coulomb", "franklin",
    "gamma", "ampere", "milliampere", "mho", "siemens", "unit pole"};
// Mixes angle, data size and radiation units in one catch-all list.
constexpr Units kMiscellaneous[] = {
    "radian", "degree", "gradient", "byte", "bit", "kilobyte", "megabyte", "curie",
    "becquerel", "gray", "sievert", "roentgen"};

// Initialised positionally, so entry i is category i. More initialisers than kUnitCategoryCount do
// not compile, while fewer would leave trailing entries with empty names and spans. An empty brace
// gives an empty span, which marks the two categories filled at run time.
constexpr std::array<UnitCategory, kUnitCategoryCount> kCategories = {{
    {"Length", kLength},
    {"Area", kArea},
    {"Volume", kVolume},
    {"Mass", kMass},
    {"Time", kTime},
    {"Acceleration", kAcceleration},
    {"Density", kDensity},
    {"Speed", kSpeed},
    {"Temperature", kTemperature},
    {"Force", kForce},
    {"Pressure", kPressure},
    {"Energy", kEnergy},
    {"Power", kPower},
    {"Electricity & Magnetism", kElectricity},
    {"Miscellaneous", kMiscellaneous},
    {"User-defined", {}},
    {"Recently used", {}},
}};

}  // namespace

// The span views static storage, so it stays valid for the whole program.
std::span<const UnitCategory> UnitCategories() { return kCategories; }

}  // namespace orvella
