// The town's building templates: kinds, components, looks, upgrade handlers bound to the shipped
// tracks, the plot they fit, and the upgrade levels they show once placed in a slot.
#include "game/scenes/BuildingTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/MeshRenderer.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/town/agents/CityAgentGeneratorComponent.h"
#include "game/town/buildings/BankCommunityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/buildings/HouseBuilding.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingTypes.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/model/TovrenPlayerData.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks the town's building templates against the shipped data, one row of kCases at a time. The
// base fixture starts from empty saves, caches and templates, registers the templates and collects
// log warnings, and Make then creates the building under test. Three tests inspect that building
// alone: its parts, its upgrade handlers and its size. The derived fixture hangs it in a town of
// one slot and writes a saved record, which the building takes in when it is initialised or
// refreshed. A record must therefore be saved before either call.
enum class Kind { House, Bank, Generator, Reservoir, LandDeed };

struct BuildingCase {
  const char* name;  // template "Buildings/<name>", data "Buildings/Data/<name>"
  // Decides both the class expected on the root and whether the two components that only houses
  // carry are expected.
  Kind kind;
  /// Upgrade track levels of the shipped content (0: the building has no track).
  int levels;
};

// A new row runs in all four tests below. The level counts are copied by hand from the shipped
// tracks and compared with them in the handler test, so a changed track fails there first.
const BuildingCase kCases[] = {
    {"House_StarterCottage", Kind::House, 15},
    {"House_PastelCottage", Kind::House, 15},
    {"House_MintTownhouse", Kind::House, 15},
    {"House_RoseTownhouse", Kind::House, 15},
    {"House_SkyVilla", Kind::House, 15},
    {"House_GardenVilla", Kind::House, 15},
    {"Bank", Kind::Bank, 0},
    {"ElectricityGenerator", Kind::Generator, 12},
    {"WaterReservoir", Kind::Reservoir, 12},
    {"LandDeedOffice", Kind::LandDeed, 10},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BuildingCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const BuildingCase& c, std::ostream* os) { *os << c.name; }

// Uses dynamic_cast, so a class derived from the expected one passes as well.
bool IsKind(const BaseCityBuilding& b, Kind kind) {
  switch (kind) {
    case Kind::House: return dynamic_cast<const HouseBuilding*>(&b) != nullptr;
    case Kind::Bank: return dynamic_cast<const BankCommunityBuilding*>(&b) != nullptr;
    case Kind::Generator: return dynamic_cast<const ElectricityGeneratorCommunityBuilding*>(&b) != nullptr;
    case Kind::Reservoir: return dynamic_cast<const WaterReservoirCommunityBuilding*>(&b) != nullptr;
    case Kind::LandDeed: return dynamic_cast<const LandDeedCommunityBuilding*>(&b) != nullptr;
  }
  // Reached only for a value outside the enum. The switch has no default, which lets a compiler
  // warn when a new Kind is not handled.
  return false;
}

// Returns the first group of that type in list order, or null. The pointer leads into the
// handler's own list, so it must not outlive the handler or a change to that list.
const UpgradeMeshesData* FirstGroup(const BuildingUpgradeMeshHandler& h, UpgradeMeshRelationType type) {
  for (const auto& group : h.UpgradeMeshesDatas())
    if (group.upgradeMeshRelationType == type) return &group;
  return nullptr;
}

class BuildingTemplatesTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<BuildingCase> {
 protected:
  // An in-memory SQLite database starts empty and is gone when closed, so no save from disk or
  // from another test can set a building's level.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    // Makes the data assets load afresh instead of coming from an earlier test.
    engine::Resources::ClearCache();
    RegisterBuildingTypes();
    engine::Templates::Clear();
    // Added before the templates are registered, so warnings from the registration count too. The
    // line arrives as a string_view and is stored as a string, because the view may not last
    // beyond the call.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) problems_.emplace_back(line);
    });
    RegisterBuildingTemplates();
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it goes first; what the engine logs while
    // shutting down is not collected.
    engine::Log::RemoveSink(sink_);
    EngineTest::TearDown();
    engine::Templates::Clear();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Resources::ClearCache();
  }

  std::string TemplatePath() const { return std::string("Buildings/") + GetParam().name; }

  // Returns null when the template cannot be created or has no building on its root, so callers
  // check the result. With two buildings on the root it reports a failure and returns the first.
  // It uses EXPECT because ASSERT works only in functions that return void.
  BaseCityBuilding* Make(engine::Transform* parent = nullptr) {
    engine::GameObject* root = engine::Instantiate(TemplatePath(), parent);
    if (!root) return nullptr;
    auto buildings = root->GetComponents<BaseCityBuilding>();
    EXPECT_EQ(buildings.size(), 1u) << "exactly one building kind on the root of " << TemplatePath();
    return buildings.empty() ? nullptr : buildings.front();
  }

  std::shared_ptr<const BaseCityBuildingDataSO> Data() const {
    return engine::Resources::Load<BaseCityBuildingDataSO>(std::string("Buildings/Data/") + GetParam().name);
  }

  // Called at the end of a test, so it covers registration, creation and whatever the test did. It
  // shows only the first message, and an ASSERT that fails earlier skips it.
  void ExpectNoProblems() {
    EXPECT_TRUE(problems_.empty()) << "first warning or error: " << (problems_.empty() ? "" : problems_.front());
  }

  // Lines of level Warning and above, in the order they were logged.
  std::vector<std::string> problems_;

 private:
  // The id from AddSink, needed to remove the same sink again.
  int sink_ = 0;
};

