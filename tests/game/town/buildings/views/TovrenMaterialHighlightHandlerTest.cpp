// The highlight of an upgrade track and of an install preview: what it switches on and swaps, and the exact restore.
#include "game/town/buildings/TovrenMaterialHighlightHandler.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/buildings/HouseBuilding.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"

#include "tests/engine/EngineTestFixture.h"
#include "tests/scenarios/TownFixture.h"

namespace game {
namespace {

using MaterialPtr = std::shared_ptr<engine::Material>;
using Materials = std::vector<MaterialPtr>;

// Every cube uses the same shared unit mesh and a list of exactly one material, which lets the
// tests compare whole material lists and predict bounds of half a unit on each side.
engine::MeshRenderer& AddCube(engine::GameObject& go, const MaterialPtr& material) {
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshFactory::Shared(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterials({material});
  return renderer;
}

// The object must carry a renderer, as the pointer is not checked. Comparing the result compares
// shared pointers, so a match means the very same material object, not merely an equal-looking
// one.
Materials Of(const engine::GameObject& go) { return go.GetComponent<engine::MeshRenderer>()->sharedMaterials(); }

/// A slot holding a house whose "Wing" handler shows room 1 or room 2 by the track's level; its
/// "Annex" handler on the same track sits inside the wing, so the annex's renderer is reached twice.
class TownHighlightHandler : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    track_ = std::make_shared<BaseBuildingUpgradeDataSO>();
    track_->componentId = 7;
    // The entries get their level numbers by hand: 1 and 2 match the numbers given to the rooms
    // below, and that match decides which room is shown.
    track_->baseBuildingUpgradeLevelInfos.resize(2);
    track_->baseBuildingUpgradeLevelInfos[0].level = 1;
    track_->baseBuildingUpgradeLevelInfos[1].level = 2;

    engine::GameObject& slotObject = engine::GameObject::Create("Slot");
    slot_ = &slotObject.AddComponent<BuildingSlot>();
    empty_ = &engine::GameObject::Create("Empty", &slotObject.transform());
    engine::GameObject& parent = engine::GameObject::Create("Parent", &slotObject.transform());
    // The slot is wired by hand instead of being filled by a running town, so it has no saved
    // record and its track counts as level 0.
    slot_->emptyBuildingSlotParent = &empty_->transform();
    slot_->buildingParent = &parent.transform();
    engine::GameObject& houseObject = engine::GameObject::Create("House", &parent.transform());
    auto& house = houseObject.AddComponent<HouseBuilding>();
    slot_->cityBuilding = &house;

    // The walls hang on the house itself, outside the wing, and serve as the control: same
    // material as the rooms, but not part of the track.
    walls_ = &AddCube(houseObject, wall_);
    engine::GameObject& wing = engine::GameObject::Create("Wing", &houseObject.transform());
    // Wing and rooms both start switched off. The highlight has to activate the parent as well as
    // the room, and the reset has to remember both states.
    wing.SetActive(false);
    room1_ = &engine::GameObject::CreateInactive("Room1", &wing.transform());
    room2_ = &engine::GameObject::CreateInactive("Room2", &wing.transform());
    AddCube(*room1_, wall_);
    AddCube(*room2_, wall_);
    // The annex is active itself but sits under the inactive wing, so it becomes visible as soon
    // as the wing is switched on.
    engine::GameObject& annex = engine::GameObject::Create("Annex", &wing.transform());
    annexRenderer_ = &AddCube(annex, wall_);

    auto& wingHandler = wing.AddComponent<BuildingUpgradeMeshHandler>();
    wingHandler.upgradeComponent = track_;
    UpgradeMeshesData rooms;
    // With REPLACE the rooms stand in for one another: level 1 shows room 1 alone and level 2
    // shows room 2 alone.
    rooms.upgradeMeshRelationType = UpgradeMeshRelationType::REPLACE;
    rooms.singleUpgradeMeshDatas = {{room1_, 1}, {room2_, 2}};
    wingHandler.upgradeMeshesDatas = {rooms};
    auto& annexHandler = annex.AddComponent<BuildingUpgradeMeshHandler>();
    annexHandler.upgradeComponent = track_;
    // Both handlers serve the same track, and the wing's subtree contains the annex. Walking them
    // in turn meets the annex renderer twice.
    house._baseCityMapBuildingUpgradeMeshComponents = {&wingHandler, &annexHandler};
    wing_ = &wing;

    engine::GameObject& handlerObject = engine::GameObject::Create("Highlight");
    handler_ = &handlerObject.AddComponent<TovrenMaterialHighlightHandler>();
    handler_->materialChangerMappingsDatas.push_back({wall_, newMat_, currentMat_});
  }

