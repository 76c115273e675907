// Field readers: values, required/optional fields, maps, "$type" dispatch, and the error lines they log.
#include "engine/assets/JsonRead.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::ReadContext;
using nlohmann::json;

// Runs the field readers against small local types and checks three things: the returned bool, the
// value left in the destination, and the log lines written on the way. Some types are read by a
// free Read function and some by a member Read, and both forms pass the ReadContext on to nested
// fields so that errors carry a full path. The fixture refills the process-wide Reward registry
// before each test and empties it afterwards. Log capture lasts for a whole test and a ReadContext
// accumulates its errors, so loops that check log lines clear the capture and make a new context
// for each row.
struct Cost {
  int currencyID = 0;
  int amount = 0;
};

// Both results are ignored on purpose of the flow: a failure in currencyID does not stop amount
// from being read, so one bad object can report two fields. Failures reach the caller through ctx.
void Read(const json& j, Cost& c, ReadContext& ctx) {
  engine::ReadRequired(j, "currencyID", c.currencyID, ctx);
  engine::ReadRequired(j, "amount", c.amount, ctx);
}

// The member initialisers are part of what is tested: an absent optional field must leave
// "unnamed" and 2.5 in place, so changing them here means changing the expectations too. Only
// costs is required.
struct Level {
  std::string name = "unnamed";
  float duration = 2.5f;
  std::vector<Cost> costs;
  // Starts empty and stays empty when the JSON holds null, which lets a reader of this struct tell
  // "no cap" from a cap of 0.
  std::optional<int> cap;

  void Read(const json& j, ReadContext& ctx) {
    engine::ReadOptional(j, "name", name, ctx);
    engine::ReadOptional(j, "duration", duration, ctx);
    engine::ReadRequired(j, "costs", costs, ctx);
    engine::ReadOptional(j, "cap", cap, ctx);
  }
};

// Base for the "$type" tests. Instances are owned and destroyed through Reward pointers, so the
// virtual destructor is required, and the virtual Read lets a reader holding only the base pointer
// fill the derived fields.
struct Reward {
  virtual ~Reward() = default;
  virtual void Read(const json& j, ReadContext& ctx) { engine::ReadOptional(j, "weight", weight, ctx); }
  int weight = 1;
};

struct CurrencyReward : Reward {
  void Read(const json& j, ReadContext& ctx) override {
    // The override replaces the base reader, so this call is what fills weight. Without it a JSON
    // weight of 3 would be skipped and the member would stay 1.
    Reward::Read(j, ctx);
    engine::ReadRequired(j, "currencyID", currencyID, ctx);
    engine::ReadRequired(j, "currencyValue", currencyValue, ctx);
  }
  int currencyID = 0;
  int currencyValue = 0;
};

struct ItemReward : Reward {
  void Read(const json& j, ReadContext& ctx) override {
    // Reads the shared weight field first, as in CurrencyReward; each derived reader has to make
    // this call itself.
    Reward::Read(j, ctx);
    engine::ReadRequired(j, "itemID", itemID, ctx);
  }
  int itemID = 0;
};

// The values leave a gap at 1, so reading 2 as Large shows that the enumerator's value counts and
// not its position, which would be 1.
enum class Size { Small = 0, Large = 2 };

class AssetsReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is static state shared by all tests in the process. Clearing it first gives the
    // same two names whatever ran earlier, which the "known: CurrencyReward, ItemReward" messages
    // depend on.
    engine::TypeRegistry<Reward>::Clear();
    // This text is what error lines print after "for", as in "missing "$type" for Reward".
    engine::TypeRegistry<Reward>::SetBaseName("Reward");
    engine::TypeRegistry<Reward>::Register<CurrencyReward>("CurrencyReward");
    engine::TypeRegistry<Reward>::Register<ItemReward>("ItemReward");
  }
  void TearDown() override { engine::TypeRegistry<Reward>::Clear(); }

  // Googletest builds a new fixture object for each test, so captured lines do not carry over
  // between tests, but they do pile up within one.
  engine::LogCapture capture_;
};

