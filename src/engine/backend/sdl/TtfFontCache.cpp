// SDL_ttf faces per pixel size.
#include "engine/backend/sdl/TtfFontCache.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine::sdl {

std::shared_ptr<TtfFontCache> TtfFontCache::Open(const std::string& path) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("TtfFontCache: SDL_ttf could not start: ") + TTF_GetError());
    return nullptr;
  }
  std::shared_ptr<TtfFontCache> cache(new TtfFontCache(path));
  cache->initialised_ = true;  // from here the destructor balances TTF_Init
  if (!cache->At(16)) {
    Log::Error("TtfFontCache: cannot open font '" + path + "': " + TTF_GetError());
    return nullptr;
  }
  return cache;
}

TtfFontCache::~TtfFontCache() {
  for (auto& [size, face] : faces_) TTF_CloseFont(face);
  faces_.clear();
  if (initialised_) TTF_Quit();
}

TTF_Font* TtfFontCache::At(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) return it->second;
  if (failed_) return nullptr;
  // SDL_ttf sizes are points at 72 dpi, which makes one point one pixel of em.
  TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!face) {
    failed_ = true;
    Log::Error("TtfFontCache: font '" + path_ + "' stopped opening: " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  faces_.emplace(pixelSize, face);
  return face;
}

}  // namespace engine::sdl