TEST_P(BuildingTemplatesTest, RootCarriesItsKindComponentsAndLooks) {
  const BuildingCase& c = GetParam();
  ASSERT_TRUE(engine::Templates::Has(TemplatePath())) << "no template registered at " << TemplatePath();
  BaseCityBuilding* building = Make();
  ASSERT_NE(building, nullptr);
  engine::GameObject& root = building->gameObject();
  EXPECT_TRUE(IsKind(*building, c.kind)) << "wrong building kind on " << TemplatePath();

  // Houses produce coins and send townspeople out; the bank and the resource buildings only install and upgrade.
  std::vector<const std::type_info*> expected;
  // The order of the pushes is the order the template must keep: a house has four components with
  // production first and the agent generator last, the other kinds have two.
  if (c.kind == Kind::House) expected.push_back(&typeid(BuildingCurrencyProductionComponent));
  expected.push_back(&typeid(BuildingInstallationHandlerComponent));
  expected.push_back(&typeid(BuildingUpgradeHandlerComponent));
  if (c.kind == Kind::House) expected.push_back(&typeid(CityAgentGeneratorComponent));  // sends townspeople out
  const auto& components = building->_baseCityMapBuildingComponents;
  // Must be fatal, since the loop uses the same index for both lists.
  ASSERT_EQ(components.size(), expected.size()) << "component list of " << TemplatePath();
  for (std::size_t i = 0; i < components.size(); ++i) {
    BaseCityBuildingComponent* component = components[i].Get();
    ASSERT_NE(component, nullptr) << "component " << i << " is gone";
    // typeid gives the component's real class and wants an exact match, so a derived class fails
    // here, unlike in IsKind.
    EXPECT_EQ(typeid(*component), *expected[i]) << "component " << i << " is of the wrong type";
    EXPECT_EQ(&component->gameObject(), &root) << "component " << i << " must sit on the root";
  }

  engine::GameObject* main = building->MainBuilding.Get();
  engine::GameObject* construction = building->ConstructionBuilding.Get();
  ASSERT_NE(main, nullptr) << "MainBuilding unset";
  ASSERT_NE(construction, nullptr) << "ConstructionBuilding unset";
  EXPECT_NE(main, construction);
  EXPECT_EQ(main->parent(), &root);
  EXPECT_EQ(construction->parent(), &root);
  EXPECT_FALSE(main->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << "the finished look draws nothing";
  EXPECT_FALSE(construction->GetComponentsInChildren<engine::MeshRenderer>(true).empty())
      << "the construction look draws nothing";

  engine::Transform* reach = building->BuildingReachNavMeshPoint();
  ASSERT_NE(reach, nullptr) << "buildingReachNavMeshPoint unset";
  EXPECT_EQ(&reach->gameObject().parent()->transform(), &root.transform());
  // Measured from the root, which the check above has shown to be its parent. The limit of 5 on x
  // and z is the same half width that the plot test uses.
  const glm::vec3 p = reach->localPosition();
  EXPECT_FLOAT_EQ(p.y, 0) << "the reach point stands on the ground";
  EXPECT_LT(p.z, 0) << "the reach point is in front of the building (towards −z)";
  EXPECT_LE(std::abs(p.x), 5.0f);
  EXPECT_LE(std::abs(p.z), 5.0f);

  auto* installation = building->GetBuildingComponent<BuildingInstallationHandlerComponent>();
  ASSERT_NE(installation, nullptr);
  engine::GameObject* fx = installation->installFX.Get();
  ASSERT_NE(fx, nullptr) << "installFX unset";
  EXPECT_FALSE(fx->activeSelf()) << "the install burst waits for the construction to complete";
  // One of the two looks is hidden in each state of the building, so a burst placed under either
  // would disappear with it. That is why it has to hang from the root outside both.
  EXPECT_FALSE(fx->transform().IsChildOf(main->transform())) << "the burst must not hide with the finished look";
  EXPECT_FALSE(fx->transform().IsChildOf(construction->transform()));
  EXPECT_TRUE(fx->transform().IsChildOf(root.transform()));
  // The true argument takes in inactive objects; the burst is inactive at this point and would
  // otherwise seem to have no renderers.
  EXPECT_FALSE(fx->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << "the burst draws nothing";
  ExpectNoProblems();
}

TEST_P(BuildingTemplatesTest, HandlersFollowTheBuildingsTracksInOrder) {
  const BuildingCase& c = GetParam();
  auto data = Data();
  ASSERT_NE(data, nullptr) << "the shipped data asset must load";
  // A building without an upgrades asset is compared with an empty list, so the bank must have no
  // handlers and the loop below does not run. The conditional yields a temporary vector, which the
  // reference keeps alive to the end of the test.
  const auto& tracks = data->buildingUpgradesDataSO ? data->buildingUpgradesDataSO->buildingUpgrades
                                                    : std::vector<std::shared_ptr<const BaseBuildingUpgradeDataSO>>{};
  BaseCityBuilding* building = Make();
  ASSERT_NE(building, nullptr);
  engine::GameObject* main = building->MainBuilding.Get();
  ASSERT_NE(main, nullptr);

  const auto& handlers = building->BaseCityMapBuildingUpgradeMeshComponents();
  ASSERT_EQ(handlers.size(), tracks.size()) << "one mesh handler per upgrade track";
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    SCOPED_TRACE("handler " + std::to_string(i));
    BuildingUpgradeMeshHandler* handler = handlers[i].Get();
    ASSERT_NE(handler, nullptr);
    // Compares addresses, not contents: a copy of the track with equal values would fail.
    EXPECT_EQ(handler->UpgradeComponent().get(), tracks[i].get())
        << "the handler must hold the very track asset the building's data lists at this position";
    ASSERT_NE(handler->UpgradeComponent(), nullptr);
    const int levels = handler->UpgradeComponent()->GetLevelCount();
    EXPECT_EQ(levels, c.levels) << "shipped track length changed: revisit the template's feature levels";
    EXPECT_TRUE(handler->transform().IsChildOf(main->transform())) << "handlers belong to the finished look";
    // The handler needs an object of its own below the finished look, not the look's object
    // itself.
    EXPECT_NE(&handler->gameObject(), main);

    const UpgradeMeshesData* replace = FirstGroup(*handler, UpgradeMeshRelationType::REPLACE);
    const UpgradeMeshesData* addition = FirstGroup(*handler, UpgradeMeshRelationType::ADDITION);
    ASSERT_NE(replace, nullptr) << "no REPLACE group";
    ASSERT_NE(addition, nullptr) << "no ADDITION group";
    ASSERT_FALSE(addition->singleUpgradeMeshDatas.empty());

    // A REPLACE object shows only at its own level (the last also above it): one per level keeps the
    // part it stands for (roof, sign, dome, flag) on the building at every level.
    std::map<int, int> replaceLevels;
    // Shared by both groups, so an object listed under REPLACE and again under ADDITION fails as
    // well.
    std::set<const engine::GameObject*> objects;
    for (const auto& entry : replace->singleUpgradeMeshDatas) {
      ++replaceLevels[entry.upgradeIndex];
      ASSERT_NE(entry.upgradeMesh.Get(), nullptr);
      EXPECT_TRUE(objects.insert(entry.upgradeMesh.Get()).second) << "an object is in a group twice";
      EXPECT_TRUE(entry.upgradeMesh->transform().IsChildOf(handler->transform()));
    }
    // Level 0, the state before any upgrade, needs an object too: a track of 15 levels has 16
    // REPLACE objects.
    for (int level = 0; level <= levels; ++level)
      EXPECT_EQ(replaceLevels[level], 1) << "REPLACE needs exactly one object for level " << level;
    // The loop above has added a key for each level from 0 to the top, so a larger size can only
    // come from a level outside that range. An object at level 16 of a 15-level track would make
    // 17 keys instead of 16.
    EXPECT_EQ(static_cast<int>(replaceLevels.size()), levels + 1) << "REPLACE object for a level the track lacks";

    int top = 0;
    for (const auto& entry : addition->singleUpgradeMeshDatas) {
      ASSERT_NE(entry.upgradeMesh.Get(), nullptr);
      EXPECT_TRUE(objects.insert(entry.upgradeMesh.Get()).second) << "an object is in a group twice";
      EXPECT_TRUE(entry.upgradeMesh->transform().IsChildOf(handler->transform()));
      EXPECT_GE(entry.upgradeIndex, 1) << "an ADDITION at level 0 is no upgrade";
      EXPECT_LE(entry.upgradeIndex, levels) << "an ADDITION past the track's top never shows";
      EXPECT_FALSE(entry.upgradeMesh->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
      // Remembers the highest level that adds something; the check after the loop wants it to be
      // the track's last.
      top = std::max(top, entry.upgradeIndex);
    }
    EXPECT_GE(addition->singleUpgradeMeshDatas.size(), 4u) << "too few visible steps along the track";
    EXPECT_EQ(top, levels) << "the top level should add something of its own";
  }
  ExpectNoProblems();
}

TEST_P(BuildingTemplatesTest, EveryPartFitsThePlot) {
  BaseCityBuilding* building = Make();
  ASSERT_NE(building, nullptr);
  // Inactive parts are included, so the scaffolding, the burst and the objects of all upgrade
  // levels are measured together, whatever is shown at the moment.
  const auto renderers = building->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  // The limits start inside out, so the first corner replaces both. The check for an empty list
  // above keeps these start values from being judged.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const engine::MeshRenderer* r : renderers) {
    SCOPED_TRACE(std::string(r->gameObject().name()));
    ASSERT_NE(r->mesh(), nullptr) << "a part without a mesh";
    ASSERT_NE(r->sharedMaterial(), nullptr) << "a part without a material";
    const glm::vec3 mn = r->mesh()->BoundsMin(), mx = r->mesh()->BoundsMax();
    const glm::mat4& m = r->transform().localToWorldMatrix();
    // The three bits of the index choose low or high on each axis: corner 5 is binary 101, so it
    // takes the high x, the low y and the high z. All eight are needed because a rotated part can
    // reach furthest with a corner other than its lowest or highest.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local((corner & 1) ? mx.x : mn.x, (corner & 2) ? mx.y : mn.y, (corner & 4) ? mx.z : mn.z);
      // The fourth component of 1 lets the matrix apply the position as well as rotation and
      // scale.
      const glm::vec3 world = glm::vec3(m * glm::vec4(local, 1));
      lo = glm::min(lo, world);
      hi = glm::max(hi, world);
    }
  }
  // Allows for rounding in the matrix products, so a part that ends exactly on the edge passes.
  constexpr float kSlack = 1e-3f;
  // The limits are world coordinates, so they hold only for a root standing at the origin, as Make
  // without a parent is expected to leave it. The plot is 10 by 10 units around it.
  EXPECT_GE(lo.x, -5 - kSlack);
  EXPECT_LE(hi.x, 5 + kSlack);
  EXPECT_GE(lo.z, -5 - kSlack);
  EXPECT_LE(hi.z, 5 + kSlack);
  EXPECT_GE(lo.y, -kSlack) << "nothing below the ground plane";
  EXPECT_LE(hi.y, 12 + kSlack) << "taller than the town camera frames";
}

