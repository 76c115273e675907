// Developer coin adder: whole non-negative amounts credit the coins, anything else prompts.
#include "game/foundation/services/CoinsAdd.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/ui/InputField.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/LoadingSceneUi.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Types text into a real input field, calls the developer button's handler and checks the coin
// balance, the prompt and the log. SetUp creates the data manager first, because the tests read
// the balance through DataManager::Instance(), and then puts the field and the adder on one object
// under the canvas. The set-up makes no global UI, so a test must call BuildPrompt before it uses
// Prompt or ClosePrompt. Balances are compared as RawValue text, which keeps the checks exact.
class ServicesCoinsAdd : public testing::ViewTest {
 protected:
  // An in-memory database starts empty and leaves nothing on disk, so no saved balance from
  // another run can shift the results.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    ViewTest::SetUp();
    // Both resets run before the data manager exists, so it starts from fresh static state and not
    // from what an earlier test in the process left.
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    // The data manager from the shipped defaults, as the loading scene makes it.
    engine::GameObject& data = engine::GameObject::CreateInactive("DataManager");
    auto& defaults = data.AddComponent<PlayerPersistantDefaultDataHandler>();
    ASSERT_TRUE(defaults.LoadDefaults());
    auto& manager = data.AddComponent<DataManager>();
    // The object is still inactive here, so the manager has its defaults handler before activation
    // wakes it.
    manager._playerPersistantDefaultDataHandler = &defaults;
    data.SetActive(true);
    ASSERT_NE(DataManager::Instance()->GetCoinCurrency(), nullptr);

    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("DevCoins", &Canvas());
    field_ = &go.AddComponent<engine::ui::InputField>();
    adder_ = &go.AddComponent<CoinsAdd>();
    adder_->coinsInputField = field_.Get();
  }
  void TearDown() override {
    ViewTest::TearDown();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
  }

  void BuildPrompt() {
    {
      // The inner block destroys the batch before the frame below, so that frame runs after the
      // whole UI build has ended.
      engine::Engine::ActivationBatch batch;
      BuildGlobalUi(engine::SceneManager::Instance().GetActiveScene());
    }
    Frames(1);
  }
  static UserPromptView& Prompt() { return *GlobalUIManager::Instance()->GetView<UserPromptView>(); }
  static CoinCurrency& Coins() { return *DataManager::Instance()->GetCoinCurrency(); }
  /// Types `text` and presses the developer button.
  void Submit(const std::string& text) {
    field_->SetText(text);
    adder_->OnButtonClick_SetCoins();
  }
  /// Closes a shown prompt and waits until it is gone, so the next case starts from a hidden one.
  void ClosePrompt() {
    FramesUntil([] { return Prompt().CanHide() && !Prompt().IsAnimationInProgress(); }, 120);
    Prompt().OnButtonClick_OK();
    FramesUntil([] { return !Prompt().IsActive(); }, 120);
    // A failed ASSERT returns from this helper only; the loop that called it carries on with the
    // failure recorded.
    ASSERT_FALSE(Prompt().IsActive());
  }

  engine::Handle<engine::ui::InputField> field_;
  engine::Handle<CoinsAdd> adder_;
};

TEST_F(ServicesCoinsAdd, WholeAmountsOfZeroOrMoreCreditTheCoinsWithoutAPrompt) {
  BuildPrompt();
  struct Case {
    const char* text;
    double added;
  };
  // Surrounding white space and a leading sign read as .NET's Int32.TryParse reads them.
  const std::vector<Case> cases = {{"250", 250}, {" 42\t", 42}, {"+7", 7}, {"0", 0}, {"-0", 0}, {"007", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.text + "\"");
    const BigNumber before = Coins().BigValue();
    Submit(c.text);
    // The balance grows from case to case, so the expectation starts from the balance read just
    // before the click: after 250, typing 42 must give that balance plus 42.
    EXPECT_EQ(Coins().BigValue().RawValue(), (before + BigNumber(c.added, 0)).RawValue());
    Frames(1);
    EXPECT_FALSE(Prompt().IsActive()) << "a valid amount must not show the prompt";
  }
}

TEST_F(ServicesCoinsAdd, ZeroAddsNothingAndRaisesNoCoinNotice) {
  BuildPrompt();
  int notices = 0;
  // One counter takes both the spend and the earn event, so a notice of either kind fails the
  // check.
  Coins().RegisterOnBigCurrencySpendEvent(&Coins(), 1, [&notices](BigNumber, glm::vec3) { ++notices; });
  Coins().RegisterOnBigCurrencyEarnedEvent(&Coins(), 2, [&notices](BigNumber, glm::vec3) { ++notices; });
  const std::string before = engine::Prefs::GetString(Coins().BigKey());
  Submit("0");
  EXPECT_EQ(notices, 0) << "adding zero would tell the coin listeners of a spend of nothing";
  EXPECT_EQ(engine::Prefs::GetString(Coins().BigKey()), before);
}

TEST_F(ServicesCoinsAdd, TheLargestInt32IsCreditedExactlyNotRoundedThroughAFloat) {
  // Starting from zero makes the result the typed amount alone. A float has 24 significant bits
  // and would round 2147483647 up to 2147483648.
  Coins().SetBigValue(BigNumber::Zero);
  Submit("2147483647");
  EXPECT_EQ(Coins().BigValue().RawValue(), "2.147483647e9") << "a float would have made it 2147483648";
}

TEST_F(ServicesCoinsAdd, AnythingElseShowsTheValidValuePromptAndLeavesTheCoins) {
  BuildPrompt();
  // The last three sit outside Int32: 2147483648 is one above its maximum, -2147483649 one below
  // its minimum. The others fail on sign, format or missing digits.
  const std::vector<std::string> cases = {"-5",   "abc", "",    "   ",        "12.5",        "1e3",        "1,000",
                                          "5abc", "+-5", "- 5", "2147483648", "-2147483649", "99999999999"};
  for (const std::string& text : cases) {
    SCOPED_TRACE("typed \"" + text + "\"");
    const std::string before = Coins().BigValue().RawValue();
    Submit(text);
    EXPECT_EQ(Coins().BigValue().RawValue(), before) << "the balance must not change";
    ASSERT_TRUE(Prompt().IsActive()) << "the prompt should be shown";
    EXPECT_EQ(Prompt().userMsgText->text(), "Enter Valid Value !");
    ClosePrompt();
  }
}

TEST_F(ServicesCoinsAdd, WithoutAFieldOrAPromptItOnlyLogs) {
  const std::string before = Coins().BigValue().RawValue();
  engine::LogCapture capture;
  // With the field gone and BuildPrompt not called, one click covers both gaps: the missing field
  // leads to the prompt path, and the missing prompt leads to the log line.
  adder_->coinsInputField = nullptr;
  adder_->OnButtonClick_SetCoins();
  EXPECT_TRUE(capture.Contains("CoinsAdd: no prompt to show \"Enter Valid Value !\""));
  EXPECT_EQ(Coins().BigValue().RawValue(), before);
}

}  // namespace
}  // namespace game
