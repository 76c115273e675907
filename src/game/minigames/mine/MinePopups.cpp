// The shortage popup, the tool shop, the chest popup and the dormant shop limits.
#include "game/minigames/mine/MinePopups.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PersistantVariable.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/save/RecordReader.h"
#include "game/foundation/time/TimeManager.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MiningMiniGameManager.h"

namespace game {
namespace {

// Runs the mine's popups and keeps count of the ads watched for tools. The popups shut the mine's
// tap gate, CanTapOnCell, when shown and open it again on the way out; the shortage popup hands
// its tool type to the shop, whose rows each sell one offer for gems. The chest popup holds its
// caller's callbacks and runs one when a button is pressed. Apart from these, MineToolShopManager
// loads its record in Init, changes it through ads and a timer, and saves it whole after each
// change.
MiningMiniGameManager* Mine() {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  return base ? base->Convert<MiningMiniGameManager>() : nullptr;
}

void CloseGate() {
  if (MiningMiniGameManager* m = Mine()) m->CanTapOnCell = false;
}

void OpenGateLater() {
  if (MiningMiniGameManager* m = Mine()) m->SetCanTapOnCell(true);
}

// Gives null when there is no UI manager, so callers have to test the result before using it.
template <class V>
V* View() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}

Currency* Gems() {
  DataManager* data = DataManager::Instance();
  // Id 2 is also the one whose sprite the chest popup puts beside its price; the two have to stay
  // the same, or the icon would show another currency than the one charged.
  return data ? data->GetCurrency(2) : nullptr;
}

void ShowButton(const engine::Handle<engine::ui::Button>& button, bool show) {
  if (engine::ui::Button* b = button.Get()) b->gameObject().SetActive(show);
}

bool IsShown(const engine::Handle<engine::ui::Button>& button) {
  engine::ui::Button* b = button.Get();
  return b && b->gameObject().activeSelf();
}

}  // namespace

std::string MineToolUpperName(MineToolType type) {
  switch (type) {
    case MineToolType::PickAxe: return "PICKAXE";
    case MineToolType::Drill: return "DRILL";
    case MineToolType::Bomb: return "BOMB";
    case MineToolType::NONE: break;
  }
  // Reached for NONE and for numbers outside the enum, which casts from saved data can produce.
  return "";
}

// ---------------------------------------------------------------- shop data

void MineItemPurchaseData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "currencyId", currencyId, ctx);
  // An offer without a price is an error, while one without `currencyId` keeps the id the member
  // already had.
  engine::ReadRequired(j, "currencyValue", currencyValue, ctx);
  if (auto it = j.find("_rewardsData"); it != j.end()) {
    auto field = ctx.Field("_rewardsData");
    _rewardsData.Read(*it, ctx);
  } else {
    ctx.MissingField("_rewardsData");
  }
}

void MineItemShopData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "_pickAxePurchaseSOs", _pickAxePurchaseSOs, ctx);
  engine::ReadOptional(j, "_drillPurchaseSOs", _drillPurchaseSOs, ctx);
  engine::ReadOptional(j, "_bombPurchaseSOs", _bombPurchaseSOs, ctx);
}

// The pointer leads into this object's own list, so it is good only as long as the object lives
// and the list is not replaced.
const std::vector<MineItemPurchaseData>* MineItemShopData::GetMineItemPurchaseData(MineToolType type) const {
  switch (type) {
    case MineToolType::PickAxe: return &_pickAxePurchaseSOs;
    case MineToolType::Drill: return &_drillPurchaseSOs;
    case MineToolType::Bomb: return &_bombPurchaseSOs;
    case MineToolType::NONE: break;
  }
  return nullptr;
}

// ---------------------------------------------------------------- shortage popup

void MineToolNotEnoiughView::Show(MineToolType type, Action action, bool isForceShow) {
  // Remembered because OnShopButton opens the shop for this same tool.
  _type = type;
  CloseGate();
  if (engine::ui::Text* t = messageText.Get()) t->SetText("You are out of " + MineToolUpperName(type) + "S");
  BaseView::Show(std::move(action), isForceShow);
}

// An active popup closes through a routine that waits first; an inactive one opens the gate and
// closes at once.
void MineToolNotEnoiughView::Hide() {
  if (gameObject().activeInHierarchy()) {
    StartRoutine(HideLater());
  } else {
    if (MiningMiniGameManager* m = Mine()) m->CanTapOnCell = true;
    BaseView::Hide();
  }
}

