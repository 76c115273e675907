// Object templates: named builder functions that make a fresh object tree, and Instantiate.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// A template builds one object tree under `parent` and returns its root. The builder makes
/// the root with `GameObject::Create`; activation is held back until the whole tree exists.
struct Template {
  std::string name;
  std::function<GameObject&(Transform* parent)> build;
};

class Templates {
 public:
  using Builder = std::function<GameObject&(Transform* parent)>;

  /// Registers (or replaces) a template under a resource-like path ("Buildings/House_1").
  static void Register(std::string path, Builder builder);
  /// The template at `path`, or nullptr with one error line naming the path.
  static std::shared_ptr<const Template> Get(std::string_view path);
  /// Whether a template is registered at `path` (no log line).
  static bool Has(std::string_view path);
  /// Registered paths, sorted.
  static std::vector<std::string> Paths();
  /// Forgets the template at `path`; false when none was registered there.
  static bool Unregister(std::string_view path);
  /// Forgets every template (tests).
  static void Clear();
};

/// Makes a copy of `tmpl` under `parent` (or at the root of the active scene). The root's
/// `activeSelf` is `active`; Awake and OnEnable of the whole tree run once it is complete.
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr, bool active = true);
/// The same, looked up by path; nullptr (with a log line) when no such template exists.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr, bool active = true);

}  // namespace engine
