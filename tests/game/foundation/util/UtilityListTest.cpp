// List helpers of Utility and IListExtensions, and the id and text tables built on them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"

#include "game/foundation/util/BaseIDMappingConfig.h"
#include "game/foundation/util/IListExtensions.h"
#include "game/foundation/util/Random.h"
#include "game/foundation/util/StringListDataSO.h"
#include "game/foundation/util/Utility.h"

namespace game {
namespace {

/// Whether `operation` took no draw from the shared generator: the next draw must be the seed's first.
template <class Operation>
bool DrawsNothing(Operation operation) {
  // The first draw after seeding is noted, the seed is set again and the operation runs. If it
  // drew, the next value is the second of the sequence and the comparison fails. The shared
  // generator is left reseeded, so a test that needs a certain sequence must seed it afterwards.
  Random::InitState(99);
  const float first = Random::Value();
  Random::InitState(99);
  operation();
  return Random::Value() == first;
}

TEST(UtilityList, GetIndexOfFindsTheFirstRowHoldingTheItem) {
  const std::vector<std::vector<int>> rows = {{1, 2}, {3, 4, 7}, {5, 6, 8, 9}, {0}, {7, 9}};
  // The result is (row, column): 9 is first met in row 2 at column 3, although row 4 holds it too.
  EXPECT_EQ(Utility::GetIndexOf(rows, 9), glm::ivec2(2, 3));
  EXPECT_EQ(Utility::GetIndexOf(rows, 7), glm::ivec2(1, 2)) << "rows 1 and 4 hold it: row 1 wins";
  // The same pair is the answer for an item in the very first cell, such as 1 here, so the result
  // alone does not tell a miss from a hit.
  EXPECT_EQ(Utility::GetIndexOf(rows, 42), glm::ivec2(0, 0)) << "absent items give (0, 0)";
  EXPECT_EQ(Utility::GetIndexOf(std::vector<std::vector<int>>{}, 1), glm::ivec2(0, 0));
}

TEST(UtilityList, GetColumnItemsSkipsShortRows) {
  const std::vector<std::vector<int>> rows = {{1, 2, 3}, {4}, {5, 6, 7, 8, 9}};
  // Row {4} has no column 2 and adds nothing, so positions in the result do not match row numbers.
  // Column 5 is one past the longest row.
  EXPECT_EQ(Utility::GetColumnItems(rows, 2), (std::vector<int>{3, 7}));
  EXPECT_TRUE(Utility::GetColumnItems(rows, -1).empty());
  EXPECT_TRUE(Utility::GetColumnItems(rows, 5).empty());
}

TEST(UtilityList, EmptyListsGiveNoneWithoutADraw) {
  std::vector<std::string> empty;
  // Two checks in one: the inner one looks at the returned value, the outer one at the generator.
  EXPECT_TRUE(DrawsNothing([&] { EXPECT_EQ(Utility::GetRandomItemFromList(empty), ""); }));
  EXPECT_TRUE(DrawsNothing([&] { EXPECT_EQ(Utility::PopRandomItemFromList(empty), ""); }));
  EXPECT_EQ(Utility::GetLastItemFromList(empty), "");
  const std::vector<engine::Color> noColours;
  // A colour has its own "none" value, stated here because it need not match what a default-built
  // colour holds.
  EXPECT_EQ(Utility::GetRandomItemFromList(noColours), engine::Color::Clear()) << "none of a colour is transparent";
}

TEST(UtilityList, RandomPicksStayInsideTheListAndPopRemovesWhatItGives) {
  Random::InitState(5);
  std::vector<int> list = {10, 20, 30, 40};
  // Picking must leave the list as it is, since the same four values are popped from it
  // afterwards.
  for (int i = 0; i < 50; ++i) {
    const int pick = Utility::GetRandomItemFromList(list);
    ASSERT_NE(std::find(list.begin(), list.end(), pick), list.end());
  }
  std::vector<int> popped;
  while (!list.empty()) popped.push_back(Utility::PopRandomItemFromList(list));
  // The order of the pops depends on the draws, so only the sorted result can be compared.
  std::sort(popped.begin(), popped.end());
  EXPECT_EQ(popped, (std::vector<int>{10, 20, 30, 40})) << "each element must come out exactly once";
  EXPECT_EQ(Utility::GetLastItemFromList(std::vector<int>{1, 2, 3}), 3);
}

TEST(UtilityList, PopAtOutsideTheListLeavesItUnchanged) {
  std::vector<int> list = {1, 2, 3};
  EXPECT_EQ(Utility::PopAt(list, -1), 0);
  // Index 3 equals the size and is the first one outside. The 0 returned is the type's empty value
  // and not an error mark, so a list that holds zeros gives the caller no way to tell.
  EXPECT_EQ(Utility::PopAt(list, 3), 0);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Utility::PopAt(list, 1), 2);
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

TEST(UtilityList, PopAndRemoveTakeTheFirstMatchOnly) {
  std::vector<int> list = {1, 4, 6, 8};
  const auto even = [](const int& v) { return v % 2 == 0; };
  // Three elements are even. Pop takes 4, Remove then takes 6, and 8 stays, which shows that each
  // call ends at its first match.
  EXPECT_EQ(Utility::Pop(list, even), 4);
  EXPECT_TRUE(Utility::Remove(list, even));
  EXPECT_EQ(list, (std::vector<int>{1, 8}));
  EXPECT_EQ(Utility::Pop(list, [](const int& v) { return v > 100; }), 0);
  EXPECT_FALSE(Utility::Remove(list, [](const int& v) { return v > 100; }));
  // An empty predicate must be recognised before it is called, as there is nothing behind it to
  // run.
  EXPECT_EQ(Utility::Pop(list, {}), 0) << "an empty predicate matches nothing";
  EXPECT_FALSE(Utility::Remove(list, {}));
  EXPECT_EQ(list, (std::vector<int>{1, 8}));
}

TEST(UtilityList, GetSubListCopiesAHalfOpenRangeAndRefusesOneOutside) {
  const std::vector<int> list = {0, 1, 2, 3, 4};
  EXPECT_EQ(Utility::GetSubList(list, 1, 4), (std::vector<int>{1, 2, 3}));
  // Start and end may both equal the size: that is an empty range at the end, still inside the
  // list.
  EXPECT_TRUE(Utility::GetSubList(list, 5, 5).empty());
  engine::LogCapture capture;
  // End 6 lies past the five elements, and the next call has its start after its end. Both give an
  // empty list and one log line each.
  EXPECT_TRUE(Utility::GetSubList(list, 2, 6).empty());
  EXPECT_TRUE(Utility::GetSubList(list, 3, 2).empty());
  EXPECT_EQ(capture.Count("is outside a list"), 2);
}

TEST(UtilityList, PrintListWritesOneLinePerElement) {
  engine::LogCapture capture;
  // The text is returned as well as logged, so the exact layout is checked on the return value and
  // the log only for its heading.
  EXPECT_EQ(Utility::PrintList(std::vector<std::string>{"a", "b"}), "List Log : \na\nb\n");
  EXPECT_EQ(Utility::PrintList(std::vector<float>{0.5f}), "List Log : \n0.5\n");
  EXPECT_TRUE(capture.Contains("List Log : "));
}

TEST(UtilityListExtensions, ShuffleKeepsTheElementsAndSkipsDrawsForOneElement) {
  std::vector<int> one = {7};
  // A single element has nothing to swap with, so shuffling it must not move the shared random
  // sequence on.
  EXPECT_TRUE(DrawsNothing([&] { IListExtensions::Shuffle(one); }));
  EXPECT_EQ(one, std::vector<int>{7});

  Random::InitState(11);
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[static_cast<std::size_t>(i)] = i;
  const std::vector<int> original = list;
  IListExtensions::Shuffle(list);
  // With seed 11 set above, the order is the same on each run, so this check cannot fail by chance
  // from one run to the next.
  EXPECT_NE(list, original) << "twenty elements almost surely move";
  // Sorting undoes the shuffle; equality then proves that no element was lost or doubled.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, original);
}

// Its list elements are shared pointers, so copying the vector alone would leave both lists
// pointing at the same cells. DeepCopy allocates a new cell with the same value.
struct Cell : IListExtensions::IDeepCopyable<std::shared_ptr<Cell>> {
  explicit Cell(int v) : value(v) {}
  std::shared_ptr<Cell> DeepCopy() const override { return std::make_shared<Cell>(value); }
  int value;
};

TEST(UtilityListExtensions, DeepCopyMakesIndependentElements) {
  // The null in the middle has no object to call DeepCopy on; it must stay null in its place so
  // that later elements keep their index.
  const std::vector<std::shared_ptr<Cell>> cells = {std::make_shared<Cell>(1), nullptr, std::make_shared<Cell>(3)};
  const auto copy = IListExtensions::DeepCopy(cells);
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[1], nullptr);
  copy[0]->value = 100;
  EXPECT_EQ(cells[0]->value, 1) << "the copy must not share its elements with the source";
  EXPECT_EQ(copy[2]->value, 3);
}

TEST(UtilityStringListData, GetRandomListShufflesAndCuts) {
  Random::InitState(1);
  const StringListDataSO names({"a", "b", "c", "d"});
  // A count of 10 is cut to the four texts there are, and a negative count below gives none.
  // Sorting removes the random order before the comparison.
  auto all = names.GetRandomList(10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d"})) << "a longer count gives every text once";
  EXPECT_EQ(names.GetRandomList(2).size(), 2u);
  EXPECT_TRUE(names.GetRandomList(-1).empty());
}

TEST(UtilityStringListData, GetDataAtIndexFallsBackToARandomText) {
  Random::InitState(2);
  const StringListDataSO names({"x", "y"});
  EXPECT_EQ(names.GetDataAtIndex(1), "y");
  // Index 5 is outside, so either text is a right answer. With no texts at all there is nothing to
  // draw from and the result is empty.
  const std::string fallback = names.GetDataAtIndex(5);
  EXPECT_TRUE(fallback == "x" || fallback == "y");
  EXPECT_EQ(StringListDataSO().GetDataAtIndex(0), "");
}

TEST(UtilityStringListData, ReadsItsTextsFromAnAsset) {
  engine::ReadContext ctx("names", false);
  StringListDataSO names;
  names.Read(nlohmann::json::parse(R"({"data": ["Ann", "Bo"]})"), ctx);
  // Read returns nothing that is checked here; its errors are collected in the context, so ask
  // Ok() before using the data.
  EXPECT_TRUE(ctx.Ok());
  EXPECT_EQ(names.data(), (std::vector<std::string>{"Ann", "Bo"}));
}

TEST(UtilityIdMapping, LooksUpNamesAndIdsInTableOrder) {
  // Ids are unsorted and "House" appears twice. Name to id gives 3, the earlier entry, while both
  // 3 and 7 may map to the same name.
  const BaseIDMappingConfig table({{3, "House"}, {1, "Bank"}, {7, "House"}});
  EXPECT_EQ(table.GetNameFromId(1), "Bank");
  EXPECT_EQ(table.GetNameFromId(99), "") << "a missing id names no template";
  // The empty name turns a path built from it into the bare folder prefix. A missing name gives -1
  // instead, so the two directions signal a miss differently.
  EXPECT_EQ("Buildings/" + table.GetNameFromId(99), "Buildings/");
  EXPECT_EQ(table.GetIdFromName("House"), 3) << "the first entry in table order wins";
  EXPECT_EQ(table.GetIdFromName("house"), -1) << "names are case-sensitive";
}

TEST(UtilityIdMapping, ReadsArrayAndObjectForms) {
  engine::ReadContext ctx("ids", false);
  BaseIDMappingConfig ordered;
  ordered.Read(nlohmann::json::parse(R"({"idMapping": [{"id": 10, "name": "B"}, {"id": 2, "name": "A"}]})"), ctx);
  EXPECT_TRUE(ctx.Ok());
  // ASSERT stops the test before element 0 of a list that came out empty is read.
  ASSERT_EQ(ordered.idMapping().size(), 2u);
  EXPECT_EQ(ordered.idMapping()[0].first, 10) << "the array form keeps authored order";

  BaseIDMappingConfig byId;
  // As texts, "10" sorts before "2", and the JSON object hands its keys over in that order.
  // Expecting 2 first proves that the ids are sorted as numbers.
  byId.Read(nlohmann::json::parse(R"({"idMapping": {"10": "B", "2": "A"}})"), ctx);
  EXPECT_TRUE(ctx.Ok());
  EXPECT_EQ(byId.GetIdFromName("A"), 2);
  EXPECT_EQ(byId.idMapping()[0].first, 2) << "the object form is read in numeric id order";

  // A new context keeps this failure apart from the successful reads above. The entry is bad in
  // two ways, a text as id and no name, and the check does not say which one is reported.
  engine::ReadContext broken("ids", false);
  BaseIDMappingConfig missing;
  missing.Read(nlohmann::json::parse(R"({"idMapping": [{"id": "x"}]})"), broken);
  EXPECT_FALSE(broken.Ok()) << "a bad entry must be reported";
}

}  // namespace
}  // namespace game
