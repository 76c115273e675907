// The mine's data hub: its tool counters, the saved field record, the area layouts and tile looks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

#include "game/foundation/managers/Manager.h"
#include "game/minigames/mine/MineAreaDefaultDataSO.h"
#include "game/minigames/mine/MineCurrencies.h"
#include "game/minigames/mine/MinePlayerData.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

struct MineItemShopData;

/// The counters' amounts as stored; filled by GetMineCurrencyData (nothing calls it).
struct MineCurrencyDataConfig {
  int drill = 0;
  int bomb = 0;
  int playerFloor = 0;
  int pickAxe = 0;
  engine::DateTime pickAxeLastUpdateDate;
};

/// Lives with the mine's content. On creation it initialises the four counters (the pick-axe's
/// catch-up and countdown start there), reads "MinePlayerData" and reports loaded; on
/// destruction it cleans the counters up. Every change through it writes the whole record at
/// once, except RemoveCellData, which writes only for the call flagged `isLastCell`.
class MineDataManager : public SerializedManager<MineDataManager> {
 public:
  static constexpr const char* MINE_PLAYER_DATA = "MinePlayerData";

  // ---- content-set
  std::shared_ptr<CurrencyTimeBasePickAxe> pickAxe;
  std::shared_ptr<CurrencyDrill> drill;
  std::shared_ptr<CurrencyBomb> bomb;
  std::shared_ptr<const MineItemShopData> _mineItemShopDataSO;
  std::shared_ptr<MinePlayerFloor> playerFloor;
  std::shared_ptr<const game::MineAreaDefaultDataSO> mineAreaDefaultDataSO;
  /// Looks of each material, indexed by the hits it still takes.
  std::map<MineCellBlockType, std::vector<std::shared_ptr<const engine::Sprite>>> tileSpriteData;
  /// The look of a material without sprites.
  std::shared_ptr<const engine::Sprite> defaultSprite;
  /// Set and read by nothing.
  bool StartTutorial = false;

  // ---- static access through the single instance (null without one)
  static CurrencyTimeBasePickAxe* PickAxe();
  static CurrencyDrill* Drill();
  static CurrencyBomb* Bomb();
  static MinePlayerFloor* PlayerFloor();
  static const MineItemShopData* MineItemsShopDataSO();
  static const game::MineAreaDefaultDataSO* MineAreaDefaultDataSO();
  /// The record; an empty one is made and kept when none is held. Null without an instance.
  static MinePlayerData* PlayerData();

  /// The saved config of a cell, or null.
  static MineCellConfigPtr GetCellData(int areaId, int cellId);
  /// Stores the config of a cell and saves the record.
  static void SaveCellData(int areaId, int cellId, MineCellConfigPtr data);
  /// Merges `data` into the area's loaded entry and saves the record.
  static void SaveToLoadedAreaData(int areaId, const nlohmann::ordered_json& data);
  /// Drops the area from both maps and saves the record.
  static void RemoveLoadedAreaData(int areaId);
  /// Drops one cell; saves only when `isLastCell`.
  static void RemoveCellData(int areaId, int cellId, bool isLastCell);
  /// Writes the whole record under "MinePlayerData".
  static void SavePlayerData();
  /// The loaded-area map of the record; empty without an instance.
  static const std::map<int, nlohmann::ordered_json>& GetLoadedAreaData();
  /// Replaces the held record with an empty one; does not save.
  static void ClearAllSaveData();
  /// The look of a material with `index` hits left (see the class comment of the cells).
  static std::shared_ptr<const engine::Sprite> GetMineTileSprite(MineCellBlockType type, int index);

  std::vector<int> GetLoadedAreas() const;
  std::optional<std::vector<int>> GetSavedAreasIds() const;
  void SetPlayerDataNull() { ClearAllSaveData(); }
  MineCurrencyDataConfig GetMineCurrencyData() const;
  /// Developer tool: stores a null record and deletes the four counters' keys.
  void Editor_ClearData();

  /// The instance's own tile lookup (the static one forwards here).
  std::shared_ptr<const engine::Sprite> TileSprite(MineCellBlockType type, int index) const;

 protected:
  void OnManagerAwake() override;
  void OnManagerDestroy() override;

 private:
  MinePlayerData& Record();
  /// Puts the counters into the mine-item currency map when the default data has not mapped
  /// their ids, so rewards and the shop reach the same assets.
  void EnsureMineItemCurrencies() const;

  std::optional<MinePlayerData> playerData_;
};

}  // namespace game