TEST_F(AssetsReadTest, NestedStructReadsEveryFieldAndKeepsDefaults) {
  // Leaves out name and duration and gives cap as null, so one read covers an absent optional
  // field, a null optional field and a nested list.
  const json j = json::parse(R"({"costs":[{"currencyID":1,"amount":50},{"currencyID":2,"amount":3}],"cap":null})");
  ReadContext ctx("level.json");
  Level level;
  EXPECT_TRUE(engine::ReadValue(j, level, ctx));
  // The emptiness check guards front(), which is undefined on an empty vector; the message
  // expression has to be valid for that case as well.
  EXPECT_TRUE(ctx.Ok()) << "unexpected error: " << (ctx.Errors().empty() ? "" : ctx.Errors().front());
  EXPECT_EQ(level.name, "unnamed") << "an absent optional field must keep the member's default";
  EXPECT_FLOAT_EQ(level.duration, 2.5f);
  EXPECT_FALSE(level.cap.has_value());
  // ASSERT rather than EXPECT, because the next lines index costs[1] and must not run on a shorter
  // list.
  ASSERT_EQ(level.costs.size(), 2u);
  EXPECT_EQ(level.costs[1].currencyID, 2);
  EXPECT_EQ(level.costs[1].amount, 3);
}

TEST_F(AssetsReadTest, ErrorsNameFileAndFullFieldPath) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Each row has its fault at a different depth. In the first, levels[0] is fine and levels[1] has
  // one cost without an amount, so the path is levels[1].costs[0].amount. In the last, the
  // document itself is an array, so there is no field to name and the line says "at root".
  const Case cases[] = {
      {R"({"levels":[{"costs":[]},{"costs":[{"currencyID":1}]}]})",
       "town.json: missing field 'levels[1].costs[0].amount'"},
      {R"({"levels":[{"costs":[{"currencyID":"one","amount":1}]}]})",
       "town.json: field 'levels[0].costs[0].currencyID': expected integer, got string"},
      {R"({"levels":[{"costs":{}}]})", "town.json: field 'levels[0].costs': expected array, got object"},
      {R"({"levels":[{"costs":[], "duration":true}]})",
       "town.json: field 'levels[0].duration': expected number, got boolean"},
      {R"({"levels":[{"costs":[], "name":5}]})", "town.json: field 'levels[0].name': expected string, got number"},
      {R"({"levels":[{"costs":[7]}]})", "town.json: field 'levels[0].costs[0]': expected object, got number"},
      {R"({"levels":{}})", "town.json: field 'levels': expected array, got object"},
      {R"([1])", "town.json: at root: expected object, got array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Without this, a line logged by an earlier row could satisfy Contains for a later one.
    capture_.Clear();
    // A new context per row is needed because Ok() stays false once an error is recorded, which
    // would make the check below pass for the wrong reason.
    ReadContext ctx("town.json");
    std::vector<Level> levels;
    engine::ReadRequired(json::parse(c.json), "levels", levels, ctx);
    EXPECT_FALSE(ctx.Ok());
    EXPECT_TRUE(capture_.Contains(c.expected))
        << "expected log line: " << c.expected
        << "\nfirst line was: " << (capture_.Lines().empty() ? "<none>" : capture_.Lines().front());
  }
}

TEST_F(AssetsReadTest, NonObjectIsReportedOnceNotPerField) {
  ReadContext ctx("a.json");
  Cost cost;
  engine::ReadValue(json("text"), cost, ctx);
  // Cost asks for two fields, so reporting per field would give a count of 2 here, or two "missing
  // field" lines below.
  EXPECT_EQ(capture_.Count("expected object, got string"), 1)
      << "a struct reader asks for each field; the non-object must be reported once";
  EXPECT_EQ(capture_.Count("missing field"), 0);
}