engine::Routine MineToolNotEnoiughView::HideLater() {
  co_await engine::Seconds{0.1};
  if (MiningMiniGameManager* m = Mine()) m->CanTapOnCell = true;
  // Names the base version on purpose: calling Hide() here would enter the override again and
  // start another wait for as long as the popup is active.
  BaseView::Hide();
}

void MineToolNotEnoiughView::OnShopButton() {
  // Goes past this class's own Hide, which would open the tap gate 0.1 seconds later, while the
  // shop is on screen. The shop opens the gate itself once it has finished hiding.
  BaseView::Hide();
  if (MineItemShopView* shop = View<MineItemShopView>()) shop->Show(_type, {}, false);
}

// ---------------------------------------------------------------- shop

void MineItemShopView::Show(MineToolType type, Action action, bool isForceShow) {
  _type = type;
  // Needs `_type` to be set already, and runs before the base Show so that the rows hold the new
  // tool's offers when the view appears.
  InitView();
  BaseView::Show(std::move(action), isForceShow);
  CloseGate();
}

void MineItemShopView::InitView() {
  if (engine::ui::Text* t = _titleText.Get()) t->SetText("NOT ENOUGH " + MineToolUpperName(_type));
  const MineItemShopData* data = MineDataManager::MineItemsShopDataSO();
  // With no shop data or no list for the tool this is null, and the loop below hides every row.
  const auto* offers = data ? data->GetMineItemPurchaseData(_type) : nullptr;
  for (std::size_t i = 0; i < _singleItemPurchaseViews.size(); ++i) {
    SingleItemPurchaseView* row = _singleItemPurchaseViews[i].Get();
    if (!row) continue;
    // A list shorter than the rows leaves the extra rows hidden rather than showing stale offers.
    const bool has = offers && i < offers->size();
    row->gameObject().SetActive(has);
    if (has) row->SetView((*offers)[i]);
  }
}

void MineItemShopView::OnHideComplete() {
  BaseView::OnHideComplete();
  // Opens the gate when hiding is complete, not when it begins, so cells stay untappable until the
  // shop is gone.
  OpenGateLater();
}

void SingleItemPurchaseView::SetView(const MineItemPurchaseData& data) {
  // Takes a copy, so the price charged on a click is the one shown here even if the shop's list
  // changes in between.
  _mineItemPurchaseData = data;
  CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  if (engine::ui::Image* icon = _itemIcon.Get(); icon && sprites)
    icon->SetSprite(sprites->GetMineItemSprite(data._rewardsData.mineItemId));
  if (engine::ui::Text* t = _itemCountText.Get()) t->SetText(std::to_string(data._rewardsData.itemValue));
  if (UIImageTextView* price = _currencyTextView.Get())
    price->SetView(sprites ? sprites->GetCurrencySprite(data.currencyId) : nullptr, std::to_string(data.currencyValue));
}

void SingleItemPurchaseView::OnPurchaseButtonClick() {
  Currency* gems = Gems();
  const int price = _mineItemPurchaseData.currencyValue;
  // Missing gem data is treated like too few gems: nothing is given or charged, and the message
  // below is shown.
  if (gems && gems->HasEnoughValue(price)) {
    GiveReward();
    gems->Add(-static_cast<float>(price));
    const int id = _mineItemPurchaseData._rewardsData.mineItemId;
    MineMainView* main = View<MineMainView>();
    VFXView* fx = View<VFXView>();
    CurrencyAnimation* effect = fx ? fx->GetMineToolAnimation(id) : nullptr;
    engine::Transform* target = main ? main->GetMineToolTransform(id) : nullptr;
    UIImageTextView* priceView = _currencyTextView.Get();
    engine::ui::Image* priceIcon = priceView ? priceView->viewImage.Get() : nullptr;
    // The flying icon is decoration: the reward and the payment are settled above, so a missing
    // view or an inactive effect just skips it. Without a price icon it starts from the row
    // itself.
    if (effect && target && effect->gameObject().activeInHierarchy()) {
      const glm::vec3 from = priceIcon ? priceIcon->transform().position() : transform().position();
      effect->StartAnimation(from, _mineItemPurchaseData._rewardsData.itemValue, *target, false);
    }
  } else if (ToastMessageView* toast = ToastMessageView::Instance()) {
    toast->ShowMessage("Not enough gems");
  }
  // Outside the branches, so the shop closes after a refusal as well as after a purchase.
  if (MineItemShopView* shop = View<MineItemShopView>()) shop->Hide();
}