  MaterialPtr wall_ = std::make_shared<engine::Material>("Wall");
  MaterialPtr newMat_ = std::make_shared<engine::Material>("NewHighlight");
  MaterialPtr currentMat_ = std::make_shared<engine::Material>("CurrentHighlight");
  std::shared_ptr<BaseBuildingUpgradeDataSO> track_;
  BuildingSlot* slot_ = nullptr;
  engine::GameObject* empty_ = nullptr;
  engine::GameObject* wing_ = nullptr;
  engine::GameObject* room1_ = nullptr;
  engine::GameObject* room2_ = nullptr;
  engine::MeshRenderer* walls_ = nullptr;
  engine::MeshRenderer* annexRenderer_ = nullptr;
  TovrenMaterialHighlightHandler* handler_ = nullptr;
};

TEST_F(TownHighlightHandler, ATrackNotBoughtYetShowsItsFirstLevelInTheNewMaterialAndTheResetRestoresAll) {
  handler_->ShowUpgradeHighlight(*slot_, track_);  // no slot record: the saved level is 0
  EXPECT_TRUE(wing_->activeSelf());
  EXPECT_TRUE(room1_->activeSelf()) << "level 1's room is what the first purchase adds";
  EXPECT_FALSE(room2_->activeSelf());
  EXPECT_EQ(Of(*room1_), Materials{newMat_});
  EXPECT_EQ(annexRenderer_->sharedMaterials(), Materials{newMat_});
  EXPECT_EQ(walls_->sharedMaterials(), Materials{wall_}) << "the house outside the track stays as it is";
  // A second record of the annex would be taken after its material was swapped, so it would hold
  // the highlight as the original and a reset could put that back. The sum over all records has to
  // be exactly 1.
  int annexRecords = 0;
  for (const auto& record : handler_->TovrenMaterialHighLightChangerDatas())
    annexRecords += record.DoesHaveMeshRendererMaterialDataOfMesh(annexRenderer_) ? 1 : 0;
  EXPECT_EQ(annexRecords, 1) << "the annex is reached from both handlers but must be recorded once";

  // The reset has to undo three things: active flags, materials and the handler's own selection.
  // Room 1 and the wing were off before the show, so off is the restored state.
  handler_->ResetCurrentHightLightSetUp();
  EXPECT_FALSE(wing_->activeSelf());
  EXPECT_FALSE(room1_->activeSelf());
  EXPECT_EQ(Of(*room1_), Materials{wall_});
  EXPECT_EQ(annexRenderer_->sharedMaterials(), Materials{wall_})
      << "a renderer reached from two handlers is recorded once, with its own materials";
  EXPECT_TRUE(handler_->TovrenMaterialHighLightChangerDatas().empty());
  EXPECT_EQ(handler_->CurrentBuildingSlot(), nullptr);
}

TEST_F(TownHighlightHandler, AskingAgainForTheShownTrackChangesNothingAndAResetOfNothingKeepsTheSelection) {
  handler_->ShowUpgradeHighlight(*slot_, track_);
  const std::size_t records = handler_->TovrenMaterialHighLightChangerDatas().size();
  // The repeated request must return early. Recording again at this point would store newMat_ as
  // the room's own material.
  handler_->ShowUpgradeHighlight(*slot_, track_);
  EXPECT_EQ(handler_->TovrenMaterialHighLightChangerDatas().size(), records);
  handler_->ResetCurrentHightLightSetUp();
  EXPECT_EQ(Of(*room1_), Materials{wall_}) << "a second show of the same track must not record highlight materials";

  // A fresh track object that neither handler refers to. The show selects it but finds no
  // renderer, which leaves the record list empty for the reset that follows.
  auto emptyTrack = std::make_shared<BaseBuildingUpgradeDataSO>();
  handler_->ShowUpgradeHighlight(*slot_, emptyTrack);  // no handler shows it: nothing is recorded
  handler_->ResetCurrentHightLightSetUp();
  EXPECT_EQ(handler_->CurrentBuildingSlotUpgradeData(), emptyTrack) << "a reset with no records keeps the selection";
}

TEST_F(TownHighlightHandler, ZoomAndOffsetFollowTheFramedSizeWithinTheLimits) {
  handler_->boundsSizeLimit = {5, 20};
  handler_->cameraZoomLimit = {40, 60};
  handler_->offsetValueRange = {10, 30};
  struct Case {
    float sizeLength;
    float t;
  };
  // The factor is the size's place between the limits 5 and 20. For 12.5 it is 7.5 / 15 = 0.5,
  // giving zoom 50 and offset 20. Size 3 lies below the range and is held at 0; size 40 lies above
  // it and is held at 1.
  for (const Case c : {Case{12.5f, 0.5f}, Case{3.0f, 0.0f}, Case{40.0f, 1.0f}}) {
    SCOPED_TRACE(c.sizeLength);
    engine::Bounds box;
    // Extents are half sizes. Only x is set, so the length of the size vector is sizeLength
    // itself.
    box.extents = glm::vec3(c.sizeLength / 2, 0, 0);  // size (sizeLength, 0, 0)
    const float t = handler_->FramingFactor(box);
    EXPECT_FLOAT_EQ(t, c.t);
    EXPECT_FLOAT_EQ(handler_->ZoomFor(t), 40 + 20 * c.t);
    EXPECT_FLOAT_EQ(handler_->OffsetFor(t), 10 + 20 * c.t);
  }
  // Equal limits leave a range of zero width, where the plain formula would divide by zero. The
  // box is far larger than 8, so a result of 0 comes from that special case and not from clamping.
  handler_->boundsSizeLimit = {8, 8};
  EXPECT_FLOAT_EQ(handler_->FramingFactor(engine::Bounds{{0, 0, 0}, {50, 50, 50}}), 0.0f)
      << "equal limits give the small end";
}

TEST_F(TownHighlightHandler, TheFramedBoxHoldsEveryRecordedRenderer) {
  // Moved before the show so that the two recorded cubes lie far apart; the box must then stretch
  // from the annex at the origin to the room.
  room1_->transform().SetLocalPosition({10, 0, 0});
  handler_->ShowUpgradeHighlight(*slot_, track_);
  const engine::Bounds box = handler_->RecordedBounds();
  EXPECT_NEAR(box.max().x, 10.5f, 1e-4f) << "unit cubes: room 1 at x = 10 ends at 10.5";
  EXPECT_NEAR(box.min().x, -0.5f, 1e-4f) << "the annex at the origin starts at -0.5";
}

/// The install preview in the running test town: the bank's template gets a visible body.
class TownInstallPreview : public testing::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    RegisterTestTown();
    // Registered before StartTown so that the town runs with this template. The lambda captures
    // the fixture and reads stone_ each time it builds, which ties the template's use to the
    // fixture's lifetime.
    engine::Templates::Register("Buildings/TestBank", [this](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = MakeBuilding<BankCommunityBuilding>(parent, false);
      AddCube(engine::GameObject::Create("Body", &root.transform()), stone_);
      return root;
    });
    StartTown();
    handler_ = &engine::GameObject::Create("Highlight").AddComponent<TovrenMaterialHighlightHandler>();
    // The body wears stone_, so this mapping is what makes the preview's material change visible
    // to the test.
    handler_->materialChangerMappingsDatas.push_back({stone_, newMat_, currentMat_});
  }
  // Returns the first child under the building parent, or null when there is no parent or no
  // child. That child is a preview only in a slot without a building.
  static engine::GameObject* Preview(BuildingSlot& slot) {
    engine::Transform* parent = slot.BuildingParent();
    return parent && parent->gameObject().childCount() > 0 ? &parent->gameObject().GetChild(0) : nullptr;
  }

  MaterialPtr stone_ = std::make_shared<engine::Material>("Stone");
  MaterialPtr newMat_ = std::make_shared<engine::Material>("NewHighlight");
  MaterialPtr currentMat_ = std::make_shared<engine::Material>("CurrentHighlight");
  TovrenMaterialHighlightHandler* handler_ = nullptr;
};

