// Reading tone recipes from the event manifest.
#include "engine/audio/ToneRecipe.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"

namespace engine {

// Reads tone recipes from JSON and works out how long they last. Each Read overload stores its
// fields first and then checks the ranges, reporting problems through the ReadContext; a value
// that is not an object is reported and left unread. The duration is the latest note end, whatever
// the order of the list: notes covering 0 to 0.5 s and 0.1 to 0.2 s give 0.5.
double ToneRecipe::DurationSeconds() const {
  double end = 0;
  for (const ToneNote& note : notes) end = std::max(end, static_cast<double>(note.start) + note.seconds);
  return end;
}

void Read(const nlohmann::json& j, Waveform& waveform, ReadContext& ctx) {
  ReadEnumByName(j, waveform, ctx,
                 {{"sine", Waveform::Sine},
                  {"triangle", Waveform::Triangle},
                  {"square", Waveform::Square},
                  {"noise", Waveform::Noise}});
}

void Read(const nlohmann::json& j, ToneNote& note, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("note object", j.type_name());
    return;
  }
  ReadRequired(j, "frequency", note.frequency, ctx);
  ReadOptional(j, "slideTo", note.slideTo, ctx);
  ReadOptional(j, "start", note.start, ctx);
  ReadRequired(j, "seconds", note.seconds, ctx);
  ReadOptional(j, "attack", note.attack, ctx);
  ReadOptional(j, "release", note.release, ctx);
  ReadOptional(j, "volume", note.volume, ctx);
  // A slideTo of exactly 0 passes, since it means no slide; the note's own frequency has no such
  // exception.
  if (note.frequency <= 0 || note.slideTo < 0) ctx.FieldError("frequencies must be above 0 Hz");
  if (note.start < 0 || note.seconds <= 0) ctx.FieldError("a note needs start >= 0 and seconds > 0");
  if (note.attack < 0 || note.release < 0) ctx.FieldError("attack and release cannot be negative");
  if (note.volume < 0 || note.volume > 1) ctx.FieldError("note volume must be within 0..1");
}

void Read(const nlohmann::json& j, ToneRecipe& recipe, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("tone object", j.type_name());
    return;
  }
  ReadOptional(j, "sampleRate", recipe.sampleRate, ctx);
  ReadOptional(j, "waveform", recipe.waveform, ctx);
  ReadOptional(j, "volume", recipe.volume, ctx);
  ReadRequired(j, "notes", recipe.notes, ctx);
  // Both bounds are inclusive, so 8000 and 48000 are accepted. The check looks at the stored
  // value, whether or not the JSON set it.
  if (recipe.sampleRate < 8000 || recipe.sampleRate > 48000) ctx.FieldError("sampleRate must be within 8000..48000");
  if (recipe.volume < 0 || recipe.volume > 1) ctx.FieldError("volume must be within 0..1");
  if (recipe.notes.empty()) ctx.FieldError("a tone needs at least one note");
}

}  // namespace engine
