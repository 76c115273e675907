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

  /// RAII span in which errors are only warnings (see Tolerate); ends on destruction.
  class Tolerance {
   public:
    Tolerance(const Tolerance&) = delete;
    Tolerance& operator=(const Tolerance&) = delete;
    Tolerance(Tolerance&& other) noexcept : ctx_(other.ctx_) { other.ctx_ = nullptr; }
    Tolerance& operator=(Tolerance&&) = delete;
    ~Tolerance();

   private:
    friend class ReadContext;
    explicit Tolerance(ReadContext& ctx) : ctx_(&ctx) {}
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

  /// Logs "<file>: field '<path>': <message>" as a warning: something the reader skipped or
  /// replaced while the read as a whole still succeeds.
  void Warning(std::string_view message);
  /// While the returned object lives, errors are reported as warnings ending in `consequence`
  /// (for example "; the entry is skipped") and leave Ok() true: for values a reader can do
  /// without. Nested spans keep the innermost consequence.
  [[nodiscard]] Tolerance Tolerate(std::string consequence);

  /// With this on, a floating-point value must be a finite number in range: the strings
  /// "Infinity" and "NaN" and numbers beyond the type's range are errors instead of being read
  /// as infinities (data that must write back as JSON, such as saved games).
  void SetFiniteNumbersOnly(bool on) { finiteOnly_ = on; }
  bool FiniteNumbersOnly() const { return finiteOnly_; }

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
  /// Warnings reported so far, as Errors().
  int WarningCount() const { return static_cast<int>(warnings_.size()); }
  const std::vector<std::string>& Warnings() const { return warnings_; }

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
  void ReportWarning(std::string line);
  static void AppendSegment(std::string& out, const Segment& segment);

  std::string file_;
  std::vector<Segment> path_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  /// Consequences of the open Tolerate spans, innermost last; errors are warnings while non-empty.
  std::vector<std::string> tolerances_;
  std::string lastTypeErrorPath_;
  bool hasTypeErrorPath_ = false;
  bool logErrors_ = true;
  bool finiteOnly_ = false;
};

}  // namespace engine