// ---------------------------------------------------------------- chest popup

void MineOpenChestPopUP::Show(Action gem, Action ad, Action coin, Action onCancle,
                              std::shared_ptr<const ProbabilityReward> table) {
  BaseView::Show({}, false);
  // Clears what the last showing left, such as a free button turned on by SetFreeChest. For that
  // reason SetFreeChest has to be called after Show, not before.
  for (auto* b : {&gemButton, &adButton, &coinButton, &cancleButton, &freeButton}) ShowButton(*b, false);
  probabilityReward = std::move(table);
  if (MineAreaManager* m = MineAreaManager::Instance()) m->ResetHighLightedCells();
  gemAction = std::move(gem);
  adAction = std::move(ad);
  coinAction = std::move(coin);
  cancleAction = std::move(onCancle);
  // An empty gem callback leaves the button hidden, which in turn makes SetFreeChest do nothing.
  ShowButton(gemButton, static_cast<bool>(gemAction));
  ShowButton(cancleButton, true);
  // All rows must be hidden first, because the fill below takes an inactive row to mean a free
  // one.
  for (const auto& h : rewardViews)
    if (RewardImageTextView* row = h.Get()) row->gameObject().SetActive(false);
  if (probabilityReward) {
    for (const auto& info : probabilityReward->probabilityRewardInfos) {
      for (const auto& reward : info.rewardsToGive) {
        if (!reward) continue;
        RewardImageTextView* free = nullptr;
        for (const auto& h : rewardViews)
          if (RewardImageTextView* row = h.Get(); row && !row->gameObject().activeSelf()) {
            free = row;
            break;
          }
        // Leaves the loop over this info's rewards. Later infos find no free row either, so with
        // four rows and six rewards the first four are shown.
        if (!free) break;
        // The fill counts on SetUI making the row active; a row left inactive would be picked
        // again for the next reward.
        free->SetUI(*reward);
      }
    }
  }
  CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  if (UIImageTextView* cost = costView.Get())
    cost->SetView(sprites ? sprites->GetCurrencySprite(2) : nullptr, std::to_string(kGemPrice));
  CloseGate();
}

void MineOpenChestPopUP::OnGemButton() {
  Currency* gems = Gems();
  if (gems && gems->HasEnoughValue(kGemPrice)) {
    gems->Add(-static_cast<float>(kGemPrice));
    // Runs a copy because Hide empties `gemAction`; if the callback hides this popup, the function
    // being run must not be destroyed under it. The other two handlers do the same.
    Action open = gemAction;
    if (open) open();
    Hide();
  } else if (ToastMessageView* toast = ToastMessageView::Instance()) {
    toast->ShowMessage("Not enough gems");
  }
}

// Runs the same callback as the gem button, with no balance check and no charge.
void MineOpenChestPopUP::OnFreeButton() {
  Action open = gemAction;
  if (open) open();
  Hide();
}

void MineOpenChestPopUP::OnCancleButtonClick() {
  Action cancel = cancleAction;
  if (cancel) cancel();
  Hide();
}

// Swaps the buttons only where the gem button is showing, so a popup opened without a gem callback
// never offers a free chest.
void MineOpenChestPopUP::SetFreeChest() {
  if (!IsShown(gemButton)) return;
  ShowButton(gemButton, false);
  ShowButton(freeButton, true);
}

void MineOpenChestPopUP::Hide() {
  // Dropping the callbacks also releases whatever they captured. The reward table is kept until
  // the next Show replaces it.
  gemAction = {};
  adAction = {};
  coinAction = {};
  cancleAction = {};
  BaseView::Hide();
}

void MineOpenChestPopUP::OnHideComplete() {
  BaseView::OnHideComplete();
  OpenGateLater();
}

// ---------------------------------------------------------------- dormant shop limits

void to_json(nlohmann::json& j, const MineToolAdSaveDataConfig& d) {
  nlohmann::json counts = nlohmann::json::object();
  // Tools are saved by enum number, so renumbering MineToolType would hand saved counts to other
  // tools.
  for (const auto& [tool, n] : d.watchAdsCount) counts[std::to_string(static_cast<int>(tool))] = n;
  j = nlohmann::json{{"endTime", d.endTime.ToString("o")}, {"watchAdsCount", counts}};
}

