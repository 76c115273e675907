// The authored list of buses and sound events that the audio system plays from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/audio/EventReference.h"
#include "engine/audio/ToneRecipe.h"

namespace engine {

/// One playable event: which sound, on which bus, looped or not, and how it fades when stopped.
struct EventDescription {
  /// Id and readable path that sound assets refer to.
  EventReference reference;
  /// Sound file name, relative to the sound folder (generated) or to Resources "Audio/".
  std::string file;
  /// Path of the bus it plays on. Default the master bus "bus:/".
  std::string bus = "bus:/";
  /// Plays again from the start when it ends, until stopped. Default false.
  bool loop = false;
  /// Seconds of real time a stop with fade-out takes. Default 0 (a fade-out stop is then immediate).
  float fadeOut = 0.0f;
  /// Instance volume right after creation, 0 to 1. Default 1.
  float volume = 1.0f;
  /// How to generate `file` when it is missing; empty for a file that must exist.
  std::optional<ToneRecipe> tone;
};

/// Content of the manifest asset (Resources "Audio/events").
struct EventManifest {
  /// Bus paths besides the master bus "bus:/", e.g. "bus:/Music", "bus:/SFX".
  std::vector<std::string> buses;
  std::vector<EventDescription> events;
};

/// Asset readers. Event fields: "guid", "path", "file", "bus", "loop", "fadeOut", "volume", "tone".
void Read(const nlohmann::json& j, EventDescription& event, ReadContext& ctx);
void Read(const nlohmann::json& j, EventManifest& manifest, ReadContext& ctx);

}  // namespace engine
