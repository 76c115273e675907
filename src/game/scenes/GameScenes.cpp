// Scene builders: the loading scene's global managers and the two swapped scenes' loaders.
#include "game/scenes/GameScenes.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/ManagerLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/services/DevProfileHandler.h"
#include "game/foundation/services/DeviceManager.h"
#include "game/foundation/services/InternetManager.h"
#include "game/foundation/services/MainBuildSettingsDataSO.h"
#include "game/foundation/services/SoundHandler.h"
#include "game/foundation/services/TermsOfServiceManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/services/ZelkarSDKManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/scenes/DeveloperOverlay.h"
#include "game/scenes/LoadingSceneUi.h"
#include "game/town/model/InventoryItemContainer.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

/// The inventory as foundation code reaches it.
class InventoryTownServices : public TownServices {
 public:
  bool HasInventory() const override { return InventoryManager::Instance() != nullptr; }
  void SetLastCollectedItemId(int itemId) override {
    if (auto* inv = InventoryManager::Instance()) inv->SetLastCollectedItemId(itemId);
  }
  void SetLastCollectedItemCount(int count) override {
    if (auto* inv = InventoryManager::Instance()) inv->SetLastCollectedItemCount(count);
  }
};

/// An inactive object with a loading flag and a manager of type T, under `parent`.
template <class T>
T& MakeManager(const char* name, LoadingType type, engine::Transform* parent,
               std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  engine::GameObject& go = engine::GameObject::CreateInactive(name, parent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(type);
  order.emplace_back(&loader);
  return go.AddComponent<T>();
}

void BuildLoadingScene(engine::Scene& scene) {
  engine::GameObject& root = engine::GameObject::Create("GlobalManagers");
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  engine::Transform* parent = &root.transform();

  auto& profiles = MakeManager<DevProfileHandler>("DevProfileHandler", LoadingType::Manual, parent, order);
  profiles.mainBuildSettingsDataSO = engine::Resources::Load<MainBuildSettingsDataSO>(MainBuildSettingsDataSO::kPath);
  for (const char* path : {"Settings/DevelopmentProfiles/DEVELOPMENT", "Settings/DevelopmentProfiles/PRODUCTION"})
    if (auto profile = engine::Resources::Load<DevelopmentProfileDataSO>(path)) profiles.developmentProfiles.push_back(profile);
  // The profile shows or hides these when it wakes; they sit on their own canvas above every other.
  const DeveloperOverlay developerOverlay = BuildDeveloperOverlay(BuildDeveloperCanvas());
  profiles.reporterObject = developerOverlay.reporterObject;
  profiles.fpsDisplayObject = developerOverlay.fpsDisplayObject;

  MakeManager<TimeManager>("TimeManager", LoadingType::Manual, parent, order);

  auto& data = MakeManager<DataManager>("DataManager", LoadingType::Manual, parent, order);
  auto& defaults = data.gameObject().AddComponent<PlayerPersistantDefaultDataHandler>();
  defaults.LoadDefaults();
  data._playerPersistantDefaultDataHandler = &defaults;

  MakeManager<GameStatsCollector>("GameStatsCollector", LoadingType::Manual, parent, order);
  MakeManager<CommonSpriteHandler>("CommonSpriteHandler", LoadingType::Manual, parent, order);

  auto& inventory = MakeManager<InventoryManager>("InventoryManager", LoadingType::Manual, parent, order);
  inventory.inventoryItems = InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());

  MakeManager<SceneChangePopupManager>("SceneChangePopupManager", LoadingType::Manual, parent, order);
  auto& pool = MakeManager<ObjectPool>("ObjectPool", LoadingType::Manual, parent, order);
  pool.startupPoolMode = ObjectPool::StartupPoolMode::OnCreation;

  auto& game = MakeManager<GameManager>("GameManager", LoadingType::Manual, parent, order);
  game._gameMainDataSO = engine::Resources::Load<GameMainDataSO>("Data/GameMainData");

  auto& sound = MakeManager<SoundHandler>("SoundHandler", LoadingType::Auto, parent, order);
  sound._soundSOs = SoundHandler::LoadSoundSOs(SoundHandler::DefaultSoundSOPaths());
  MakeManager<DeviceManager>("DeviceManager", LoadingType::Auto, parent, order);
  // The connectivity answer may take its whole time-out; start-up does not wait for it.
  MakeManager<InternetManager>("InternetManager", LoadingType::Auto, parent, order);
  MakeManager<ZelkarSDKManager>("ZelkarSDKManager", LoadingType::Manual, parent, order);

  // The interface and the scene flow come last: the flow shows the main loading view at once.
  BuildGlobalUi(scene, *parent, order);
  TermsOfServiceManager::SetGlobalInterfaceProbe([] { return GlobalUIManager::Instance() != nullptr; });
  MakeManager<TermsOfServiceManager>("TermsOfServiceManager", LoadingType::Manual, parent, order);
  MakeManager<SceneLoader>("SceneLoader", LoadingType::Manual, parent, order);

  auto& loader = root.AddComponent<ManagerLoader>();
  loader.managers = order;
}

void BuildMainScene(engine::Scene&) {
  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneLoader");
  go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  go.AddComponent<MainSceneLoader>();
  // The town's managers join this list as they are built.
  go.SetActive(true);
}

void BuildMiniGameplayScene(engine::Scene&) {
  engine::GameObject& root = engine::GameObject::CreateInactive("MiniGameplaySceneLoader");
  root.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& sceneLoader = root.AddComponent<MiniGameplaySceneLoader>();
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  MakeManager<MiniGameplaySceneManager>("MiniGameplaySceneManager", LoadingType::Manual, &root.transform(), order);
  sceneLoader.managers = order;
  root.SetActive(true);
}

}  // namespace

const char* FirstSceneName() { return BuildInSceneName::LOADING_SCENE; }

void RegisterGameScenes() {
  TownServices::Install(std::make_shared<InventoryTownServices>());
  auto& sm = engine::SceneManager::Instance();
  sm.Register(BuildInSceneName::LOADING_SCENE, BuildLoadingScene);
  sm.Register(BuildInSceneName::MAIN_SCENE, BuildMainScene);
  sm.Register(BuildInSceneName::MINI_GAME_SCENE, BuildMiniGameplayScene);
}

}  // namespace game