/// A town of one slot, its record saved with the building's ids; the level of track 0 and the
/// install flag are set per check.
class BuildingTemplatesInSlotTest : public BuildingTemplatesTest {
 protected:
  void SetUp() override {
    BuildingTemplatesTest::SetUp();
    data_ = Data();
    // After a fatal failure in SetUp GoogleTest skips the test body, so the test can use data_ and
    // building_ without checking them.
    ASSERT_NE(data_, nullptr);
    auto townData = std::make_shared<TovrenDataSO>();
    // Town id 1 and slot id 3 below must match the ids written in Save, or the building would look
    // for a record that is not there.
    townData->tovrenId = 1;
    engine::GameObject& town = engine::GameObject::Create("Town");
    auto& tovren = town.AddComponent<Tovren>();
    tovren.tovrenDataSO = townData;
    engine::GameObject& slotObject = engine::GameObject::Create("Slot", &town.transform());
    slot_ = &slotObject.AddComponent<BuildingSlot>();
    slot_->buildingSlotID = 3;
    // The slot's link to its town, through which the town's id can be reached.
    slot_->myTovren = engine::Handle<Tovren>(&tovren);
    building_ = Make(&slotObject.transform());
    ASSERT_NE(building_, nullptr);
  }

  // Writes a complete new record each time, so nothing from an earlier level remains. The building
  // on screen changes only with the next initialise or refresh.
  void Save(int level, bool installed) {
    TovrenPlayerData record(1);
    TovrenBuildingSlotPlayerData slot(3);
    // Stores which building stands in the slot, taken from the same data asset that the test
    // passes to the building.
    TovrenManager::WriteBuildingIds(slot, *data_);
    // The flag is kept as text, and this spelling with a capital letter is the one written for
    // both values.
    slot.AddToBuildingPersistantDataKey(TovrenBuildingSlotPlayerData::IS_INSTALLED_KEY, installed ? "True" : "False");
    // Index 0 is the first upgrade track. The bank has no track and is saved with level 0 only.
    slot.buildingFacilityUpgradesData[0] = level;
    record.tovrenBuildingSlotPlayerDatas.push_back(slot);
    TovrenManager::SetTovrenPlayerData(record);
  }

