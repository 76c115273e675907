// Resources: loading by path from a temp content root, sharing, errors, async, unloading, references.
#include "engine/assets/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/ResourceRef.h"
#include "engine/core/Log.h"

namespace {

using engine::ReadContext;
using engine::Resources;
using nlohmann::json;

// Loads assets by path through the static Resources interface, from files in a temporary content
// root or from JSON registered in memory. The local types cover a plain asset, a "$type"
// hierarchy, a lazy reference and two kinds of eager nested load. Resources keeps its root and
// cache for the whole process, so the fixture sets both up before each test and restores them
// afterwards. The last test, which does not use the fixture, depends on that restoring.
struct TownData {
  int id = 0;
  std::string title;
  std::vector<int> slots;

  void Read(const json& j, ReadContext& ctx) {
    engine::ReadRequired(j, "id", id, ctx);
    engine::ReadOptional(j, "title", title, ctx);
    engine::ReadOptional(j, "slots", slots, ctx);
  }
};

// Loaded through a base pointer and destroyed through it, hence the virtual destructor.
// BuildMission calls this Read for the title before its own field.
struct Mission {
  virtual ~Mission() = default;
  virtual void Read(const json& j, ReadContext& ctx) { engine::ReadRequired(j, "title", title, ctx); }
  std::string title;
};

struct BuildMission : Mission {
  void Read(const json& j, ReadContext& ctx) override {
    Mission::Read(j, ctx);
    engine::ReadRequired(j, "buildingID", buildingID, ctx);
  }
  int buildingID = 0;
};

struct Chapter {
  std::string name;
  // Reading stores the path and loads nothing, so two chapters can name each other. The target is
  // fetched when Load() is called on the reference.
  engine::ResourceRef<Chapter> next;

  void Read(const json& j, ReadContext& ctx) {
    engine::ReadRequired(j, "name", name, ctx);
    engine::ReadOptional(j, "next", next, ctx);
  }
};

// Holds another asset eagerly, so unloading must go in dependency order.
struct Bundle {
  std::shared_ptr<TownData> town;

  void Read(const json& j, ReadContext& ctx) {
    std::string path;
    engine::ReadRequired(j, "town", path, ctx);
    // Runs a second load inside the one that is reading this bundle. If it returns null, town is
    // null and nothing is added to this ctx, so the bundle itself can still load.
    town = Resources::Load<TownData>(path);
  }
};

// Loads itself eagerly: the cycle must be reported, not recursed into.
struct SelfLoader {
  std::shared_ptr<SelfLoader> self;
  // Ignores its JSON and asks for the path under which it is being loaded, so the inner call
  // arrives before the outer one has finished.
  void Read(const json&, ReadContext&) { self = Resources::Load<SelfLoader>("Loop/Self"); }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovren_assets_XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable buffer, and the
    // pattern holds the real directory name only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "could not create a temp content root";
    root_ = pattern;
    Resources::ClearCache();
    Resources::SetRoot(root_);
    engine::TypeRegistry<Mission>::Clear();
    engine::TypeRegistry<Mission>::SetBaseName("Mission");
    engine::TypeRegistry<Mission>::Register<BuildMission>("BuildMission");
  }

