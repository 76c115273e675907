// Layer name table and mask arithmetic.
#include "engine/physics3d/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

// Translates between layer names and mask bits through one shared table of 32 strings, in which an
// empty string marks an unnamed layer. Both GetMask overloads and SetLayerName find names through
// NameToLayer, a linear scan of that table. A mask built from names reflects the table at the
// moment of the call and does not follow a later rename.
NameTable StartTable() {
  NameTable table;
  table[0] = "Default";
  table[5] = "UI";
  return table;
}

NameTable& Names() {
  static NameTable names = StartTable();
  return names;
}

bool IsValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Built in unsigned so that layer 31 sets the sign bit without a signed overflow.
int Bit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

// ORs one bit in, so a repeated name changes nothing: "Default" then "UI" gives 1 | 32 = 33.
int AddName(int mask, std::string_view name) {
  const int layer = LayerMask::NameToLayer(name);
  if (layer < 0) {
    Log::Warning("LayerMask: no layer is named '" + std::string(name) + "'; it adds nothing to the mask");
    return mask;
  }
  return mask | Bit(layer);
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) mask = AddName(mask, name);
  return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (const std::string& name : names) mask = AddName(mask, name);
  return mask;
}

int LayerMask::MaskOf(int layer) {
  if (!IsValidLayer(layer)) {
    Log::Warning("LayerMask: layer " + std::to_string(layer) + " is outside 0..31; its mask is empty");
    return 0;
  }
  return Bit(layer);
}

bool LayerMask::Includes(int mask, int layer) {
  if (!IsValidLayer(layer)) return false;
  // Shifting as unsigned makes kEverything 32 one bits. With mask 33, layer 5 gives 33 >> 5 = 1, a
  // match; layer 4 gives 2, whose low bit is 0.
  return ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Without this test "" would match the first unnamed slot, and SetLayerName could not unname a
  // second layer.
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// The reference points into the live table, so a later SetLayerName or ResetNames changes the text
// behind it; copy it to keep it.
const std::string& LayerMask::LayerToName(int layer) {
  static const std::string kUnnamed;
  if (!IsValidLayer(layer)) return kUnnamed;
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!IsValidLayer(layer)) {
    Log::Warning("LayerMask: cannot name layer " + std::to_string(layer) + ", it is outside 0..31");
    return;
  }
  const int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer) {
    Log::Warning("LayerMask: layer " + std::to_string(holder) + " is already named '" + name + "'; layer " +
                 std::to_string(layer) + " keeps its name");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = StartTable(); }

}  // namespace engine
