// Townspeople walking, arriving, turning, placing and making a trip.
#include "game/town/agents/HumanAIAgent.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"

#include "game/town/agents/BaseCityAgentBehaviour.h"

#include "tests/game/town/agents/TownLifeAgentFixture.h"

namespace game::testing {
namespace {

using HumanAIAgentTest = TownLifeAgentTest;

/// A visit that walks to one point and records who made it.
class WalkToPointBehaviour : public BaseCityAgentBehaviour {
 public:
  explicit WalkToPointBehaviour(glm::vec3 point) : point_(point) {}
  bool CanActivateThisAgentBehaviour() const override { return true; }
  engine::Routine CityAgentBehaviour(HumanAIAgent& agent) override {
    // Recorded before the first wait, so a test can read it right after starting the trip, without
    // running a frame.
    visitors.push_back(agent.CurrentActiveHumanAgentBehaviour());
    // The routine is suspended here until the walk is over, so `reached` stays false for a trip
    // that is stopped on the way.
    co_await WalkTo(agent, point_, {1, 0, 0});
    reached = true;
  }
  engine::Routine Snap_CityAgentBehaviour(HumanAIAgent& agent) override {
    agent.Snap(point_, {1, 0, 0});
    snapped = true;
    // Nothing is awaited here; the co_return is what makes this function a coroutine.
    co_return;
  }
  std::vector<int> visitors;
  bool reached = false;
  bool snapped = false;

 private:
  glm::vec3 point_;
};

TEST_F(HumanAIAgentTest, WalkSetsWalkThenIdleBeforeTellingArrivalOnceThenTurns) {
  BuildGround();
  HumanAIAgent& agent = Townsperson(House({0, 0, 0}));
  // Drops what was recorded during the setup, so the triggers read below belong to this walk
  // alone.
  agent.animator->ClearRecentCalls();
  int arrivals = 0;
  std::vector<std::string> triggersAtArrival;
  // The callback copies the triggers at the moment of arrival. Reading them after the run could
  // not show that Idle came before the callback.
  agent.GoTo({6, 0, 0}, {0, 0, -1}, [&] {
    ++arrivals;
    triggersAtArrival = TriggersSet(agent);
  });
  EXPECT_EQ(TriggersSet(agent), std::vector<std::string>{"Walk"}) << "the walk animation starts with the walk";
  ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 10)) << "the townsperson never arrived";
  EXPECT_EQ(triggersAtArrival, (std::vector<std::string>{"Walk", "Idle"})) << "idle is set before the arrival callback";
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(6, 0, 0)), 0, 0.2f);
  // The extra frames leave time for the turn to finish and for a mistaken second arrival call to
  // show up.
  Frames(30);
  EXPECT_EQ(arrivals, 1) << "arrival is told once";
  // The dot product of two unit vectors is 1 when they point the same way; the tolerance of 0.001
  // allows about 2.6 degrees.
  EXPECT_NEAR(glm::dot(agent.transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f)
      << "after the 0.25 s turn the townsperson faces the look direction";
}

TEST_F(HumanAIAgentTest, ANewWalkCancelsTheArrivalOfTheOneBefore) {
  BuildGround();
  HumanAIAgent& agent = Townsperson(House({0, 0, 0}));
  int first = 0;
  int second = 0;
  agent.GoTo({6, 0, 0}, {1, 0, 0}, [&] { ++first; });
  // Long enough for the first walk to be under way, too short for it to arrive.
  Frames(5);
  // The two goals lie about 10 units apart, so the final position tells clearly which walk was
  // followed.
  agent.GoTo({-4, 0, 2}, {1, 0, 0}, [&] { ++second; });
  ASSERT_TRUE(RunUntil([&] { return second > 0; }, 10));
  // Gives a late callback of the replaced walk the chance to appear before the count is checked.
  Frames(10);
  EXPECT_EQ(first, 0) << "the replaced walk's callback is never told";
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(-4, 0, 2)), 0, 0.2f);
}

