// Scene builders: the loading scene's global managers and the two swapped scenes' loaders.
#include "game/scenes/GameScenes.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/GameplayManager.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/MainSceneManager.h"
#include "game/foundation/managers/ManagerLoader.h"
#include "game/foundation/managers/MiniGameplaySceneInputManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/DevProfileHandler.h"
#include "game/foundation/services/DeviceManager.h"
#include "game/foundation/services/InternetManager.h"
#include "game/foundation/services/MainBuildSettingsDataSO.h"
#include "game/foundation/services/SoundHandler.h"
#include "game/foundation/services/TermsOfServiceManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/services/ZelkarSDKManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/util/BaseIDMappingConfig.h"
#include "game/interface/hud/TownInterfaceServices.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/BuildingUpgradeViewOpener.h"
#include "game/interface/views/NewBuildingAddViewOpener.h"
#include "game/minigames/common/MiniGameTutorialServices.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/DeveloperOverlay.h"
#include "game/scenes/DirectMiniGameStart.h"
#include "game/scenes/DrillMiniGame.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/LoadingSceneUi.h"
#include "game/scenes/MineMiniGame.h"
#include "game/scenes/MiniGameScene.h"
#include "game/scenes/TownBuildScreens.h"
#include "game/scenes/TownCamera.h"
#include "game/scenes/TownHud.h"
#include "game/scenes/TownLife.h"
#include "game/scenes/TownMissions.h"
#include "game/scenes/TownScreenCanvas.h"
#include "game/scenes/TownScreenRouting.h"
#include "game/scenes/TownSupermarket.h"
#include "game/scenes/TownTemplate.h"
#include "game/scenes/TownTutorials.h"
#include "game/scenes/TownUpgradeScreens.h"
#include "game/scenes/TownWorldViews.h"
#include "game/scenes/WaterRootMiniGame.h"
#include "game/town/GameTownServices.h"
#include "game/town/agents/BaseCityAgentBehaviour.h"
#include "game/town/agents/CityAgentsManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/GlobalVariablesManager.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryItemContainer.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {
namespace {

/// An inactive object with a loading flag and a manager of type T, under `parent`.
template <class T>
T& MakeManager(const char* name, LoadingType type, engine::Transform* parent,
               std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  // The object starts inactive, and nothing in this helper switches it on. That leaves callers
  // free to fill in the manager's fields through the returned reference while its object is still
  // inactive.
  engine::GameObject& go = engine::GameObject::CreateInactive(name, parent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(type);
  // The list holds handles to the loading flags, not to the managers themselves, and it grows in
  // call order. Swapping two MakeManager calls in a scene builder therefore swaps their places in
  // the list that the scene's loader receives.
  order.emplace_back(&loader);
  // The manager shares its object with the flag added above, so whoever holds the flag's handle
  // can reach the manager through the same game object.
  return go.AddComponent<T>();
}

// Makes the global managers under one root and threads the same list through every MakeManager
// call and through BuildGlobalUi. The finished list goes to the ManagerLoader at the end. Unlike
// the roots of the two scenes below, this root is created active; the managers' own objects are
// the inactive ones.
void BuildLoadingScene(engine::Scene& scene) {
  engine::GameObject& root = engine::GameObject::Create("GlobalManagers");
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  engine::Transform* parent = &root.transform();

  auto& profiles = MakeManager<DevProfileHandler>("DevProfileHandler", LoadingType::Manual, parent, order);
  profiles.mainBuildSettingsDataSO = engine::Resources::Load<MainBuildSettingsDataSO>(MainBuildSettingsDataSO::kPath);
  // A profile that fails to load is skipped, so the list can hold two, one or no entries. When
  // both load, DEVELOPMENT comes before PRODUCTION.
  for (const char* path : {"Settings/DevelopmentProfiles/DEVELOPMENT", "Settings/DevelopmentProfiles/PRODUCTION"})
    if (auto profile = engine::Resources::Load<DevelopmentProfileDataSO>(path))
      profiles.developmentProfiles.push_back(profile);
  // The profile shows or hides these when it wakes; they sit on their own canvas above every other.
  const DeveloperOverlay developerOverlay = BuildDeveloperOverlay(BuildDeveloperCanvas());
  profiles.reporterObject = developerOverlay.reporterObject;
  profiles.fpsDisplayObject = developerOverlay.fpsDisplayObject;

  MakeManager<TimeManager>("TimeManager", LoadingType::Manual, parent, order);

  auto& data = MakeManager<DataManager>("DataManager", LoadingType::Manual, parent, order);
  // The defaults handler lives on the DataManager's own object, so the raw pointer stored below
  // refers to a component with the same lifetime as its user.
  auto& defaults = data.gameObject().AddComponent<PlayerPersistantDefaultDataHandler>();
  // The defaults are read in before the manager gets its pointer to them, so through that pointer
  // it finds a handler that has already loaded.
  defaults.LoadDefaults();
  data._playerPersistantDefaultDataHandler = &defaults;

  MakeManager<GameStatsCollector>("GameStatsCollector", LoadingType::Manual, parent, order);
  auto& sprites = MakeManager<CommonSpriteHandler>("CommonSpriteHandler", LoadingType::Manual, parent, order);
  // Colour icons, the same the heads-up counters show.
  sprites.currencySpritesMappings = {{1, icons::kCoin}, {2, icons::kGem}, {3, icons::kPopulation}};
  // Mine items: land deeds, bomb, premium chest, coin pile, drill, explosive, free chest, pick-axe.
  sprites.mineItemSpritesMappings = {{1, icons::kLandDeed}, {2, icons::kBomb},   {3, icons::kPremiumChest},
                                     {4, icons::kCoinPile}, {5, icons::kDrill},  {6, icons::kExplosive},
                                     {7, icons::kChest},    {8, icons::kPickAxe}};
  // The range matches the one PerkIconName accepts. Perk 3 is stored as the pair 3 and
  // "Icons/Perk/3", while a ninth perk would get an empty name. A new perk type needs this bound,
  // the check in PerkIconName and the icon table changed together.
  for (int perk = 1; perk <= 8; ++perk)
    sprites.buildingUpgradePerkSpritesMappings.push_back({perk, PerkIconName(perk)});
  sprites.serveTimer = icons::kServeTimer;
  sprites.attendeeSprite = icons::kAttendee;
  sprites.darkAttendeeSprite = icons::kDarkAttendee;

  auto& inventory = MakeManager<InventoryManager>("InventoryManager", LoadingType::Manual, parent, order);
  inventory.inventoryItems = InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());

  MakeManager<SceneChangePopupManager>("SceneChangePopupManager", LoadingType::Manual, parent, order);
  auto& pool = MakeManager<ObjectPool>("ObjectPool", LoadingType::Manual, parent, order);
  // Set while the pool's object is still inactive, so the mode is already in place when the pool
  // wakes.
  pool.startupPoolMode = ObjectPool::StartupPoolMode::OnCreation;

  auto& game = MakeManager<GameManager>("GameManager", LoadingType::Manual, parent, order);
  game._gameMainDataSO = engine::Resources::Load<GameMainDataSO>("Data/GameMainData");

  auto& sound = MakeManager<SoundHandler>("SoundHandler", LoadingType::Auto, parent, order);
  sound._soundSOs = SoundHandler::LoadSoundSOs(SoundHandler::DefaultSoundSOPaths());
  MakeManager<DeviceManager>("DeviceManager", LoadingType::Auto, parent, order);
  // The loading sequence waits for the connectivity answer: at most requestTimeout seconds of
  // game time, and not at all when the platform reports no network.
  MakeManager<InternetManager>("InternetManager", LoadingType::Manual, parent, order);
  MakeManager<ZelkarSDKManager>("ZelkarSDKManager", LoadingType::Manual, parent, order);

  // The interface and the scene flow come last: the flow shows the main loading view at once.
  BuildGlobalUi(scene, *parent, order);
  // The probe captures nothing and looks the instance up at the moment it is asked. It therefore
  // reports the interface's state at that time, not its state during this build, and holds no
  // pointer that could go stale. It is installed before the manager that belongs to it is made.
  TermsOfServiceManager::SetGlobalInterfaceProbe([] { return GlobalUIManager::Instance() != nullptr; });
  MakeManager<TermsOfServiceManager>("TermsOfServiceManager", LoadingType::Manual, parent, order);
  MakeManager<SceneLoader>("SceneLoader", LoadingType::Manual, parent, order);

  auto& loader = root.AddComponent<ManagerLoader>();
  // The assignment copies the list as it stands, so a manager made after this line would not be in
  // the loader's list. New MakeManager calls belong above it.
  loader.managers = order;
}

// Builds the town scene in dependency order under a root that stays inactive until the last line.
// The camera rig and the town's parent object are made outside that root, and the managers are
// then wired to them.
void BuildMainScene(engine::Scene&) {
  engine::GameObject& root = engine::GameObject::CreateInactive("MainSceneLoader");
  // This flag is added directly, not through MakeManager, so the root itself does not appear in
  // the list its own scene loader receives.
  root.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& sceneLoader = root.AddComponent<MainSceneLoader>();
  AddDirectMiniGameStarter(root);
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  engine::Transform* parent = &root.transform();

  // The view registry comes first, so screens are mapped before anything can ask for them.
  const TownScreenCanvas screens = BuildTownScreenCanvas(*parent, order);
  // The rig is made ahead of the main scene manager because that manager is given both the rig's
  // camera and its movement component below.
  const TownCameraRig rig = BuildTownCameraRig(nullptr);
  engine::GameObject& townParent = engine::GameObject::Create("Town");

  // The loader never reports itself done; the town manager waits for its routine instead.
  auto& loader = MakeManager<TovrenLoader>("TovrenLoader", LoadingType::Auto, parent, order);
  // Gives the loader the empty "Town" object made above as the parent for the town.
  loader.tovrenParent = engine::Handle<engine::Transform>(&townParent.transform());
  auto& mainScene = MakeManager<MainSceneManager>("MainSceneManager", LoadingType::Manual, parent, order);
  mainScene.mainSceneCamera = rig.camera;
  mainScene.smoothCameraMovementInPlane = rig.movement;
  MakeManager<IdleEarningsManager>("IdleEarningsManager", LoadingType::Manual, parent, order);
  MakeManager<GlobalVariablesManager>("GlobalVariablesManager", LoadingType::Manual, parent, order);
  auto& town = MakeManager<TovrenManager>("TovrenManager", LoadingType::Manual, parent, order);
  // The mapping is copied by value into the manager. If the asset does not load, the manager keeps
  // the mapping it was constructed with; the structure types below follow the same rule.
  if (auto types = engine::Resources::Load<BaseIDMappingConfig>("Data/CityBuildingTypeIds"))
    town.cityBuildingTypeIds = *types;
  if (auto structures = engine::Resources::Load<BaseIDMappingConfig>("Data/CityBuildingStructureTypeIds"))
    town.cityBuildingStructureTypeIds = *structures;
  // Reads the town when it is made, so it comes after the town manager.
  MakeManager<TovrenCurrencyCalculator>("TovrenCurrencyCalculator", LoadingType::Manual, parent, order);

  BuildTownCameraControls(nullptr);
  // Has to run before the search below, which looks for the manager built here. With the two
  // swapped, the search would find nothing and the supermarket visit would not be added.
  BuildTownLife(nullptr);
  // The manager registers itself only when the scene activates; find the one just built.
  if (auto* agents = engine::FindObjectOfType<CityAgentsManager>(true)) {
    // The visit joins the behaviours already in the list and does not replace them. If this asset
    // fails to load, the list stays as it was and nothing is logged; the warning below covers only
    // an absent manager.
    if (auto visit = engine::Resources::Load<BaseCityAgentBehaviour>(kSupermarketVisitBehaviourPath))
      agents->availableCityAgentBehaviours.push_back(std::move(visit));
  } else {
    engine::Log::Warning("The town scene has no townspeople manager; nobody visits the supermarket");
  }
  // The views over the buildings must exist before the town sets its slots up.
  BuildTownWorldViews(nullptr);
  BuildTownMaterialHighlightHandler(nullptr);
  // The result is kept because two later steps need it: the popup chain is wired through it, and
  // the missions are built against it.
  const TownHud hud = BuildTownHudViews(*screens.root);
  // The popup chain reopens the build and upgrade screens on their last selection.
  if (AutoOpenPopupHandler* chain = hud.autoOpenPopupHandler.Get()) {
    // The argument true makes the search include inactive children, which matters because the
    // scene is still being built under an inactive root. An opener that is not found simply leaves
    // its hooks unset.
    if (auto* opener = chain->GetComponentInChildren<BuildingUpgradeViewOpener>(true)) {
      // Screen and opener are joined only here. This opener takes both hooks from
      // BuildingsUpgradeView and the next one takes both from BuildBuildingsView, so the two
      // selections are not mixed up.
      opener->restoreLastSelection = &BuildingsUpgradeView::RestoreLastSelection;
      opener->lastSelectedBuildingSlot = &BuildingsUpgradeView::LastSelectedBuildingSlot;
    }
    if (auto* opener = chain->GetComponentInChildren<NewBuildingAddViewOpener>(true)) {
      opener->restoreLastSelection = &BuildBuildingsView::RestoreLastSelection;
      opener->lastSelectedBuildingSlot = &BuildBuildingsView::LastSelectedBuildingSlot;
    }
  }
  // The screens come after the heads-up view so they draw over it.
  BuildTownBuildScreens(*screens.root);
  BuildTownUpgradeScreens(*screens.root);
  // Missions and tutorials receive the same list, so any managers they add to it load after the
  // ones listed above.
  BuildTownMissions(*screens.root, hud, *parent, order);
  BuildTownTutorials(*parent, order);
  // Runs after the last screen has been built. A screen built below this call would come too late
  // to be collected, so add new ones above it.
  CollectTownViews(screens);
  sceneLoader.managers = order;
  // Activation comes last on purpose. The root was created inactive, so its components and
  // children can wake only from here on, with the manager list and the wiring complete. Moved
  // further up, it would let the scene loader wake with an empty list.
  root.SetActive(true);
}

// Follows the same pattern as the town scene: an inactive root, a list filled in call order, then
// activation. Here the parts are all built under the root itself.
void BuildMiniGameplayScene(engine::Scene&) {
  engine::GameObject& root = engine::GameObject::CreateInactive("MiniGameplaySceneLoader");
  root.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& sceneLoader = root.AddComponent<MiniGameplaySceneLoader>();
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  MakeManager<GameplayManager>("GameplayManager", LoadingType::Manual, &root.transform(), order);
  MakeManager<MiniGameplaySceneInputManager>("MiniGameplaySceneInputManager", LoadingType::Manual, &root.transform(),
                                             order);
  // Camera, follow camera and view registry; the registry loads before the content maps its views.
  const MiniGameFrame frame = BuildMiniGameFrame(root.transform(), order);
  // The manager is made and listed while the argument is evaluated, so it exists before the frame
  // attaches its parts to it. Its place in the list is after whatever BuildMiniGameFrame added and
  // before anything the tutorials add.
  frame.AttachTo(
      MakeManager<MiniGameplaySceneManager>("MiniGameplaySceneManager", LoadingType::Manual, &root.transform(), order));
  BuildMiniGameTutorials(root.transform(), order);
  sceneLoader.managers = order;
  root.SetActive(true);
}

}  // namespace