  // Puts back the default root before deleting the directory, so later tests do not look in a root
  // that is gone. The error_code overload of remove_all does not throw on a file system error, so
  // a failed clean-up does not fail the test.
  void TearDown() override {
    Resources::ClearCache();
    Resources::SetRoot(Resources::DefaultRoot());
    engine::TypeRegistry<Mission>::Clear();
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

  // Takes an asset path without extension and returns the full file name, which is the prefix
  // expected in error lines. For example, "Bad/Empty" becomes Bad/Empty.json under the root.
  std::string Write(const std::string& path, const std::string& text) {
    const auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on file before a
    // test loads it.
    std::ofstream(file) << text;
    return file.string();
  }

  std::filesystem::path root_;
  engine::LogCapture capture_;
};

TEST_F(ResourcesTest, LoadReadsFileUnderRootAndSharesOneInstance) {
  Write("Tovrens/Tovren_1/Tovren_1", R"({"id": 1, "title": "First", "slots": [1, 2, 3]})");
  auto town = Resources::Load<TownData>("Tovrens/Tovren_1/Tovren_1");
  ASSERT_NE(town, nullptr) << "log: " << (capture_.Lines().empty() ? "" : capture_.Lines().front());
  EXPECT_EQ(town->id, 1);
  EXPECT_EQ(town->title, "First");
  EXPECT_EQ(town->slots, (std::vector<int>{1, 2, 3}));

  // Compares pointers, not contents: a second instance with equal fields would fail.
  EXPECT_EQ(Resources::Load<TownData>("Tovrens/Tovren_1/Tovren_1"), town) << "same path must give the same instance";
  // The doubled slash, the "." segment and the written extension all have to be normalised away
  // before the cache lookup.
  EXPECT_EQ(Resources::Load<TownData>("Tovrens//Tovren_1/./Tovren_1.json"), town)
      << "equivalent spellings of a path must share the cache entry";
  EXPECT_TRUE(capture_.Lines().empty());
}

TEST_F(ResourcesTest, MissingFileLogsOneLineNamingThePath) {
  EXPECT_EQ(Resources::Load<TownData>("Tovrens/Nowhere"), nullptr);
  // The second call still returns null; only the log line is not repeated.
  EXPECT_EQ(Resources::Load<TownData>("Tovrens/Nowhere"), nullptr);
  EXPECT_EQ(capture_.Count("Resources: asset 'Tovrens/Nowhere' not found"), 1)
      << "a missing asset must be reported once, not on every load";
  EXPECT_EQ(capture_.Lines().size(), 1u);
}

TEST_F(ResourcesTest, MalformedFilesNameFileAndPositionOrField) {
  const struct {
    const char* path;
    const char* text;
    const char* expected;
  } cases[] = {
      {"Bad/Syntax", "{\n  \"id\": 1,\n  \"title\": }", "malformed JSON: parse error at line 3, column 12"},
      {"Bad/Empty", "", "malformed JSON: parse error at line 1, column 1"},
      {"Bad/Missing", R"({"title": "no id"})", "missing field 'id'"},
      {"Bad/WrongType", R"({"id": 1, "slots": [1, "two"]})", "field 'slots[1]': expected integer, got string"},
      {"Bad/Null", "null", "asset is null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    capture_.Clear();
    const std::string file = Write(c.path, c.text);
    EXPECT_EQ(Resources::Load<TownData>(c.path), nullptr);
    EXPECT_TRUE(capture_.Contains(file + ": ")) << "the error must start with the file path " << file;
    EXPECT_TRUE(capture_.Contains(c.expected))
        << "expected: " << c.expected << "\ngot: " << (capture_.Lines().empty() ? "<none>" : capture_.Lines().front());
  }
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRejected) {
  // Exists so that "../Inside" would find a real file if the ".." were simply dropped, turning the
  // expected null into a loaded asset.
  Write("Inside", R"({"id": 1})");
  // "Towns/../../etc/passwd" goes down one level and up two, so it has to be judged as a whole and
  // not by its first segment. The last two entries stay inside the root but name no asset.
  for (const char* path :
       {"../Inside", "Towns/../../etc/passwd", "/etc/passwd", "C:/Windows/x", "Towns\\A", "", "./"}) {
    SCOPED_TRACE(path);
    capture_.Clear();
    EXPECT_EQ(Resources::Load<TownData>(path), nullptr);
    EXPECT_TRUE(capture_.Contains("Resources: rejected path '" + std::string(path) + "'"));
    EXPECT_FALSE(capture_.Contains("not found")) << "a rejected path must never reach the file system";
  }
}

TEST_F(ResourcesTest, PolymorphicRootLoadsAsBaseAndAsItself) {
  Write("Missions/Build", R"({"$type": "BuildMission", "title": "Build a house", "buildingID": 3})");
  auto asBase = Resources::Load<Mission>("Missions/Build");
  ASSERT_NE(asBase, nullptr);
  auto* build = dynamic_cast<BuildMission*>(asBase.get());
  ASSERT_NE(build, nullptr) << "the base load must construct the type named by $type";
  EXPECT_EQ(build->buildingID, 3);

  // Loads the same file by its concrete type; the "$type" in it must be accepted when it names the
  // requested class itself.
  auto asDerived = Resources::Load<BuildMission>("Missions/Build");
  ASSERT_NE(asDerived, nullptr);
  EXPECT_EQ(asDerived->title, "Build a house");

  Write("Missions/Odd", R"({"$type": "TalkMission", "title": "?"})");
  EXPECT_EQ(Resources::Load<Mission>("Missions/Odd"), nullptr);
  EXPECT_TRUE(capture_.Contains("Odd.json: at root: unknown $type 'TalkMission' for Mission (known: BuildMission)"));
}

TEST_F(ResourcesTest, RegisteredJsonServesAndOverridesFiles) {
  Write("Towns/A", R"({"id": 1})");
  Resources::RegisterJson("Towns/A", json{{"id", 2}});
  auto town = Resources::Load<TownData>("Towns/A");
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->id, 2) << "in-memory assets take precedence over files";

  Resources::RegisterJson("Towns/A", json{{"id", 3}});
  // The new registration is seen at once, while the pointer taken earlier keeps its object alive
  // with id 2.
  EXPECT_EQ(Resources::Load<TownData>("Towns/A")->id, 3) << "re-registering must drop the cached instance";
  EXPECT_EQ(town->id, 2) << "holders of the old instance keep it";

  // With no file behind it, the error line has to identify the source some other way, hence "(in
  // memory)" after the asset name.
  Resources::RegisterJson("Towns/B", json{{"title", "x"}});
  EXPECT_EQ(Resources::Load<TownData>("Towns/B"), nullptr);
  EXPECT_TRUE(capture_.Contains("Towns/B.json (in memory): missing field 'id'"));

  EXPECT_TRUE(Resources::UnregisterJson("Towns/A"));
  EXPECT_EQ(Resources::Load<TownData>("Towns/A")->id, 1) << "after unregistering, the file is read again";
}

TEST_F(ResourcesTest, AsyncCompletesOnNextPumpAndLateCallbacksRunAtOnce) {
  Resources::RegisterJson("Towns/A", json{{"id", 7}});
  auto request = Resources::LoadAsync<TownData>("Towns/A");
  std::vector<int> seen;
  // Records -1 for a null asset, so a failed load could not be mistaken for a callback that did
  // not run.
  request->OnCompleted([&](std::shared_ptr<TownData> town) { seen.push_back(town ? town->id : -1); });
  EXPECT_FALSE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 0.0f);
  EXPECT_EQ(request->asset(), nullptr);
  EXPECT_TRUE(seen.empty()) << "completion must wait for the pump";

