// The mine's popups: the tool shortage offer, the tool shop and the premium-chest popup, and the
// shop's offers.
// Holds: MineItemPurchaseData, MineItemShopData, MineToolNotEnoiughView, MineItemShopView,
// SingleItemPurchaseView, MineOpenChestPopUP, MineToolAdSaveDataConfig, MineToolShopConfig,
// MineToolAdData, BaseRewardADConfig, MineToolAdConfig, MineToolShopManager.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Handle.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/Manager.h"
#include "game/interface/views/BaseView.h"
#include "game/interface/views/RewardImageTextView.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/minigames/mine/MineTypes.h"
#include "game/progression/rewards/MineItemReward.h"
#include "game/progression/rewards/ProbabilityReward.h"

namespace game {

/// One offer of the shop: an amount of a tool for a price. Data: "currencyId" (the icon shown),
/// "currencyValue" (the price, always taken in gems), "_rewardsData" ({"mineItemId", "itemValue"}).
struct MineItemPurchaseData {
  int currencyId = 2;
  int currencyValue = 0;
  MineItemReward _rewardsData;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// The shop's offers per tool, in display order. Data: "_pickAxePurchaseSOs", "_drillPurchaseSOs",
/// "_bombPurchaseSOs".
struct MineItemShopData {
  std::vector<MineItemPurchaseData> _pickAxePurchaseSOs;
  std::vector<MineItemPurchaseData> _drillPurchaseSOs;
  std::vector<MineItemPurchaseData> _bombPurchaseSOs;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// The tool's list; null for NONE.
  const std::vector<MineItemPurchaseData>* GetMineItemPurchaseData(MineToolType type) const;
};

/// Opened when a tool with no units left is used; leads to the shop.
class MineToolNotEnoiughView : public BaseView {
 public:
  MineToolType _type = MineToolType::NONE;
  engine::Handle<engine::ui::Text> messageText;

  /// Stores the tool, closes the tap gate, then the base show.
  void Show(MineToolType type, Action action, bool isForceShow);
  /// Opens the gate 0.1 s later, then the base hide.
  void Hide() override;
  void OnHideComplete() override { BaseView::OnHideComplete(); }
  /// The base hide at once (the gate stays closed) and the shop for the same tool.
  void OnShopButton();

 private:
  engine::Routine HideLater();
};

class SingleItemPurchaseView;

/// The tool shop: one row per offer for the missing tool.
class MineItemShopView : public BaseView {
 public:
  engine::Handle<engine::ui::Text> _titleText;
  std::vector<engine::Handle<SingleItemPurchaseView>> _singleItemPurchaseViews;
  MineToolType _type = MineToolType::NONE;

  void Show(MineToolType type, Action action, bool isForceShow);
  /// "NOT ENOUGH " + the tool's name; one offer per row.
  void InitView();
  void Hide() override { BaseView::Hide(); }
  /// The base step, then the tap gate opens 0.1 s later.
  void OnHideComplete() override;
  /// Closes the shop (its close button).
  void OnCloseButton() { Hide(); }
};

/// One shop row.
class SingleItemPurchaseView : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _itemIcon;
  engine::Handle<engine::ui::Text> _itemCountText;
  engine::Handle<UIImageTextView> _currencyTextView;
  MineItemPurchaseData _mineItemPurchaseData;

  void SetView(const MineItemPurchaseData& data);
  /// Enough gems: the tool, the price taken, the fly-to effect; else "Not enough gems". Then the
  /// shop closes.
  void OnPurchaseButtonClick();
  void GiveReward() const { _mineItemPurchaseData._rewardsData.GiveReward(); }
};

/// Shows what a premium chest can hold and opens it for 30 gems (or free in the guided chest).
class MineOpenChestPopUP : public BaseView {
 public:
  static constexpr int kGemPrice = 30;

