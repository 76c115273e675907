// Reading the event manifest.
#include "engine/audio/EventManifest.h"

#include "engine/assets/JsonRead.h"

namespace engine {

// Fills event descriptions and the manifest from JSON, reporting problems through the read
// context. A value that is not an object is reported and left unread; otherwise the fields are
// read first and their ranges checked afterwards, so defaults pass through the same checks.
void Read(const nlohmann::json& j, EventDescription& event, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("event object", j.type_name());
    return;
  }
  ReadRequired(j, "guid", event.reference.guid, ctx);
  ReadOptional(j, "path", event.reference.path, ctx);
  ReadRequired(j, "file", event.file, ctx);
  ReadOptional(j, "bus", event.bus, ctx);
  ReadOptional(j, "loop", event.loop, ctx);
  ReadOptional(j, "fadeOut", event.fadeOut, ctx);
  ReadOptional(j, "volume", event.volume, ctx);
  ReadOptional(j, "tone", event.tone, ctx);
  if (event.fadeOut < 0) ctx.FieldError("fadeOut cannot be negative");
  if (event.volume < 0 || event.volume > 1) ctx.FieldError("volume must be within 0..1");
  // The name is joined to the sound folder, where a tone may be written, so it must not lead out
  // of it. Any ".." is refused, even inside a name such as "a..b.wav". The empty test comes first
  // because front() needs at least one character.
  if (event.file.empty() || event.file.find("..") != std::string::npos || event.file.front() == '/')
    ctx.FieldError("file must be a plain relative name");
}

void Read(const nlohmann::json& j, EventManifest& manifest, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("manifest object", j.type_name());
    return;
  }
  ReadOptional(j, "buses", manifest.buses, ctx);
  ReadRequired(j, "events", manifest.events, ctx);
}

}  // namespace engine