// Reads into int8, whose range is -128 to 127. The rows 128 and -129 are one past each end, 3.0 is
// accepted because it is whole, 2.5 is not, and 1e30 is whole but far out of range. Strings and
// null are refused, not converted.
TEST_F(AssetsReadTest, NumbersTable) {
  struct Case {
    json value;
    bool ok;
    // Holds 0 in the refused rows as a filler; it is compared only when ok is true.
    std::int64_t expected;
  };
  const Case cases[] = {
      {json(5), true, 5},    {json(-128), true, -128},  {json(3.0), true, 3},
      {json(2.5), false, 0}, {json(128), false, 0},     {json(-129), false, 0},
      {json("5"), false, 0}, {json(nullptr), false, 0}, {json(1e30), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    ReadContext ctx("n.json", false);
    std::int8_t out = 0;
    EXPECT_EQ(engine::ReadValue(c.value, out, ctx), c.ok) << "int8 range and whole-number checks";
    if (c.ok) {
      EXPECT_EQ(out, c.expected);
    }
  }

  ReadContext ctx("n.json", false);
  // 7 is neither 0 nor the 4294967295 that -1 would become in a 32-bit unsigned, so a reset and a
  // wrap would both show up in the check below.
  unsigned u = 7;
  EXPECT_FALSE(engine::ReadValue(json(-1), u, ctx)) << "a negative value must not wrap into an unsigned field";
  EXPECT_EQ(u, 7u);

  float f = 0;
  // JSON has no literal for infinity, so it is written as a string. This is accepted in the
  // context's default mode; the finite-only mode tested further down refuses it.
  EXPECT_TRUE(engine::ReadValue(json("Infinity"), f, ctx));
  EXPECT_TRUE(std::isinf(f) && f > 0);
  // f still holds positive infinity here, so the sign check also proves that this read overwrote
  // it.
  EXPECT_TRUE(engine::ReadValue(json("-Infinity"), f, ctx));
  EXPECT_TRUE(std::isinf(f) && f < 0);
  // The largest float is about 3.4e38, so 1e300 becomes infinity and the read still succeeds. An
  // integer field treats the same situation as an error.
  EXPECT_TRUE(engine::ReadValue(json(1e300), f, ctx)) << "beyond float range saturates";
  EXPECT_TRUE(std::isinf(f));
  EXPECT_TRUE(engine::ReadValue(json(4), f, ctx));
  EXPECT_FLOAT_EQ(f, 4.0f);
  // Accepting "Infinity" does not make strings in general valid numbers.
  EXPECT_FALSE(engine::ReadValue(json("fast"), f, ctx));
}

TEST_F(AssetsReadTest, EnumsReadAsTheirInteger) {
  ReadContext ctx("e.json");
  Size size = Size::Small;
  EXPECT_TRUE(engine::ReadValue(json(2), size, ctx));
  EXPECT_EQ(size, Size::Large);

  Size named = Size::Small;
  // The caller supplies the name table, as C++ cannot list enumerator names. The variable starts
  // at Small so that a read that does nothing fails the next check.
  EXPECT_TRUE(engine::ReadEnumByName(json("Large"), named, ctx, {{"Small", Size::Small}, {"Large", Size::Large}}));
  EXPECT_EQ(named, Size::Large);
  EXPECT_FALSE(engine::ReadEnumByName(json("Huge"), named, ctx, {{"Small", Size::Small}, {"Large", Size::Large}}));
  // The accepted names come out in table order; sorted by name, Large would be first.
  EXPECT_TRUE(capture_.Contains("e.json: at root: unknown value \"Huge\" (accepted: Small, Large)"));
}

// JSON object keys are strings, so "-3" and "20" have to be parsed into ints before they can be
// map keys. The second map combines that with "$type" dispatch for its values.
TEST_F(AssetsReadTest, IntKeyedMapsOfPlainAndPolymorphicValues) {
  const json j = json::parse(R"({
    "prices": {"1": 10, "-3": 30, "20": 200},
    "rewards": {"2": {"$type":"ItemReward","itemID":9}, "1": {"$type":"CurrencyReward","currencyID":1,"currencyValue":50}}
  })");
  ReadContext ctx("m.json");
  std::map<int, int> prices;
  std::map<int, std::shared_ptr<Reward>> rewards;
  EXPECT_TRUE(engine::ReadRequired(j, "prices", prices, ctx));
  EXPECT_TRUE(engine::ReadRequired(j, "rewards", rewards, ctx));
  // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside would otherwise split the macro's arguments.
  EXPECT_EQ(prices, (std::map<int, int>{{-3, 30}, {1, 10}, {20, 200}}));
  ASSERT_EQ(rewards.size(), 2u);
  // dynamic_cast gives null when the object is of another type, so this checks which class was
  // constructed and not just that something was.
  auto* currency = dynamic_cast<CurrencyReward*>(rewards.at(1).get());
  ASSERT_NE(currency, nullptr) << "key 1 must hold the CurrencyReward its $type names";
  EXPECT_EQ(currency->currencyValue, 50);
  auto* item = dynamic_cast<ItemReward*>(rewards.at(2).get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 9);
}