TEST_F(TownInstallPreview, APreviewStandsInTheEmptySlotUntilTheResetTakesItAway) {
  BuildingSlot& bankSlot = Slot(4);
  ASSERT_TRUE(bankSlot.IsBuildingSlotEmpty());
  engine::GameObject* empty = bankSlot.EmptyBuildingSlotParent();
  // Both flags are noted before the preview, because the reset must bring back whatever was there,
  // not a fixed state.
  const bool emptyWasActive = empty->activeSelf();
  const bool parentWasActive = bankSlot.BuildingParent()->gameObject().activeSelf();

  handler_->ShowBuidlingInstallHighlight(bankSlot, Data(103));
  engine::GameObject* preview = Preview(bankSlot);
  ASSERT_NE(preview, nullptr) << "the bank's template should stand under the slot's building parent";
  EXPECT_FALSE(empty->activeSelf());
  EXPECT_TRUE(bankSlot.BuildingParent()->gameObject().activeSelf());
  engine::GameObject* body = nullptr;
  // Looked up by name, since the template's root may have other children besides the body.
  for (std::size_t i = 0; i < preview->childCount(); ++i)
    if (preview->GetChild(i).name() == "Body") body = &preview->GetChild(i);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Of(*body), Materials{currentMat_}) << "a preview wears the current-upgrade highlight";

  // A different building is asked for, but the slot is already being previewed and the call
  // changes nothing. To show another building in the same slot, the caller has to reset first.
  handler_->ShowBuidlingInstallHighlight(bankSlot, Data(104));
  EXPECT_EQ(Preview(bankSlot), preview) << "the same slot keeps its first preview";

  // No frame runs between the reset and the check, so the preview must already have left the
  // parent when the call returns.
  handler_->ResetCurrentHightLightSetUp();
  EXPECT_EQ(Preview(bankSlot), nullptr) << "the preview is destroyed at once";
  EXPECT_EQ(empty->activeSelf(), emptyWasActive);
  EXPECT_EQ(bankSlot.BuildingParent()->gameObject().activeSelf(), parentWasActive);
}

}  // namespace
}  // namespace game
