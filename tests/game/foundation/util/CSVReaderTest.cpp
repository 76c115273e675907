// Comma-separated values to named cells and to JSON; the action holder.
#include "game/foundation/util/CSVReader.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Feeds short texts to the CSV reader and compares typed rows and dumped JSON, then checks that
// the action holder runs its callback once per call.
TEST(CSVReaderTest, ReadsNamedCellsAsIntFloatOrTextAndSkipsRowsWithoutAFirstCell) {
  // Rows end in \r\n, \n and a lone \r on purpose. The row with an empty id is dropped, so rows[1]
  // is id 2.
  const auto rows = CSVReader::Read("id,name,price\r\n1,\"Coin, big\",2.5\n,skipped,0\r2,Gem\\s,7\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("id"), 1);
  EXPECT_TRUE(rows[0].at("id").is_number_integer());
  EXPECT_EQ(rows[0].at("name"), "Coin, big") << "a quoted comma does not split; quotes are trimmed";
  EXPECT_FLOAT_EQ(rows[0].at("price").get<float>(), 2.5f);
  EXPECT_TRUE(rows[0].at("price").is_number_float());
  EXPECT_EQ(rows[1].at("name"), "Gems") << "backslashes are removed";
  EXPECT_EQ(rows[1].at("price"), 7);
  EXPECT_TRUE(CSVReader::Read("only,a,header").empty());
  EXPECT_TRUE(CSVReader::Read("").empty());
}

TEST(CSVReaderTest, ConvertsToAJsonObjectOfTrimmedTexts) {
  const auto json = CSVReader::ConvertCSVToJSON(" id , name \n1, Coin\n\n2\n", "items");
  // Cells stay texts here, "1" rather than 1. The blank line gives no item, and the short row "2"
  // gets an empty name.
  EXPECT_EQ(json.dump(), R"({"items":[{"id":"1","name":"Coin"},{"id":"2","name":""}]})");
  EXPECT_EQ(CSVReader::ConvertCSVToJSON("a\n").dump(), R"({"data":[]})");
}

TEST(ActionBinderTest, InvokesItsCallbackWhenThereIsOne) {
  int calls = 0;
  ActionBinder binder([&calls] { ++calls; });
  binder.InvokeAction();
  binder.InvokeAction();
  EXPECT_EQ(calls, 2);
  ActionBinder empty({});
  empty.InvokeAction();  // nothing to call, nothing happens
}

}  // namespace
}  // namespace game
