// In-place shuffles and deep copies of lists.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "game/foundation/util/Random.h"

namespace game {

/// List operations shared by the town, its townspeople and the data tables. Draws use the shared Random.
class IListExtensions {
 public:
  /// An object that can give back an independent copy of itself; `Copy` is what the copy is handed out as
  /// (usually a std::shared_ptr of the implementing type).
  template <class Copy>
  class IDeepCopyable {
   public:
    virtual ~IDeepCopyable() = default;
    /// A copy that shares no mutable state with this object.
    virtual Copy DeepCopy() const = 0;
  };

  /// Shuffles in place: for each index i from 0 to count − 2, swaps it with an index drawn from [i, count).
  /// A list of 0 or 1 element is left as it is and draws nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = Random::Range(i, count);
      if (i != j) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }

  /// A new list holding each element's DeepCopy(), in order. Elements are objects with DeepCopy() → T, or
  /// pointers whose pointee's DeepCopy() gives the element type; a null pointer is copied as null.
  template <class T>
  requires requires(const T& t) {
    { t.DeepCopy() } -> std::convertible_to<T>;
  }
  static std::vector<T> DeepCopy(const std::vector<T>& list) {
    std::vector<T> copy;
    copy.reserve(list.size());
    for (const T& item : list) copy.push_back(item.DeepCopy());
    return copy;
  }
  template <class P>
  requires requires(const P& p) {
    { p->DeepCopy() } -> std::convertible_to<P>;
    { p == nullptr } -> std::convertible_to<bool>;
  }
  static std::vector<P> DeepCopy(const std::vector<P>& list) {
    std::vector<P> copy;
    copy.reserve(list.size());
    for (const P& item : list) copy.push_back(item == nullptr ? P{} : P(item->DeepCopy()));
    return copy;
  }
};

}  // namespace game
