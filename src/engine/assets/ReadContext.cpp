// Field-path bookkeeping and error lines for data-asset readers.
#include "engine/assets/ReadContext.h"

#include "engine/core/Log.h"

namespace engine {

// Keeps the path of the value being read as a stack of segments and builds error and warning lines
// from it. Field, Index and Key push a segment and return a Scope that pops the last one when
// destroyed, so scopes must end in reverse order of creation. Errors pass through Report, which
// either stores them, making Ok() false, or hands them to ReportWarning while a tolerance span is
// open.
ReadContext::Scope::~Scope() {
  if (ctx_) ctx_->Pop();
}

ReadContext::Tolerance::~Tolerance() {
  // Removes the last entry, not one tied to this object, so spans must nest. A moved-from
  // Tolerance holds null and removes nothing.
  if (ctx_ && !ctx_->tolerances_.empty()) ctx_->tolerances_.pop_back();
}

ReadContext::ReadContext(std::string file, bool logErrors) : file_(std::move(file)), logErrors_(logErrors) {}

ReadContext::Scope ReadContext::Field(std::string_view name) {
  Push(SegmentKind::Field, std::string(name));
  return Scope(*this);
}

ReadContext::Scope ReadContext::Index(std::size_t index) {
  Push(SegmentKind::Index, std::to_string(index));
  return Scope(*this);
}

ReadContext::Scope ReadContext::Key(std::string_view key) {
  Push(SegmentKind::Key, std::string(key));
  return Scope(*this);
}

// An absent field is never entered, so its name is joined to the parent's path here: at
// "buildings[2]", "cost" gives "buildings[2].cost".
void ReadContext::MissingField(std::string_view name) { Report(file_ + ": missing field '" + ChildPath(name) + "'"); }

void ReadContext::FieldError(std::string_view message) {
  if (path_.empty()) {
    Report(file_ + ": at root: " + std::string(message));
  } else {
    Report(file_ + ": field '" + Path() + "': " + std::string(message));
  }
}

void ReadContext::Warning(std::string_view message) {
  ReportWarning(path_.empty() ? file_ + ": at root: " + std::string(message)
                              : file_ + ": field '" + Path() + "': " + std::string(message));
}

ReadContext::Tolerance ReadContext::Tolerate(std::string consequence) {
  tolerances_.push_back(std::move(consequence));
  return Tolerance(*this);
}

void ReadContext::FileError(std::string_view message) { Report(file_ + ": " + std::string(message)); }

void ReadContext::TypeError(std::string_view expected, std::string_view got, bool oncePerPath) {
  if (oncePerPath) {
    std::string here = Path();
    // Only the latest path is remembered, so this drops repeats that follow one another. The flag
    // is needed because the root path is empty, like the initial lastTypeErrorPath_; without it
    // the first error at the root would be lost.
    if (hasTypeErrorPath_ && here == lastTypeErrorPath_) return;
    lastTypeErrorPath_ = std::move(here);
    hasTypeErrorPath_ = true;
  }
  FieldError("expected " + std::string(expected) + ", got " + std::string(got));
}

std::string ReadContext::Path() const {
  std::string out;
  for (const auto& segment : path_) AppendSegment(out, segment);
  return out;
}

std::string ReadContext::ChildPath(std::string_view name) const {
  std::string out = Path();
  AppendSegment(out, Segment{SegmentKind::Field, std::string(name)});
  return out;
}

void ReadContext::Push(SegmentKind kind, std::string text) { path_.push_back(Segment{kind, std::move(text)}); }

void ReadContext::Pop() {
  if (!path_.empty()) path_.pop_back();
}

void ReadContext::Report(std::string line) {
  if (!tolerances_.empty()) {
    // errors_ is not touched on this route, so ErrorCount() and Ok() stay as they were.
    ReportWarning(std::move(line) + tolerances_.back());
    return;
  }
  // Taken before the line is stored: counts 0 to 19 log the line, 20 logs the closing notice once,
  // and higher counts log nothing. The line is stored in every case.
  const int count = ErrorCount();
  if (!logErrors_) {
    // Collected only; the caller decides how to surface them.
  } else if (count < kMaxLoggedErrors) {
    Log::Error(line);
  } else if (count == kMaxLoggedErrors) {
    Log::Error(file_ + ": too many errors; further ones are not logged");
  }
  errors_.push_back(std::move(line));
}

void ReadContext::ReportWarning(std::string line) {
  // Warnings have their own count, so a flood of them does not use up the log lines left for
  // errors.
  const int count = WarningCount();
  if (!logErrors_) {
    // Collected only, as errors are.
  } else if (count < kMaxLoggedErrors) {
    Log::Warning(line);
  } else if (count == kMaxLoggedErrors) {
    Log::Warning(file_ + ": too many warnings; further ones are not logged");
  }
  warnings_.push_back(std::move(line));
}

void ReadContext::AppendSegment(std::string& out, const Segment& segment) {
  switch (segment.kind) {
    case SegmentKind::Field:
      // No dot at the start of a path: Field buildings, Index 2, Field cost builds "buildings",
      // "buildings[2]", "buildings[2].cost".
      if (!out.empty()) out += '.';
      out += segment.text;
      break;
    case SegmentKind::Index:
      out += '[';
      out += segment.text;
      out += ']';
      break;
    case SegmentKind::Key:
      out += "[\"";
      out += segment.text;
      out += "\"]";
      break;
  }
}

}  // namespace engine
