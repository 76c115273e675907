// The material of a cell: dirt, stone or rock, and how many tool hits it still takes.
// Holds: BaseMineCellBlocker, Dirt, Stone, Rock.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineBaseCell;

/// The plain material (for NONE or any unknown type): no hits, any tool. Owned by its cell.
class BaseMineCellBlocker {
 public:
  static constexpr const char* BLOCK_TYPE = "BlockType";
  static constexpr const char* CURReNT_BLOCK_COUNT = "CurrentBlockCount";

  virtual ~BaseMineCellBlocker() = default;

  /// A new material of `type` with its start hits.
  void Init(MineBaseCell& cell, MineCellBlockType type);
  /// A material restored from a cell's saved keys ("BlockType", "CurrentBlockCount"; 0 when missing).
  void Init(MineBaseCell& cell, const nlohmann::ordered_json& data);

  /// Hits a new material of this kind takes.
  virtual int GetBlockCount() const { return 0; }
  /// One hit of `tool`.
  virtual void UseMineItem(MineToolType /*tool*/) { SetCurrentBlockCount(0); }
  /// A blast.
  virtual void UseExplosive() { SetCurrentBlockCount(0); }
  /// Whether `tool` can work on it.
  virtual bool CanUseMineTool(MineToolType /*tool*/) const { return true; }

  int CurrentBlockCount() const { return currentBlockCount; }
  /// Stores max(v, 0), saves the cell and tells it (at 0 the cell opens).
  void SetCurrentBlockCount(int v);
  /// {"BlockType", "CurrentBlockCount"}.
  nlohmann::ordered_json GetSaveData() const;
  /// The look for the remaining hits.
  std::shared_ptr<const engine::Sprite> GetBlockSprite() const;

  /// The blocker class for a type: 1 Dirt, 2 Stone, 3 Rock, anything else the plain one.
  static std::unique_ptr<BaseMineCellBlocker> Create(MineCellBlockType type);

  MineCellBlockType blockType = MineCellBlockType::NONE;
  int currentBlockCount = 0;
  engine::Handle<MineBaseCell> myCell;
};

/// Breaks with one hit of any tool.
class Dirt : public BaseMineCellBlocker {
 public:
  int GetBlockCount() const override { return 1; }
};

/// Two pick-axe hits, or one drill or bomb hit.
class Stone : public BaseMineCellBlocker {
 public:
  int GetBlockCount() const override { return 2; }
  void UseMineItem(MineToolType tool) override;
};

/// Cannot be broken; its count of 10 only picks its look.
class Rock : public BaseMineCellBlocker {
 public:
  int GetBlockCount() const override { return 10; }
  void UseMineItem(MineToolType) override {}
  void UseExplosive() override {}
  bool CanUseMineTool(MineToolType) const override { return false; }
};

}  // namespace game
