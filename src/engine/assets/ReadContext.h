// Where a data-asset reader is (file and JSON field path), so every error names both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Tracks the file and the field path while a JSON asset is read, and logs errors as
/// "<file>: missing field 'buildings[2].cost'" or "<file>: field 'buildings[2].cost': expected number, got string".
/// A read succeeds when `Ok()` is still true at the end; readers keep going after an error so
/// one pass reports every problem in the file. Not thread-safe; one context per read.
class ReadContext {
 public:
  /// RAII step into a child field, array index or map key; pops on destruction.
  class Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Scope(Scope&& other) noexcept : ctx_(other.ctx_) { other.ctx_ = nullptr; }
    Scope& operator=(Scope&&) = delete;
    ~Scope();

   private:
    friend class ReadContext;
    explicit Scope(ReadContext& ctx) : ctx_(&ctx) {}
    ReadContext* ctx_;
  };

  /// `file` is what errors print first: a file path or an in-memory asset name. With
  /// `logErrors` false errors are only collected (validation, or nlohmann `from_json` adapters).
  explicit ReadContext(std::string file, bool logErrors = true);

  /// Enters object field `name` (path gains ".name").
  [[nodiscard]] Scope Field(std::string_view name);
  /// Enters array element `index` (path gains "[index]").
  [[nodiscard]] Scope Index(std::size_t index);
  /// Enters map entry `key` (path gains "[\"key\"]").
  [[nodiscard]] Scope Key(std::string_view key);

  /// Logs "<file>: missing field '<path>.<name>'" for a required field that is absent.
  void MissingField(std::string_view name);
  /// Logs "<file>: field '<path>': <message>" (or "<file>: at root: <message>").
  void FieldError(std::string_view message);
  /// Logs "<file>: <message>" without a field path (whole-file problems).
  void FileError(std::string_view message);
  /// Logs "expected <what>, got <type>" for the value at the current path, once per path
  /// when `oncePerPath` (struct readers check "is an object" for every field they read).
  void TypeError(std::string_view expected, std::string_view got, bool oncePerPath = false);

  /// File or asset name given at construction.
  const std::string& File() const { return file_; }
  /// Field path of the value being read, e.g. "buildings[2].cost"; empty at the root.
  std::string Path() const;
  /// Path of child `name` under the current path, as MissingField prints it.
  std::string ChildPath(std::string_view name) const;
  /// Errors reported so far (also logged, up to kMaxLoggedErrors lines).
  int ErrorCount() const { return static_cast<int>(errors_.size()); }
  /// True while no error has been reported.
  bool Ok() const { return errors_.empty(); }
  /// Every error line reported, logged or not, oldest first.
  const std::vector<std::string>& Errors() const { return errors_; }

  /// Lines logged per context before the rest are only counted (a broken list can hold thousands).
  static constexpr int kMaxLoggedErrors = 20;

 private:
  enum class SegmentKind { Field, Index, Key };
  struct Segment {
    SegmentKind kind;
    std::string text;
  };

  void Push(SegmentKind kind, std::string text);
  void Pop();
  void Report(std::string line);
  static void AppendSegment(std::string& out, const Segment& segment);

  std::string file_;
  std::vector<Segment> path_;
  std::vector<std::string> errors_;
  std::string lastTypeErrorPath_;
  bool hasTypeErrorPath_ = false;
  bool logErrors_ = true;
};

}  // namespace engine
