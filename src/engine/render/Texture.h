// A texture: an image the backend uploads once (and again after each change).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Mipmapped is Linear with a mip chain, for pictures drawn well below their size (icons).
enum class TextureFilter { Linear, Point, Mipmapped };

/// Shared by sprites and materials through std::shared_ptr. `version` grows on every change so
/// a backend knows to upload again; `backendId` is the backend's own handle (0 = not uploaded).
class Texture {
 public:
  Texture(std::string name, Image image, TextureFilter filter = TextureFilter::Linear)
      : name_(std::move(name)), image_(std::move(image)), filter_(filter) {}

  const std::string& name() const { return name_; }
  const Image& image() const { return image_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  TextureFilter filter() const { return filter_; }
  /// Replaces the pixels; the backend uploads them before the next draw.
  void SetImage(Image image) {
    image_ = std::move(image);
    ++version_;
  }
  std::uint64_t version() const { return version_; }

  /// Backend bookkeeping; game code never touches these.
  mutable std::uint32_t backendId = 0;
  mutable std::uint64_t backendVersion = 0;

 private:
  std::string name_;
  Image image_;
  TextureFilter filter_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