  std::shared_ptr<const BaseCityBuildingDataSO> data_;
  BuildingSlot* slot_ = nullptr;
  BaseCityBuilding* building_ = nullptr;
};

TEST_P(BuildingTemplatesInSlotTest, PlacedBuildingShowsItsLookAndLevels) {
  const BuildingCase& c = GetParam();
  Save(0, false);
  // The first look is at a building that is placed but not installed; the loop then initialises
  // the same object again with the flag set.
  building_->InitializeCityMapBuilding(*slot_, data_);
  EXPECT_FALSE(building_->MainBuilding->activeInHierarchy()) << "under construction: finished look hidden";
  EXPECT_TRUE(building_->ConstructionBuilding->activeInHierarchy()) << "under construction: scaffolding shown";

  // Tries both ends, their neighbours and the middle: a track of 15 levels gives 0, 1, 7, 14 and
  // 15, one of 10 gives 0, 1, 5, 9 and 10.
  const int mid = c.levels / 2;
  const int levels[] = {0, 1, mid, c.levels - 1, c.levels};
  bool first = true;
  for (int level : levels) {
    // For the bank the list works out as 0, 1, 0, -1, 0. The levels that do not exist are skipped,
    // and the three zeros check one placement and two refreshes.
    if (c.levels == 0 && level != 0) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    Save(level, true);
    // The first placement initialises (as when construction ends); later levels come by refresh.
    if (first) building_->InitializeCityMapBuilding(*slot_, data_);
    else building_->RefreshBuilding();
    first = false;
    EXPECT_TRUE(building_->MainBuilding->activeInHierarchy());
    EXPECT_FALSE(building_->ConstructionBuilding->activeInHierarchy());

    for (const auto& handle : building_->BaseCityMapBuildingUpgradeMeshComponents()) {
      BuildingUpgradeMeshHandler& handler = *handle.Get();
      // Checked before the meshes, so a wrong level is told apart from a right level shown
      // wrongly.
      EXPECT_EQ(handler.CurrentLevel(), level) << "the handler does not read its track's saved level";
      int replaceShown = 0;
      // The group is used without a null check; the handler test above is the one that asserts
      // both groups exist.
      for (const auto& e : FirstGroup(handler, UpgradeMeshRelationType::REPLACE)->singleUpgradeMeshDatas) {
        if (e.upgradeMesh->activeInHierarchy()) {
          ++replaceShown;
          EXPECT_EQ(e.upgradeIndex, level) << "the REPLACE object of another level is shown";
        }
      }
      // Counting catches the case where no object is shown, which the check inside the loop cannot
      // notice.
      EXPECT_EQ(replaceShown, 1) << "exactly one REPLACE object is visible";
      // Additions pile up instead of replacing each other: at level 7 those of levels 1 to 7 are
      // visible and those from 8 on are hidden.
      for (const auto& e : FirstGroup(handler, UpgradeMeshRelationType::ADDITION)->singleUpgradeMeshDatas)
        EXPECT_EQ(e.upgradeMesh->activeInHierarchy(), e.upgradeIndex <= level)
            << "ADDITION '" << e.upgradeMesh->name() << "' of level " << e.upgradeIndex;
    }
  }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the template names have to keep to that.
std::string CaseName(const ::testing::TestParamInfo<BuildingCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(AllBuildings, BuildingTemplatesTest, ::testing::ValuesIn(kCases), CaseName);
// The derived fixture does not take over the tests of its base, so each building runs three tests
// in the first suite and one in this.
INSTANTIATE_TEST_SUITE_P(AllBuildings, BuildingTemplatesInSlotTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace game
