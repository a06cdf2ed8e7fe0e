// A column's cached finite extremes against a fresh pass over its values, after the edits
// a grid makes: values moving an extreme outward or inward, NaN and infinite cells, rows
// inserted, deleted and appended, sorting, and ties of +0 and -0.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/data_list.h"
#include "analysis/data_table.h"

namespace orvella {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The reference: one pass from row 1, the first of equal values kept.
std::optional<ValueRange> Rescan(const CDataList& list) {
  std::optional<ValueRange> found;
  for (int row = 1; row <= list.Count(); ++row) {
    const double v = list.Value(row);
    if (!std::isfinite(v)) continue;
    if (!found) found = ValueRange{v, v};
    if (v < found->min) found->min = v;
    if (v > found->max) found->max = v;
  }
  return found;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Bit for bit, so that -0 and +0 count as different.
void ExpectSameRange(const std::optional<ValueRange>& cached,
                     const std::optional<ValueRange>& scanned, const std::string& where) {
  ASSERT_EQ(cached.has_value(), scanned.has_value()) << where;
  if (!cached) return;
  EXPECT_EQ(Bits(cached->min), Bits(scanned->min)) << where << " min " << cached->min;
  EXPECT_EQ(Bits(cached->max), Bits(scanned->max)) << where << " max " << cached->max;
}

CDataList ListOf(const std::vector<double>& values) {
  CDataList list;
  for (double v : values) list.Append(v);
  return list;
}

struct EditCase {
  std::string name;
  std::vector<double> values;
  std::function<void(CDataList&)> edit;
  std::optional<ValueRange> expected;
};

TEST(ColumnExtremes, FollowEachKindOfEditExactly) {
  using R = ValueRange;
  const std::vector<EditCase> cases = {
      {"max moves outward", {1, 5, 3}, [](CDataList& l) { l.SetValue(2, 9); }, R{1, 9}},
      {"min moves outward", {1, 5, 3}, [](CDataList& l) { l.SetValue(3, -2); }, R{-2, 5}},
      {"max moves inward", {1, 5, 3}, [](CDataList& l) { l.SetValue(2, 2); }, R{1, 3}},
      {"min moves inward", {1, 5, 3}, [](CDataList& l) { l.SetValue(1, 4); }, R{3, 5}},
      {"min jumps past max", {1, 5, 3}, [](CDataList& l) { l.SetValue(1, 7); }, R{3, 7}},
      {"inner value inside", {1, 5, 3}, [](CDataList& l) { l.SetValue(3, 4); }, R{1, 5}},
      {"one of two equal maxima", {5, 1, 5}, [](CDataList& l) { l.SetValue(1, 2); }, R{1, 5}},
      {"max becomes NaN", {1, 5, 3}, [](CDataList& l) { l.SetValue(2, kNaN); }, R{1, 3}},
      {"NaN becomes the min", {kNaN, 5, 3}, [](CDataList& l) { l.SetValue(1, -1); }, R{-1, 5}},
      {"infinity never counts", {1, 5, 3}, [](CDataList& l) { l.SetValue(2, kInf); }, R{1, 3}},
      {"last value becomes NaN", {4}, [](CDataList& l) { l.SetValue(1, kNaN); }, std::nullopt},
      {"first finite value", {kNaN, kInf}, [](CDataList& l) { l.SetValue(2, 6); }, R{6, 6}},
      {"empty list grows", {}, [](CDataList& l) { l.Append(-3); }, R{-3, -3}},
      {"insert brings a zero", {2, 5}, [](CDataList& l) { l.InsertRow(1); }, R{0, 5}},
      {"delete the max", {2, 5, 4}, [](CDataList& l) { l.DeleteRow(2); }, R{2, 4}},
      {"delete an inner row", {2, 5, 4}, [](CDataList& l) { l.DeleteRow(3); }, R{2, 5}},
      {"delete the only value", {7}, [](CDataList& l) { l.DeleteRow(1); }, std::nullopt},
      {"shrink drops the min", {3, 8, -1}, [](CDataList& l) { l.SetCount(2); }, R{3, 8}},
      {"grow adds zeros", {3, 8}, [](CDataList& l) { l.SetCount(4); }, R{0, 8}},
      {"restore replaces all", {3, 8}, [](CDataList& l) { l.RestoreSlots({0, 10, 20}); },
       R{10, 20}},
      {"copy takes the other's", {3, 8}, [](CDataList& l) { l.CopyFrom(ListOf({-4, 4})); },
       R{-4, 4}},
      // Of +0 and -0 the first row's wins, so the order they come in decides.
      {"-0 written above +0", {0.0, 1}, [](CDataList& l) { l.InsertRow(1); l.SetValue(1, -0.0); },
       R{-0.0, 1}},
      {"+0 replaces the leading -0", {-0.0, 0.0}, [](CDataList& l) { l.SetValue(1, 0.0); },
       R{0.0, 0.0}},
  };
  for (const EditCase& c : cases) {
    CDataList list = ListOf(c.values);
    list.FiniteRange();  // cached before the edit
    c.edit(list);
    const std::optional<ValueRange> cached = list.FiniteRange();
    ExpectSameRange(cached, Rescan(list), c.name);
    ExpectSameRange(cached, c.expected, c.name);
  }
}

// Many single-value edits drawn from few values, so that extremes are hit, tied, left and
// regained often, with a sort now and then; the cache must match a rescan after every one.
TEST(ColumnExtremes, MatchRescanThroughRandomEdits) {
  const std::vector<double> pool = {-2, -1, -0.0, 0.0, 1, 2, 3, kNaN, kInf, -kInf};
  std::mt19937 random(12345);
  auto pick = [&] { return pool[random() % pool.size()]; };
  CDataList list = ListOf({1, 2, 3, 0.0, -1});
  for (int step = 0; step < 4000; ++step) {
    const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(list.Count() + 1));
    switch (random() % 12) {
      case 0:
        list.Append(pick());
        break;
      case 1:
        list.InsertRow(row);
        break;
      case 2:
        if (list.Count() > 1) list.DeleteRow(row);
        break;
      case 3:
        list.Sort(random() % 2 == 0);
        break;
      default:
        list.SetValue(row, pick());
        break;
    }
    ExpectSameRange(list.FiniteRange(), Rescan(list), "step " + std::to_string(step));
    if (HasFailure()) return;
  }
}

// The table's own operations go through its columns: growth at the entry row, whole rows
// inserted and deleted, and sorting by a key that moves every row.
TEST(ColumnExtremes, FollowTableEdits) {
  CDataTable table;
  table.SetUpColumns(TableLayout::kXY, 2, 0);
  for (int r = 0; r < 6; ++r) {
    table.SetCell(0, r, r);
    table.SetCell(1, r, 10.0 - r * r);
  }
  const std::vector<std::pair<std::string, std::function<void()>>> edits = {
      {"cell edit", [&] { table.SetCell(1, 0, -50); }},
      {"entry row grows", [&] { table.SetCell(0, 6, 99); }},
      {"row inserted", [&] { table.InsertRow(2); }},
      {"row with the max deleted", [&] { table.DeleteRow(8); }},
      {"sorted by y", [&] { table.Sort(true, 1); }},
      {"column sorted alone", [&] { table.SortColumn(false, 0); }},
  };
  for (const auto& [name, edit] : edits) {
    for (int c = 0; c < 2; ++c) table.Column(c).FiniteRange();
    edit();
    for (int c = 0; c < 2; ++c) {
      ExpectSameRange(table.Column(c).FiniteRange(), Rescan(table.Column(c)),
                      name + ", column " + std::to_string(c));
    }
  }
}

}  // namespace
}  // namespace orvella
