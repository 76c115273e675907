// Developer log implementation.
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

namespace engine {
namespace {

// Holds the process-wide log state and passes each accepted line to stderr, then to a bounded
// history, then to the sinks. LogCapture is a client of the same sink list: it installs a sink for
// its lifetime and puts the echo setting back at the end.
struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool echo = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
  std::deque<std::string> recent;
  LogState() {
    const char* env = std::getenv("TOVREN_LOG");
    if (env && std::strcmp(env, "debug") == 0) minLevel = LogLevel::Debug;
  }
};

// Built on the first call, so code that logs during static initialization finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::None: break;
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  // The second test matters when the minimum is None: a line of level None would pass the first
  // one.
  if (level < s.minLevel || level == LogLevel::None) return;
  // A string_view need not end in a zero byte, so its length goes along as the precision.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
  s.recent.emplace_back(line);
  if (s.recent.size() > 200) s.recent.pop_front();
  // Copy so a sink may add or remove sinks while being called.
  auto sinks = s.sinks;
  // A sink removed by an earlier sink during this loop still receives the current line.
  for (auto& [id, sink] : sinks) sink(level, line);
}

LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Ids are not reused after removal, and as map keys they make sinks run in the order added.
  int id = s.nextSink++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

std::vector<std::string> Log::RecentLines() {
  const auto& r = State().recent;
  return {r.begin(), r.end()};
}

LogCapture::LogCapture(bool echo) {
  previousEcho_ = State().echo;
  Log::SetEchoToStderr(echo);
  // The sink holds this object's address, so the destructor has to remove it. Lines below the
  // minimum level do not reach it.
  sinkId_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  Log::SetEchoToStderr(previousEcho_);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1, and an empty fragment
// matches every line.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