TEST_F(HumanAIAgentTest, SnapPlacesAtOnceWithoutWalkOrAnimation) {
  BuildGround();
  HumanAIAgent& agent = Townsperson(House({0, 0, 0}));
  agent.animator->ClearRecentCalls();
  agent.Snap({5, 0, -3}, {-1, 0, 0});
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(5, 0, -3)), 0, 0.05f);
  EXPECT_NEAR(glm::dot(agent.transform().forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-3f);
  EXPECT_TRUE(agent.animator->RecentCalls().empty()) << "a placement plays no animation";
  // A goal left over from before the placement would pull the townsperson away during these
  // frames.
  Frames(30);
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(5, 0, -3)), 0, 0.05f) << "nor walks anywhere";
}

TEST_F(HumanAIAgentTest, TripRunsItsVisitThenWalksHomeAndSwitchesOff) {
  BuildGround();
  // The house stands off the origin, so a townsperson that was never placed at its reach point
  // would fail the first check.
  AgentTestHouse& home = House({-5, 0, -5});
  HumanAIAgent& agent = Townsperson(home);
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(-5, 0, -5)), 0, 0.05f)
      << "a townsperson starts at its house's reach point";
  auto visit = std::make_shared<WalkToPointBehaviour>(glm::vec3(5, 0, 5));
  agent.AddAgentBehaviour(visit);
  // Serves as both the end flag and the record of who was handed back.
  HumanAIAgent* over = nullptr;
  agent.StartHumanAIAgentBehaviour([&](HumanAIAgent& back) {
    over = &back;
    EXPECT_FALSE(back.gameObject().activeSelf()) << "switched off before the trip-over callback";
  });
  EXPECT_EQ(visit->visitors, std::vector<int>{0}) << "the visit starts at once, as behaviour 0";
  // The limit covers two walks of about 14 units each, out and home.
  ASSERT_TRUE(RunUntil([&] { return over != nullptr; }, 30)) << "the trip never ended";
  EXPECT_TRUE(visit->reached);
  EXPECT_EQ(over, &agent);
  // The one visit had index 0, so 1 is the position past the end of the list: no visit is left.
  EXPECT_EQ(agent.CurrentActiveHumanAgentBehaviour(), 1);
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(-5, 0, -5)), 0, 0.2f) << "it walked home";
  EXPECT_FALSE(agent.NavigationAgent()->enabled()) << "an idle townsperson's walking agent is off";

  // Sent again by another house, it forgets the last trip.
  AgentTestHouse& other = House({3, 0, -6});
  agent.gameObject().SetActive(true);
  agent.InitializeHumanAIAgent(other);
  // The list is emptied and the index goes from 1 back to -1, its value before a visit has
  // started. A visit left in the list would be made again on the next trip.
  EXPECT_TRUE(agent.AgentBehaviours().empty());
  EXPECT_EQ(agent.CurrentActiveHumanAgentBehaviour(), -1);
  EXPECT_EQ(agent.InitialCityBuilding(), &other);
  EXPECT_TRUE(agent.NavigationAgent()->enabled());
}

TEST_F(HumanAIAgentTest, SnapTripEntersTheVisitMidWay) {
  BuildGround();
  HumanAIAgent& agent = Townsperson(House({-5, 0, 0}));
  auto visit = std::make_shared<WalkToPointBehaviour>(glm::vec3(5, 0, 0));
  agent.AddAgentBehaviour(visit);
  bool over = false;
  agent.SnapHumanAIAgentBehaviour([&](HumanAIAgent&) { over = true; });
  // Checked before a frame has run, so the placement happens within the call itself.
  EXPECT_TRUE(visit->snapped);
  EXPECT_TRUE(visit->visitors.empty()) << "the snap entry replaces the whole visit";
  // Entering half way changes the start alone: the trip must still end with the callback.
  ASSERT_TRUE(RunUntil([&] { return over; }, 30));
}

TEST_F(HumanAIAgentTest, WithoutAnimatorTriggersDoNothing) {
  BuildGround();
  HumanAIAgent& agent = Townsperson(House({0, 0, 0}));
  // An empty handle stands for a townsperson that has no animator.
  agent.animator = {};
  bool arrived = false;
  agent.GoTo({3, 0, 0}, {1, 0, 0}, [&] { arrived = true; });
  // Called while the walk is under way, so both the walk's own triggers and a direct one meet the
  // empty handle.
  agent.SetSitAnimation();
  EXPECT_TRUE(RunUntil([&] { return arrived; }, 10)) << "a townsperson without an animator still walks";
}

}  // namespace
}  // namespace game::testing