  engine::Handle<engine::ui::Button> gemButton;
  engine::Handle<engine::ui::Button> adButton;
  engine::Handle<engine::ui::Button> coinButton;
  engine::Handle<engine::ui::Button> freeButton;
  engine::Handle<engine::ui::Button> cancleButton;
  engine::Handle<UIImageTextView> costView;
  std::vector<engine::Handle<RewardImageTextView>> rewardViews;
  Action gemAction;
  Action adAction;
  Action coinAction;
  Action cancleAction;
  std::shared_ptr<const ProbabilityReward> probabilityReward;

  void Show(Action gemAction, Action adAction, Action coinAction, Action onCancle,
            std::shared_ptr<const ProbabilityReward> probabilityReward);
  void OnGemButton();
  void OnFreeButton();
  void OnCancleButtonClick();
  void SetFreeChest();
  void OnAdButtonClick() {}
  void OnCoinButtonClick() {}
  /// Forgets the four actions, then the base hide.
  void Hide() override;
  void OnHideComplete() override;

 protected:
  void OnViewShowDone() override { BaseView::OnViewShowDone(); }
};

/// A saved tool-shop limit record (dormant: nothing starts the shop limits).
struct MineToolAdSaveDataConfig {
  engine::DateTime endTime;
  std::map<MineToolType, int> watchAdsCount;
};
void to_json(nlohmann::json& j, const MineToolAdSaveDataConfig& d);
/// The record reader of "Mine_Tool_Ads_Data" (RecordReader.h): an end time that is not a date, or
/// a count that is not a whole int, refuses the record.
void Read(const nlohmann::json& j, MineToolAdSaveDataConfig& d, engine::ReadContext& ctx);
void from_json(const nlohmann::json& j, MineToolAdSaveDataConfig& d);

struct MineToolShopConfig {
  int amount = 0;
  int gemValue = 0;
};

struct MineToolAdData {
  int slotNo = 0;
  int totalAd = 0;
};

/// Remote-tunable limits with their keys and defaults.
struct BaseRewardADConfig {
  static constexpr const char* IS_ENABLE = "IE";
  static constexpr const char* TOTAL_AD = "TA";
  static constexpr const char* RESET_TIME_IN_SECONDS = "RT";
  static constexpr const char* MIN_LEVEL = "MIL";
  static constexpr const char* MAX_LEVEL = "MXL";
  static constexpr const char* MIN_DAY_RETAIN = "MIDR";
  static constexpr const char* MAX_DAY_RETAIN = "MXDR";

  virtual ~BaseRewardADConfig() = default;
  bool isEnable = true;
  int totalAd = 3;
  int resetTimeInSeconds = 7200;
  int minLevel = 0;
  int maxLevel = 33;
  int minDayRetain = 0;
  int maxDayRetain = 30000;

  virtual void Import(const nlohmann::json& settings);
  virtual nlohmann::json Export() const;
  virtual bool IsAdAvailable() const { return isEnable; }
  int GetResetTime() const { return resetTimeInSeconds; }
};

struct MineToolAdConfig : BaseRewardADConfig {
  static constexpr const char* MINE_TOOLS_ADCONFIG = "MA";
  std::map<MineToolType, MineToolAdData> mineToolsAdConfig;

  void Import(const nlohmann::json& settings) override;
  nlohmann::json Export() const override;
};

/// The dormant tool-shop limit bookkeeping under "Mine_Tool_Ads_Data".
class MineToolShopManager : public SerializedManager<MineToolShopManager> {
 public:
  static constexpr const char* Mine_Tool_Ads_Data = "Mine_Tool_Ads_Data";
  std::map<MineToolType, std::vector<MineToolShopConfig>> shopConfigs;
  MineToolAdConfig adConfig;
  MineToolAdSaveDataConfig data;

  void Init();
  void WatchedAd(MineToolType toolType);
  bool IsMineToolBuyAdAvalible(MineToolType type, int slotNo) const;
  const std::vector<MineToolShopConfig>* GetMineToolShopConfigs(MineToolType type) const;
  void SaveData() const;

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }

 private:
  void StarTimer(engine::DateTime endTime);
  void ResetLimits();
  engine::RoutineHandle wait_;
};

/// "PICKAXE", "DRILL", "BOMB", or "".
std::string MineToolUpperName(MineToolType type);

}  // namespace game
