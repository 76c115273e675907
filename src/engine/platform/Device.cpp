// Device identifier derivation and display settings.
#include "engine/platform/Device.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

// Supplies a device identifier and holds the display settings. The identifier is derived once,
// from a hash of the system's machine id or else from a random value kept in the data folder, and
// an override takes precedence. Frame rate and sleep timeout are stored even with no policy
// installed, and InstallDisplayPolicy replays them, so setters and installation may come in either
// order.
struct DeviceState {
  std::optional<std::string> idOverride;
  std::optional<std::string> cachedId;
  int targetFrameRate = -1;
  int sleepTimeout = Device::kSystemSetting;
  std::unique_ptr<DeviceDisplayPolicy> policy;
};

DeviceState& D() {
  static DeviceState state;
  return state;
}

// FNV-1a: XOR the byte in, then multiply, with the unsigned product wrapping at 64 bits. The seed
// is a parameter so one text can give two different hashes.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return line;
}

// Zero padding makes the result exactly 32 characters, the length DeriveIdentifier expects of a
// kept id.
std::string Hex128(std::uint64_t a, std::uint64_t b) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return buffer;
}

std::string DeriveIdentifier() {
  std::string machine = ReadFirstLine("/etc/machine-id");
  if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
  if (!machine.empty()) {
    // Salted, so the game never hands out the system's own id.
    const std::string salted = "tovrenvale:" + machine;
    // The salt and both seeds determine the id, so changing one of them gives existing devices a
    // new identifier.
    return Hex128(Fnv1a(salted, 0xcbf29ce484222325ull), Fnv1a(salted, 0x84222325cbf29ce4ull));
  }
  const auto file = DataFolder::Path() / "device-id";
  std::string kept;
  {
    std::ifstream in(file);
    if (in) std::getline(in, kept);
  }
  // A missing, empty or cut-off file fails this length test, and a new id is drawn and written.
  if (kept.size() == 32) return kept;
  std::random_device rd;
  const std::uint64_t a = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  const std::uint64_t b = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  kept = Hex128(a, b);
  std::ofstream out(file, std::ios::trunc);
  // A failed write still returns the id; UniqueIdentifier caches it for this run, but the next run
  // draws another.
  if (!(out << kept << '\n')) Log::Warning("Device: cannot keep the device id in " + file.string());
  return kept;
}

}  // namespace

std::string Device::UniqueIdentifier() {
  DeviceState& d = D();
  // The override never enters cachedId, so clearing it brings the derived id back.
  if (d.idOverride) return *d.idOverride;
  if (!d.cachedId) d.cachedId = DeriveIdentifier();
  return *d.cachedId;
}

void Device::SetUniqueIdentifierOverride(std::optional<std::string> identifier) {
  D().idOverride = std::move(identifier);
}

void Device::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond < -1 || framesPerSecond == 0) {
    Log::Warning("Device::SetTargetFrameRate: " + std::to_string(framesPerSecond) +
                 " refused; use -1 or a positive rate");
    return;
  }
  DeviceState& d = D();
  d.targetFrameRate = framesPerSecond;
  if (d.policy) d.policy->ApplyTargetFrameRate(framesPerSecond);
}

int Device::TargetFrameRate() { return D().targetFrameRate; }

void Device::SetSleepTimeout(int sleepTimeout) {
  // The two named constants are accepted whatever their sign; other values must be positive.
  if (sleepTimeout != kNeverSleep && sleepTimeout != kSystemSetting && sleepTimeout <= 0) {
    Log::Warning("Device::SetSleepTimeout: " + std::to_string(sleepTimeout) + " refused");
    return;
  }
  DeviceState& d = D();
  d.sleepTimeout = sleepTimeout;
  if (d.policy) d.policy->ApplySleepTimeout(sleepTimeout);
}

int Device::SleepTimeout() { return D().sleepTimeout; }

void Device::InstallDisplayPolicy(std::unique_ptr<DeviceDisplayPolicy> policy) {
  DeviceState& d = D();
  d.policy = std::move(policy);
  if (d.policy) {
    d.policy->ApplyTargetFrameRate(d.targetFrameRate);
    d.policy->ApplySleepTimeout(d.sleepTimeout);
  }
}

// cachedId is left in place, so the derived identifier stays the same across a Reset.
void Device::Reset() {
  DeviceState& d = D();
  d.idOverride.reset();
  d.targetFrameRate = -1;
  d.sleepTimeout = kSystemSetting;
  d.policy.reset();
}

}  // namespace engine