// A reader that keeps a map's key order: the same field rules, read from an ordered_json.
struct Notes {
  int version = 0;
  // A default ordered_json is null, so the initialiser makes an absent "entries" read as an empty
  // object.
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  // The outer map sorts by integer key; only the JSON inside each value keeps its saved key order.
  std::map<int, nlohmann::ordered_json> byId;
};

// Takes ordered_json itself. A reader declared for nlohmann::json would get a converted copy,
// whose object keys are stored sorted, and the order of entries would be lost before it could be
// kept.
void Read(const nlohmann::ordered_json& j, Notes& n, ReadContext& ctx) {
  engine::ReadRequired(j, "version", n.version, ctx);
  engine::ReadOptional(j, "entries", n.entries, ctx);
  engine::ReadOptional(j, "byId", n.byId, ctx);
}

TEST_F(AssetsReadTest, OrderedJsonReadsWithTheSameRulesAndKeepsKeyOrder) {
  using nlohmann::ordered_json;
  // The order zeta, alpha, mid is neither ascending nor descending, so a sorted container anywhere
  // on the way would change the dumped text. The extra "costs" key is not a field of Notes, and
  // reading Notes reports nothing about it.
  const ordered_json j = ordered_json::parse(
      R"({"version":2,"entries":{"zeta":1,"alpha":2,"mid":3},"byId":{"7":{"b":1,"a":2}},"costs":[{"currencyID":1,"amount":5}]})");
  ReadContext ctx("notes.json");
  Notes notes;
  EXPECT_TRUE(engine::ReadValue(j, notes, ctx));
  EXPECT_EQ(notes.version, 2);
  EXPECT_EQ(notes.entries.dump(), R"({"zeta":1,"alpha":2,"mid":3})")
      << "an ordered_json field keeps the saved key order";
  EXPECT_EQ(notes.byId.at(7).dump(), R"({"b":1,"a":2})") << "so does an ordered_json inside a map";
  // A reader written for nlohmann::json is handed an ordered_json through a conversion.
  std::vector<Cost> costs;
  EXPECT_TRUE(engine::ReadRequired(j, "costs", costs, ctx));
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(costs[0].amount, 5);
  EXPECT_TRUE(ctx.Ok());

  // Errors name the same field paths as with nlohmann::json.
  ReadContext bad("notes.json");
  Notes broken;
  // One read yields both errors below: Read goes on to byId after version fails. The first message
  // prints the number 1.5 itself, since "got number" would not explain why an integer field
  // refused it.
  EXPECT_FALSE(engine::ReadValue(ordered_json::parse(R"({"version":1.5,"byId":{"x":{}}})"), broken, bad));
  EXPECT_TRUE(capture_.Contains("notes.json: field 'version': expected integer, got 1.5"));
  EXPECT_TRUE(capture_.Contains("notes.json: field 'byId[\"x\"]': key is not a decimal integer"));
  ReadContext missing("notes.json");
  // Of the three fields only version is required, so an empty object gives one missing field while
  // entries and byId pass silently.
  EXPECT_FALSE(engine::ReadValue(ordered_json::object(), broken, missing));
  EXPECT_TRUE(capture_.Contains("notes.json: missing field 'version'"));
}