// Reads the live managers without changing them and returns one line of text. If the loader, the
// town, the data manager or the coin currency is absent, the answer is "no town loaded", so it can
// be called in any scene.
std::string DescribeTownForSummary() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  DataManager* data = DataManager::Instance();
  // The order of the tests matters: the data manager is checked for null before its coin currency
  // is asked for.
  if (!tovren || !data || !data->GetCoinCurrency()) return "no town loaded";
  int standing = 0;
  float perHour = 0;
  tovren->ForEachBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
    // Counted before the production test, so buildings without any income are included. Two
    // buildings producing 120 and 80 coins an hour plus an idle one give 3 buildings and 200 coins
    // per hour.
    ++standing;
    // Only buildings that are producing at this moment and whose target is currency 1 add to the
    // rate. Currency 1 is the one paired with the coin icon in the loading scene.
    if (auto* production = building.GetBuildingComponent<BuildingCurrencyProductionComponent>();
        production && production->IsProducing() && production->TargetCurrency() == 1)
      perHour += production->CurrencyGenerationPerHour();
  });
  // Coins as a plain number rounded to hundredths: the double sum of many incomes carries noise
  // ("1260.0000000000002") that says nothing about the balance.
  const BigNumber coins = data->GetCoinCurrency()->BigValue();
  // The balance is stored as a mantissa and a power of ten, which are joined into one plain number
  // first. A mantissa of 1.26 with exponent 3 becomes 1260 and prints without decimals, while
  // 1260.456 prints as 1260.46.
  return engine::Format("town {0}: {1} buildings, {2} coins per town hour, coins {3}", tovren->TovrenId(), standing,
                        perHour,
                        engine::FormatNumber(BigNumber::ScaleByPowerOfTen(coins.mantissa, coins.exponent), "0.##"));
}

