// Developer log: one line per call, with a level, to stderr and to any installed sinks.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

/// Process-wide developer log. Lines below `MinLevel()` are dropped.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Writes one line at the given level.
  static void Write(LogLevel level, std::string_view line);
  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }

  /// Lowest level that is written. Default Info (Debug with TOVREN_LOG=debug).
  static LogLevel MinLevel();
  static void SetMinLevel(LogLevel level);

  /// Whether lines also go to stderr. Default true; tests that capture may turn it off.
  static void SetEchoToStderr(bool echo);

  /// Adds a sink that receives every written line; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  /// Last lines written, oldest first (kept for in-game log viewers). At most 200.
  static std::vector<std::string> RecentLines();
};

/// Collects log lines while alive; used by tests to assert an expected line.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// All captured lines in order.
  const std::vector<std::string>& Lines() const { return lines_; }
  /// Whether any captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  /// How many captured lines contain `fragment`.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  int sinkId_ = 0;
  bool previousEcho_ = true;
};

}  // namespace engine