// "99999999999" is made of digits but exceeds a 32-bit int, and gets the same message as a word.
// For "1" and "01", both parse to 1; nlohmann::json stores keys sorted as text, so "01" is read
// first and "1" is the one reported as the duplicate.
TEST_F(AssetsReadTest, IntKeyedMapRejectsBadAndDuplicateKeys) {
  const struct {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"p":{"one":1}})", "m.json: field 'p[\"one\"]': key is not a decimal integer"},
      {R"({"p":{"1.5":1}})", "m.json: field 'p[\"1.5\"]': key is not a decimal integer"},
      {R"({"p":{"":1}})", "m.json: field 'p[\"\"]': key is not a decimal integer"},
      {R"({"p":{"99999999999":1}})", "key is not a decimal integer"},
      {R"({"p":{"1":1,"01":2}})", "m.json: field 'p[\"1\"]': duplicate key"},
      {R"({"p":{"4":"x"}})", "m.json: field 'p[\"4\"]': expected integer, got string"},
      {R"({"p":[1,2]})", "m.json: field 'p': expected object with integer keys, got array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    capture_.Clear();
    ReadContext ctx("m.json");
    std::map<int, int> p;
    // One bad key or value is enough to make the whole map's read return false.
    EXPECT_FALSE(engine::ReadRequired(json::parse(c.json), "p", p, ctx));
    EXPECT_TRUE(capture_.Contains(c.expected)) << "expected log line: " << c.expected;
  }
}

TEST_F(AssetsReadTest, PolymorphicListBuildsTheNamedTypes) {
  const json j = json::parse(R"([
    {"$type":"CurrencyReward","currencyID":1,"currencyValue":50,"weight":3},
    {"$type":"ItemReward","itemID":4},
    null
  ])");
  ReadContext ctx("r.json");
  // unique_ptr here and shared_ptr in the error test below: the list reader has to support both
  // kinds of owner.
  std::vector<std::unique_ptr<Reward>> rewards;
  ASSERT_TRUE(engine::ReadValue(j, rewards, ctx));
  // The null element takes up a slot, so positions in the vector match positions in the JSON
  // array.
  ASSERT_EQ(rewards.size(), 3u);
  auto* currency = dynamic_cast<CurrencyReward*>(rewards[0].get());
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->currencyID, 1);
  EXPECT_EQ(currency->currencyValue, 50);
  EXPECT_EQ(currency->weight, 3) << "the derived reader must also read the base's fields";
  ASSERT_NE(dynamic_cast<ItemReward*>(rewards[1].get()), nullptr);
  EXPECT_EQ(rewards[2], nullptr) << "null is an empty pointer, not an error";
}

// The rows fail at successive stages: the element is not an object, has no "$type", has one that
// is not a string, has one that is not registered, or names a known type whose own field is
// missing. Only the last gets as far as a reader, which is why its path ends in the field name.
TEST_F(AssetsReadTest, PolymorphicErrorsNameFieldAndType) {
  const struct {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"rewards":[{"$type":"GemReward"}]})",
       "r.json: field 'rewards[0]': unknown $type 'GemReward' for Reward (known: CurrencyReward, ItemReward)"},
      {R"({"rewards":[{"currencyID":1}]})", "r.json: field 'rewards[0]': missing \"$type\" for Reward"},
      {R"({"rewards":[{"$type":7}]})",
       "r.json: field 'rewards[0]': \"$type\" must be a string naming a Reward, got number"},
      {R"({"rewards":["CurrencyReward"]})",
       "r.json: field 'rewards[0]': expected object with \"$type\" for Reward, got string"},
      {R"({"rewards":[{"$type":"CurrencyReward","currencyID":1}]})",
       "r.json: missing field 'rewards[0].currencyValue'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    capture_.Clear();
    ReadContext ctx("r.json");
    std::vector<std::shared_ptr<Reward>> rewards;
    EXPECT_FALSE(engine::ReadRequired(json::parse(c.json), "rewards", rewards, ctx));
    EXPECT_TRUE(capture_.Contains(c.expected)) << "expected log line: " << c.expected;
  }
}

TEST_F(AssetsReadTest, ConcreteTypeRejectsAnotherTypesData) {
  ReadContext ctx("c.json");
  // The pointer is to a derived class, so a registered "$type" is not sufficient; it must also
  // name something that is a CurrencyReward. On a mismatch the pointer stays null.
  std::shared_ptr<CurrencyReward> reward;
  EXPECT_FALSE(engine::ReadValue(json::parse(R"({"$type":"ItemReward","itemID":1})"), reward, ctx));
  EXPECT_TRUE(capture_.Contains("c.json: at root: $type 'ItemReward' is not a CurrencyReward"));
  EXPECT_EQ(reward, nullptr);
}