void Read(const nlohmann::json& j, MineToolAdSaveDataConfig& d, engine::ReadContext& ctx) {
  d = MineToolAdSaveDataConfig();
  std::string endTime;
  if (engine::ReadOptional(j, "endTime", endTime, ctx) && !engine::DateTime::TryParse(endTime, d.endTime)) {
    auto field = ctx.Field("endTime");
    ctx.FieldError("'" + endTime + "' is not a date and time");
  }
  std::map<int, int> counts;
  engine::ReadOptional(j, "watchAdsCount", counts, ctx);
  // The numbers are not checked against the enum; a count for an unknown tool is kept and written
  // back on the next save.
  for (const auto& [tool, n] : counts) d.watchAdsCount[static_cast<MineToolType>(tool)] = n;
}

void from_json(const nlohmann::json& j, MineToolAdSaveDataConfig& d) {
  ReadRecordOrThrow(j, d, MineToolShopManager::Mine_Tool_Ads_Data);
}

void BaseRewardADConfig::Import(const nlohmann::json& s) {
  // Remote settings: an absent key takes its default; a bad value leaves every limit at its
  // default rather than mixing tuned and untuned values.
  const BaseRewardADConfig defaults;
  BaseRewardADConfig read;
  engine::ReadContext ctx("Mine tool ad settings");
  engine::ReadOptional(s, IS_ENABLE, read.isEnable, ctx);
  engine::ReadOptional(s, TOTAL_AD, read.totalAd, ctx);
  engine::ReadOptional(s, RESET_TIME_IN_SECONDS, read.resetTimeInSeconds, ctx);
  engine::ReadOptional(s, MIN_LEVEL, read.minLevel, ctx);
  engine::ReadOptional(s, MAX_LEVEL, read.maxLevel, ctx);
  engine::ReadOptional(s, MIN_DAY_RETAIN, read.minDayRetain, ctx);
  engine::ReadOptional(s, MAX_DAY_RETAIN, read.maxDayRetain, ctx);
  const BaseRewardADConfig& use = ctx.Ok() ? read : defaults;
  // Copied member by member: a new limit has to be added here as well as to the reads above and to
  // Export, or its setting would be read and then dropped.
  isEnable = use.isEnable;
  totalAd = use.totalAd;
  resetTimeInSeconds = use.resetTimeInSeconds;
  minLevel = use.minLevel;
  maxLevel = use.maxLevel;
  minDayRetain = use.minDayRetain;
  maxDayRetain = use.maxDayRetain;
}

nlohmann::json BaseRewardADConfig::Export() const {
  return nlohmann::json{
      {IS_ENABLE, isEnable},         {TOTAL_AD, totalAd},   {RESET_TIME_IN_SECONDS, resetTimeInSeconds},
      {MIN_LEVEL, minLevel},         {MAX_LEVEL, maxLevel}, {MIN_DAY_RETAIN, minDayRetain},
      {MAX_DAY_RETAIN, maxDayRetain}};
}

void MineToolAdConfig::Import(const nlohmann::json& s) {
  BaseRewardADConfig::Import(s);
  auto it = s.find(MINE_TOOLS_ADCONFIG);
  // Absent tool settings leave the present ones alone, unlike the limits above, which fall back to
  // their defaults.
  if (it == s.end() || !it->is_object()) return;
  // The same rules as the limits above: a bad value keeps the tools' limits as they were.
  std::map<MineToolType, MineToolAdData> read;
  engine::ReadContext ctx("Mine tool ad settings");
  for (auto e = it->begin(); e != it->end(); ++e) {
    MineToolAdData d;
    // An entry that is not an object is no error; its tool gets a default MineToolAdData.
    if (e.value().is_object()) {
      const auto tools = ctx.Field(MINE_TOOLS_ADCONFIG);
      const auto entry = ctx.Key(e.key());
      engine::ReadOptional(e.value(), "slotNo", d.slotNo, ctx);
      engine::ReadOptional(e.value(), "totalAd", d.totalAd, ctx);
    }
    read[static_cast<MineToolType>(std::atoi(e.key().c_str()))] = d;
  }
  // Replaces the whole map, so a tool the new settings leave out loses its entry and
  // IsMineToolBuyAdAvalible then answers false for it. One bad entry keeps the entire old map.
  if (ctx.Ok()) mineToolsAdConfig = std::move(read);
}

