// The load and store steps the two upgrade managers share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game::upgrade_detail {

/// The first entry named like `config`, or nullptr.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, const std::string& name) {
  for (Entry& e : entries)
    if (e.componentName == name) return &e;
  return nullptr;
}

/// A saved level the table cannot price: below 1 resets the component to its defaults; an
/// infinite component above its last row is held there. (A finite component above N simply reads
/// as maxed.) Returns whether the entry was changed.
template <class Entry>
bool RepairEntry(Entry& entry, BaseComponentConfig_SO& config, const char* key) {
  const int top = config.GetMaxLevel();
  if (entry.level < 1 || entry.displayLevel < 1) {
    engine::Log::Error(std::string(key) + ": saved level " + std::to_string(entry.level) + " of '" +
                       entry.componentName + "' is below 1; the component starts from its defaults");
    config.SetDefault();
    entry.level = 1;
    entry.displayLevel = 1;
    entry.value = config.value;
    return true;
  }
  if (config.isInfinite && top >= 1 && entry.level > top) {
    engine::Log::Error(std::string(key) + ": saved level " + std::to_string(entry.level) + " of '" +
                       entry.componentName + "' is above its table's " + std::to_string(top) + "; held at " +
                       std::to_string(top));
    entry.level = top;
    return true;
  }
  return false;
}

/// One loading step for `config`: find or add its entry, copy it in, push it into the settings.
template <class Entry>
void LoadComponent(std::vector<Entry>& entries, BaseComponentConfig_SO& config, const char* key) {
  const std::string name = config.GetComponentName();
  Entry* entry = FindEntry(entries, name);
  if (!entry) {
    config.SetDefault();
    Entry fresh;
    fresh.componentName = name;
    fresh.level = 1;
    fresh.displayLevel = 1;
    fresh.value = config.value;
    entries.push_back(std::move(fresh));
    entry = &entries.back();
  } else {
    RepairEntry(*entry, config, key);
  }
  config.level = entry->level;
  config.levelToDisplay = entry->displayLevel;
  config.value = entry->value;
  config.Init();
}

/// Copies every component into its entry (made at load; added when missing).
template <class Entry>
void CopyComponents(std::vector<Entry>& entries, const std::vector<std::shared_ptr<BaseComponentConfig_SO>>& configs) {
  for (const auto& config : configs) {
    if (!config) continue;
    Entry* entry = FindEntry(entries, config->GetComponentName());
    if (!entry) {
      entries.emplace_back();
      entry = &entries.back();
      entry->componentName = config->GetComponentName();
    }
    entry->level = config->level;
    entry->displayLevel = config->levelToDisplay;
    entry->value = config->value;
  }
}

}  // namespace game::upgrade_detail