TEST_F(AssetsReadTest, RegistryKeepsFirstTypeForATakenName) {
  // SetUp has already registered this pair. The same name with the same type succeeds again, while
  // the same name with another type on the next line is refused.
  EXPECT_TRUE(engine::TypeRegistry<Reward>::Register<CurrencyReward>("CurrencyReward")) << "re-registering is a no-op";
  EXPECT_FALSE(engine::TypeRegistry<Reward>::Register<ItemReward>("CurrencyReward"));
  EXPECT_TRUE(capture_.Contains("already registered to"));
  ReadContext ctx("r.json");
  std::unique_ptr<Reward> reward;
  // Reads after the refused registration, to prove that the name still builds its first type; a
  // false return that had replaced the entry anyway would be caught here.
  engine::ReadValue(json::parse(R"({"$type":"CurrencyReward","currencyID":1,"currencyValue":2})"), reward, ctx);
  EXPECT_NE(dynamic_cast<CurrencyReward*>(reward.get()), nullptr);
}

struct Throwing {
  // at() throws out_of_range for an absent key, so get() is not reached. This stands for a reader
  // that uses the library directly and reports nothing to ctx.
  void Read(const json& j, ReadContext&) { (void)j.at("missing").get<int>(); }
};

struct FromJsonOnly {
  int x = 0;
};
// nlohmann finds this by argument-dependent lookup, so it must stay in the same namespace as
// FromJsonOnly.
void from_json(const json& j, FromJsonOnly& v) { j.at("x").get_to(v.x); }

TEST_F(AssetsReadTest, LibraryExceptionsBecomeFieldErrors) {
  ReadContext ctx("t.json");
  std::vector<Throwing> items;
  // Both elements throw. Checking for '[1]' and not '[0]' shows that the first exception neither
  // escaped nor ended the loop over the list.
  EXPECT_NO_THROW(engine::ReadValue(json::parse(R"([{}, {}])"), items, ctx));
  EXPECT_TRUE(capture_.Contains("t.json: field '[1]': key 'missing' not found"))
      << "the exception must be logged at its element";

  FromJsonOnly value;
  EXPECT_TRUE(engine::ReadValue(json::parse(R"({"x":4})"), value, ctx));
  EXPECT_EQ(value.x, 4) << "types with only an nlohmann from_json are readable";
  // get_to throws a type_error for the string, which the reader turns into a false result and a
  // log line under its own file and path prefix.
  EXPECT_FALSE(engine::ReadValue(json::parse(R"({"x":"4"})"), value, ctx));
  EXPECT_TRUE(capture_.Contains("t.json: at root: type must be number, but is string"));
}