// Must be a name registered in RegisterGameScenes. The loading scene goes first because it creates
// the global managers, such as DataManager.
const char* FirstSceneName() { return BuildInSceneName::LOADING_SCENE; }

// Defines and registers only; no scene is built during this call. The templates and services are
// set up before the scene names, so they are in place by the time a builder can run.
void RegisterGameScenes() {
  // Component icons depend on this step. ComponentIconName("Rope") returns "Icons/Component/Rope"
  // once the names are defined, but before that it falls back to the generic "Icons/Component".
  DefineGameIcons();
  TownServices::Install(std::make_shared<GameTownServices>());
  RegisterBuildingTemplates();
  RegisterTownTemplate();
  RegisterTownLifeTemplates();
  RegisterSupermarketTemplate();
  RegisterDrillMiniGame();
  RegisterWaterRootMiniGame();
  RegisterMineMiniGame();
  InstallTownScreenRouting();
  InstallTownInterfaceServices();
  InstallMiniGameTutorialServices();
  auto& sm = engine::SceneManager::Instance();
  // The builders are passed as callbacks for the scene manager to run. They are local to this
  // file, so this registration is the only way other code reaches them.
  sm.Register(BuildInSceneName::LOADING_SCENE, BuildLoadingScene);
  sm.Register(BuildInSceneName::MAIN_SCENE, BuildMainScene);
  sm.Register(BuildInSceneName::MINI_GAME_SCENE, BuildMiniGameplayScene);
}

}  // namespace game