  Resources::PumpAsync();
  EXPECT_TRUE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  ASSERT_NE(request->asset(), nullptr);
  // Async and sync loads have to go through the same cache for these pointers to match.
  EXPECT_EQ(request->asset(), Resources::Load<TownData>("Towns/A")) << "async and sync loads share the instance";
  EXPECT_EQ(seen, (std::vector<int>{7}));

  // Runs inside OnCompleted itself, with no further pump: 7 * 10 is appended before the next line
  // checks it.
  request->OnCompleted([&](std::shared_ptr<TownData> town) { seen.push_back(town->id * 10); });
  EXPECT_EQ(seen, (std::vector<int>{7, 70})) << "a callback added after completion runs immediately";

  auto missing = Resources::LoadAsync<TownData>("Towns/None");
  Resources::PumpAsync();
  EXPECT_TRUE(missing->isDone()) << "a failed load still completes";
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_TRUE(capture_.Contains("asset 'Towns/None' not found"));
}

TEST_F(ResourcesTest, RequestMadeInsideACallbackWaitsForTheFollowingPump) {
  Resources::RegisterJson("Towns/A", json{{"id", 1}});
  std::shared_ptr<engine::ResourceRequest<TownData>> second;
  auto first = Resources::LoadAsync<TownData>("Towns/A");
  // By the time this runs, Towns/A has been loaded, yet the second request still waits for its own
  // pump. Completing it within the same pump could keep that pump going for as long as callbacks
  // queue more work.
  first->OnCompleted([&](std::shared_ptr<TownData>) { second = Resources::LoadAsync<TownData>("Towns/A"); });
  Resources::PumpAsync();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->isDone()) << "one pump must not chase requests that its own callbacks queued";
  Resources::PumpAsync();
  EXPECT_TRUE(second->isDone());
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyUnheldAssetsInDependencyOrder) {
  Resources::RegisterJson("Towns/A", json{{"id", 1}});
  Resources::RegisterJson("Towns/B", json{{"id", 2}});
  Resources::RegisterJson("Bundles/AB", json{{"town", "Towns/B"}});
  auto a = Resources::Load<TownData>("Towns/A");
  // The Bundle pointer is a temporary that dies with this statement, leaving the cache as the
  // bundle's only owner. The weak_ptr watches the town without holding it, so it does not affect
  // what gets unloaded.
  std::weak_ptr<TownData> b = Resources::Load<Bundle>("Bundles/AB")->town;
  ASSERT_FALSE(b.expired());
  // Loading the bundle also cached the town it asked for, so the three entries are Towns/A,
  // Bundles/AB and Towns/B.
  EXPECT_EQ(Resources::CachedCount(), 3);

  // At first Towns/B is still held by the bundle. Once the bundle is dropped, only the cache holds
  // the town, so it goes too. A single pass that met the town first would return 1.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2) << "the bundle goes first, then the town only it held";
  EXPECT_TRUE(b.expired());
  EXPECT_EQ(Resources::CachedCount(), 1);
  EXPECT_EQ(Resources::Load<TownData>("Towns/A"), a) << "a held asset stays cached";
}