TEST_F(AssetsReadTest, FiniteNumbersOnlyRefusesInfinitiesAndOutOfRangeFloats) {
  struct Case {
    json value;
    bool ok;
  };
  // -3.25e38 lies just inside the float range of about 3.4e38 and -1e39 just outside. In this mode
  // the overflow that would otherwise become infinity is refused.
  const Case cases[] = {{json(1.5), true},    {json(4), true},           {json(-3.25e38), true}, {json(1e300), false},
                        {json(-1e39), false}, {json("Infinity"), false}, {json("NaN"), false},   {json("1.5"), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    ReadContext ctx("save", false);
    ctx.SetFiniteNumbersOnly(true);
    // A finite start value that no row contains, so an unchanged field can be told from one that
    // was written.
    float out = 7.0f;
    EXPECT_EQ(engine::ReadValue(c.value, out, ctx), c.ok);
    EXPECT_TRUE(std::isfinite(out));
    if (!c.ok) {
      EXPECT_EQ(out, 7.0f) << "a refused value leaves the field as it was";
    }
  }
  ReadContext ctx("save");
  ctx.SetFiniteNumbersOnly(true);
  double d = 0;
  // A double could hold infinity, so this refusal comes from the mode and not from the range. The
  // value is passed directly and not by field name, hence "at root" and not 'speed'. The parsed
  // temporary lives until the full expression ends, so the reference into it stays valid for the
  // read.
  EXPECT_FALSE(engine::ReadValue(json::parse(R"({"speed":"-Infinity"})")["speed"], d, ctx));
  EXPECT_TRUE(capture_.Contains("save: at root: expected finite number, got string \"-Infinity\""));
}

TEST_F(AssetsReadTest, ToleratedFieldsWarnKeepTheirValueAndLeaveTheReadOk) {
  ReadContext ctx("save");
  const json j = json::parse(R"({"level":1.5,"name":"ok","cap":2,"costs":[{"currencyID":1}]})");
  int level = 3;
  // The last argument is appended to the warning text, as the expected warnings below show. A
  // false result means that the field was not read, not that the context has failed.
  EXPECT_FALSE(engine::ReadTolerated(j, "level", level, ctx, "; it reads as 3"));
  EXPECT_EQ(level, 3);
  int cap = 0;
  EXPECT_TRUE(engine::ReadTolerated(j, "cap", cap, ctx, "; unused"));
  EXPECT_EQ(cap, 2);
  int absent = 9;
  // Absence returns false without a warning: three reads here return false, yet the count below is
  // 2.
  EXPECT_FALSE(engine::ReadTolerated(j, "absent", absent, ctx, "; unused"));
  EXPECT_EQ(absent, 9);
  std::vector<Cost> costs;
  // The element's currencyID is read before amount is found missing, so a half-filled Cost exists
  // at that point; it is dropped and does not reach the caller's vector.
  EXPECT_FALSE(engine::ReadTolerated(j, "costs", costs, ctx, "; the list is left empty")) << "a nested missing field";
  EXPECT_TRUE(costs.empty()) << "a partly read value is not kept";
  EXPECT_TRUE(ctx.Ok()) << "tolerated problems are warnings, not errors";
  ASSERT_EQ(ctx.WarningCount(), 2);
  EXPECT_EQ(ctx.Warnings()[0], "save: field 'level': expected integer, got 1.5; it reads as 3");
  EXPECT_EQ(ctx.Warnings()[1], "save: missing field 'costs[0].amount'; the list is left empty");
  EXPECT_TRUE(capture_.Contains("save: field 'level': expected integer, got 1.5; it reads as 3"));

  int after = 0;
  // Reads the same bad value again without tolerance. It now counts as an error, so the tolerant
  // state must have ended with the earlier calls.
  EXPECT_FALSE(engine::ReadRequired(j, "level", after, ctx)) << "outside the span an error is an error again";
  EXPECT_EQ(ctx.ErrorCount(), 1);

  {
    // Both objects act for as long as they live, so they need names; an unnamed temporary would
    // end at its own semicolon. The suffix "; outer" is missing from the expected line, because it
    // is added to tolerated errors and not to a direct Warning.
    auto outer = ctx.Tolerate("; outer");
    auto scope = ctx.Field("entry");
    ctx.Warning("kept as text");
  }
  EXPECT_EQ(ctx.Warnings().back(), "save: field 'entry': kept as text");
}

TEST_F(AssetsReadTest, BuilderRegistryDispatchesByNamePassesItsArgumentsAndNamesBadEntries) {
  // Builders add to an owner the caller keeps, as scene readers add components to a game object.
  engine::BuilderRegistry<Reward*(std::vector<std::unique_ptr<Reward>>&, int)> builders("reward step");
  // Moves the object into the owner and hands back a plain pointer that does not own it. That
  // pointer survives growth of the vector, since only the unique_ptrs move and not the objects.
  // The builders below capture this lambda by reference, so they can be called only while it is in
  // scope.
  auto add = [](std::vector<std::unique_ptr<Reward>>& owner, std::unique_ptr<Reward> made) {
    owner.push_back(std::move(made));
    return owner.back().get();
  };
  EXPECT_TRUE(builders.Register(
      "Item", [&](const json& j, ReadContext& ctx, std::vector<std::unique_ptr<Reward>>& owner, int weight) {
        auto item = std::make_unique<ItemReward>();
        item->weight = weight;
        // The result is ignored, so a bad itemID is recorded in ctx and the object is still
        // returned.
        engine::ReadRequired(j, "itemID", item->itemID, ctx);
        return add(owner, std::move(item));
      }));
  EXPECT_TRUE(builders.Register("Plain", [&](const json&, ReadContext&, std::vector<std::unique_ptr<Reward>>& owner,
                                             int) { return add(owner, std::make_unique<Reward>()); }));
  EXPECT_FALSE(builders.Register("Item", nullptr)) << "a taken name keeps its first builder";
  EXPECT_TRUE(capture_.Contains("BuilderRegistry<reward step>: $type 'Item' is already registered"));
  EXPECT_EQ(builders.Names(), (std::vector<std::string>{"Item", "Plain"}));

  ReadContext ctx("steps.json");
  std::vector<std::unique_ptr<Reward>> owner;
  // Entries 0 and 1 build normally, 2 to 5 each fail to select a builder, and 6 selects one but
  // has a string for itemID.
  const json list = json::parse(R"([{"$type":"Item","itemID":4},{"$type":"Plain"},{"$type":"Itme"},{"itemID":1},
                                    {"$type":3},7,{"$type":"Item","itemID":"4"}])");
  std::vector<Reward*> made;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Adds [i] to the path for this iteration only and takes it off when the loop body ends, which
    // gives '[2]' and '[6].itemID' in the errors.
    auto scope = ctx.Index(i);
    made.push_back(builders.Build(list[i], ctx, owner, 5));
  }
  ASSERT_NE(made[0], nullptr);
  // static_cast is enough because the "Item" builder makes an ItemReward, and the ASSERT above has
  // ruled out null.
  EXPECT_EQ(static_cast<ItemReward*>(made[0])->itemID, 4);
  EXPECT_EQ(made[0]->weight, 5) << "the extra arguments reach the builder";
  EXPECT_NE(made[1], nullptr);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(made[i], nullptr) << i;
  EXPECT_NE(made[6], nullptr) << "a bad field is logged by the builder's reader; the object is still made";
  // Entries 0, 1 and 6. The four that found no builder added nothing to the owner.
  EXPECT_EQ(owner.size(), 3u);
  const std::vector<std::string> expected = {
      "steps.json: field '[2]': unknown $type 'Itme' for reward step (known: Item, Plain)",
      "steps.json: field '[3]': missing \"$type\" for reward step",
      "steps.json: field '[4]': \"$type\" must be a string naming a reward step, got number",
      "steps.json: field '[5]': expected object with \"$type\" for reward step, got number",
      "steps.json: field '[6].itemID': expected integer, got string",
  };
  // Compares the whole list, so an extra error or a different order fails as well.
  EXPECT_EQ(ctx.Errors(), expected);

  // The second argument replaces "$type" as the key that names the builder, and the messages
  // change with it. With an int result, a failed Build returns 0 where the pointer version
  // returned null.
  engine::BuilderRegistry<int()> byCall("event call", "call");
  byCall.Register("Chat", [](const json&, ReadContext&) { return 1; });
  ReadContext calls("calls.json");
  EXPECT_EQ(byCall.Build(json::parse(R"({"call":"Chat"})"), calls), 1);
  EXPECT_EQ(byCall.Build(json::parse(R"({"call":"Chta"})"), calls), 0);
  EXPECT_EQ(calls.Errors().back(), "calls.json: at root: unknown call 'Chta' for event call (known: Chat)");
}

TEST_F(AssetsReadTest, ManyErrorsAreCountedButLogLinesAreCapped) {
  json j = json::array();
  for (int i = 0; i < 100; ++i) j.push_back("x");
  ReadContext ctx("big.json");
  std::vector<int> values;
  engine::ReadValue(j, values, ctx);
  EXPECT_EQ(ctx.ErrorCount(), 100);
  // Counts lines starting with the field prefix, so the separate "too many errors" line is left
  // out. ErrorCount still reaches 100: the cap limits logging, not counting.
  EXPECT_EQ(capture_.Count("big.json: field"), ReadContext::kMaxLoggedErrors);
  EXPECT_TRUE(capture_.Contains("big.json: too many errors"));
}

}  // namespace
