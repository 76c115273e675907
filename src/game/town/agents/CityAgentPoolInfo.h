// One pool of townspeople: the looks it makes them from and every townsperson it has made.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"

#include "game/town/agents/BaseAIAgent.h"

namespace game {

/// A townsperson look: the engine template that builds it and the class chain of the agent on
/// its root (the class itself first, then its bases up to BaseAIAgent), so a pool can tell
/// "of class T or derived from T" without making one.
struct CityAgentTemplate {
  /// Path of the engine template ("Agents/Townsperson_0").
  std::string path;
  std::vector<std::type_index> classChain;

  /// A look whose root carries an agent of class A. A and each of its bases name their direct
  /// base as `AIAgentBase` (BaseAIAgent names itself).
  template <class A>
  static CityAgentTemplate Of(std::string path) {
    static_assert(std::is_base_of_v<BaseAIAgent, A>, "a townsperson look carries a BaseAIAgent");
    CityAgentTemplate t;
    t.path = std::move(path);
    AppendChain<A>(t.classChain);
    return t;
  }
  /// The exact class of the agent it makes; BaseAIAgent when the chain is empty.
  std::type_index AgentClass() const {
    return classChain.empty() ? std::type_index(typeid(BaseAIAgent)) : classChain[0];
  }
  /// Whether it makes a `type` (the class itself or derived from it).
  bool IsA(std::type_index type) const {
    for (const std::type_index& c : classChain)
      if (c == type) return true;
    return false;
  }

 private:
  template <class A>
  static void AppendChain(std::vector<std::type_index>& chain) {
    chain.emplace_back(typeid(A));
    if constexpr (!std::is_same_v<A, BaseAIAgent>) {
      using Parent = typename A::AIAgentBase;
      static_assert(std::is_base_of_v<Parent, A> && !std::is_same_v<Parent, A>,
                    "a townsperson class names its direct base as AIAgentBase");
      AppendChain<Parent>(chain);
    }
  }
};

/// Owned by the agents manager. A townsperson is in use while its object is active and idle
/// while inactive; the pool never destroys one.
struct CityAgentPoolInfo {
  /// Looks to make townspeople from.
  std::vector<CityAgentTemplate> cityAgentPerfabs;
  /// Townspeople made when the manager is created.
  int poolInstances = 0;
  /// Every townsperson this pool made, in making order.
  std::vector<engine::Handle<BaseAIAgent>> generatedCityAgents;

  /// A random look, preferring looks whose class has no townsperson in this pool yet; nullptr
  /// when the pool has no looks.
  const CityAgentTemplate* GetRandomCityAgent() const;
  /// The first made townsperson whose object is not active, or nullptr.
  BaseAIAgent* GetUnUsedCityAgent() const;
  /// Whether some look makes a `type`.
  bool HasTemplateOf(std::type_index type) const;
};

}  // namespace game