TEST_F(ResourcesTest, ReferencesResolveLazilySoCyclesAreFine) {
  Resources::RegisterJson("Story/One", json{{"name", "one"}, {"next", "Story/Two"}});
  Resources::RegisterJson("Story/Two", json{{"name", "two"}, {"next", "Story/One"}});
  auto one = Resources::Load<Chapter>("Story/One");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->next.Path(), "Story/Two");
  auto two = one->next.Load();
  ASSERT_NE(two, nullptr);
  // Completes the circle One, Two, One and arrives at the first pointer, not at a second copy of
  // it.
  EXPECT_EQ(two->next.Load(), one) << "a reference must resolve to the shared instance";

  // The field is optional, but that covers absence only; a present value of the wrong kind fails
  // the whole chapter.
  Resources::RegisterJson("Story/Bad", json{{"name", "bad"}, {"next", 5}});
  EXPECT_EQ(Resources::Load<Chapter>("Story/Bad"), nullptr);
  EXPECT_TRUE(capture_.Contains("field 'next': expected resource path string, got number"));
}

TEST_F(ResourcesTest, EagerSelfReferenceIsReportedNotRecursed) {
  // The content is irrelevant, as SelfLoader does not read it; the entry only has to exist so that
  // the load gets as far as Read.
  Resources::RegisterJson("Loop/Self", json::object());
  auto loop = Resources::Load<SelfLoader>("Loop/Self");
  // Only the inner load yields null. The outer one finishes normally, with self left empty.
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->self, nullptr);
  EXPECT_TRUE(capture_.Contains("'Loop/Self' refers back to itself"));
}

TEST_F(ResourcesTest, EngineValueTypesAreLoadable) {
  // Both tangents equal the slope between the keys, (2 - 0) / (1 - 0) = 2, so the curve is a
  // straight line and 0.5 evaluates to 1.
  Write("Curves/Speed", R"({"keys": [{"time": 0, "value": 0, "inTangent": 2, "outTangent": 2},
                                     {"time": 1, "value": 2, "inTangent": 2, "outTangent": 2}]})");
  auto curve = Resources::Load<engine::AnimationCurve>("Curves/Speed");
  ASSERT_NE(curve, nullptr);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.0f);
}

// A plain TEST, so no temporary root is in place. The second check fails if a test that ran before
// it changed the root and did not restore it.
TEST(ResourcesRootTest, DefaultRootIsContentResources) {
  EXPECT_EQ(Resources::DefaultRoot().filename(), "Resources");
  EXPECT_EQ(Resources::Root(), Resources::DefaultRoot()) << "a test left the content root changed";
}

}  // namespace