nlohmann::json MineToolAdConfig::Export() const {
  nlohmann::json j = BaseRewardADConfig::Export();
  nlohmann::json tools = nlohmann::json::object();
  for (const auto& [tool, d] : mineToolsAdConfig)
    tools[std::to_string(static_cast<int>(tool))] = {{"slotNo", d.slotNo}, {"totalAd", d.totalAd}};
  j[MINE_TOOLS_ADCONFIG] = tools;
  return j;
}

void MineToolShopManager::Init() {
  const std::string text = PlayerPrefbsHelper::GetString(Mine_Tool_Ads_Data, "");
  data = MineToolAdSaveDataConfig();
  if (!text.empty()) {
    // The same rules as every saved record: a refused record starts afresh, its text kept aside.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    engine::ReadContext ctx = RecordContext(Mine_Tool_Ads_Data);
    std::optional<MineToolAdSaveDataConfig> record;
    // The parse above does not throw; bad text comes back as a discarded value. `record` then
    // stays empty, so broken JSON and refused values both end in the quarantine branch.
    if (!j.is_discarded()) record = ReadRecord<MineToolAdSaveDataConfig>(j, ctx);
    if (record) {
      data = std::move(*record);
    } else {
      persistant_detail::QuarantineRecord(Mine_Tool_Ads_Data, text,
                                          j.is_discarded() ? "it is not JSON" : persistant_detail::FirstProblem(ctx));
    }
  }
  // MinValue means that no reset period has begun, so there is nothing to time; the first
  // WatchedAd starts one.
  if (data.endTime != engine::DateTime::MinValue()) {
    // Must come before the timer is set, as it moves `endTime` forward. With a reset time of 600
    // seconds, an end of 11:50 loaded at 12:00 becomes 12:10, and the timer waits for that.
    if (data.endTime <= TimeManager::Now()) ResetLimits();
    StarTimer(data.endTime);
  }
  SaveData();
}

void MineToolShopManager::WatchedAd(MineToolType toolType) {
  // A tool not seen before starts at 0, so its first ad makes the count 1.
  data.watchAdsCount[toolType] += 1;
  // A period still running is not extended: with the end at 12:10, an ad at 12:05 leaves it there.
  if (data.endTime <= TimeManager::Now()) {
    data.endTime = TimeManager::Now().AddSeconds(adConfig.resetTimeInSeconds);
    StarTimer(data.endTime);
  }
  SaveData();
}

bool MineToolShopManager::IsMineToolBuyAdAvalible(MineToolType type, int slotNo) const {
  auto cfg = adConfig.mineToolsAdConfig.find(type);
  if (cfg == adConfig.mineToolsAdConfig.end() || cfg->second.slotNo != slotNo || cfg->second.totalAd <= 0) return false;
  auto count = data.watchAdsCount.find(type);
  if (count == data.watchAdsCount.end()) return true;
  // With `totalAd` at 3, counts of 0 to 2 allow another ad and 3 does not.
  return count->second < cfg->second.totalAd;
}

const std::vector<MineToolShopConfig>* MineToolShopManager::GetMineToolShopConfigs(MineToolType type) const {
  auto it = shopConfigs.find(type);
  return it == shopConfigs.end() ? nullptr : &it->second;
}

void MineToolShopManager::SaveData() const {
  nlohmann::json j;
  to_json(j, data);
  PlayerPrefbsHelper::SetString(Mine_Tool_Ads_Data, j.dump());
}

// Changes memory only; its callers save afterwards. The new period uses the reset time configured
// at this moment, so importing other settings later does not move an end already set.
void MineToolShopManager::ResetLimits() {
  data.endTime = TimeManager::Now().AddSeconds(adConfig.resetTimeInSeconds);
  data.watchAdsCount.clear();
}

void MineToolShopManager::StarTimer(engine::DateTime endTime) {
  // Stops the earlier wait, so that one started for an old end time cannot clear counts belonging
  // to the new period.
  if (wait_.IsRunning()) wait_.Stop();
  // The wait can outlast this object, so the callback holds a handle and tests it instead of
  // capturing `this`.
  engine::Handle<MineToolShopManager> self(this);
  wait_ = CoroutineRunner::Instance().WaitAndInvoke(
      endTime,
      [self] {
        if (MineToolShopManager* m = self.Get()) {
          m->ResetLimits();
          m->SaveData();
        }
      },
      engine::OwnerRef::Of(this));
}

}  // namespace game
