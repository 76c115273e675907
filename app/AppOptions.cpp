// Command-line parsing.
#include "AppOptions.h"

#include <charconv>
#include <cmath>

namespace app {

const char* UsageText() {
  return "usage: tovrenvale [--headless] [--seconds N] [--data-dir DIR] [--screenshot FILE] [--scene NAME]\n"
         "                  [--drag X0,Y0,X1,Y1] [--gl auto|core|es] [--fixed-step]\n"
         "  --headless         run without a window (needs --seconds)\n"
         "  --seconds N        run N seconds of game time, then exit (N > 0)\n"
         "  --data-dir DIR     keep the save in DIR instead of $XDG_DATA_HOME/tovrenvale\n"
         "  --screenshot FILE  write a PNG of the window after --seconds, then exit\n"
         "  --scene NAME       open the scene NAME first instead of the loading scene:\n"
         "                       UiShowcase     every interface widget (developer fixture)\n"
         "                       Mine           the town loads, then the land-deed mine opens\n"
         "                       DrillGame      the town loads, then the coal drill machine opens\n"
         "                       WaterRootGame  the town loads, then the water-root hose game opens\n"

         "  --drag X0,Y0,X1,Y1 drag one finger across the screen (pixels from the bottom-left) shortly\n"
         "                     before --seconds ends (the same point twice taps it)\n"
         "  --gl auto|core|es  OpenGL flavour of the window: core = OpenGL 3.3 core only, es = OpenGL ES 3.0\n"
         "                     only (as on phones), auto = 3.3 core, else ES 3.0 (the default)\n"
         "  --fixed-step       advance the game 1/60 s per frame, whatever the real time, and draw random\n"
         "                     numbers from a fixed seed, so two runs draw the same frames\n"
         "  --help             show this text\n";
}

// The whole text has to be one number. "2.5" and "1e3" pass, while "5s" fails because the parse
// stops short of the end. std::from_chars also reads "inf" and "nan", so the finite check is what
// turns those away. Zero is refused, and 1e7 itself is the largest value let through.
static bool ParseSeconds(const std::string& text, double& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0 && out <= 1e7;
}

// Differs from ParseSeconds in having no range, because drag coordinates may be zero or negative.
// Empty text fails, which is how a missing number between two commas is noticed.
static bool ParseNumber(const std::string& text, double& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

// Goes through the arguments once, from left to right, and stops at the first bad one. A repeated
// flag overwrites the earlier value. Rules that join two flags are checked after the loop, so
// "--headless --seconds 5" and "--seconds 5 --headless" are treated alike.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index on to the value, so the loop's ++i then steps past it and the
    // value is not read as a flag. The returned pointer refers into args. On null the error text
    // is already set, so callers just return.
    auto value = [&](const char* flag) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string(flag) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      const std::string* v = value("--seconds");
      if (!v) return std::nullopt;
      double s = 0;
      if (!ParseSeconds(*v, s)) {
        error = "--seconds takes a number of seconds above 0, not '" + *v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v) return std::nullopt;
      // An empty argument still counts as a value for the lambda, so it needs its own check here.
      if (v->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--scene") {
      const std::string* v = value("--scene");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--scene needs a scene name";
        return std::nullopt;
      }
      o.scene = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value("--screenshot");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = *v;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--gl") {
      const std::string* v = value("--gl");
      if (!v) return std::nullopt;
      // On success the choice is written straight into o.gl, and on failure the options are
      // dropped, so o.gl no longer matters.
      if (!engine::sdl::ParseGlContextChoice(*v, o.gl)) {
        error = "--gl takes auto, core or es, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--drag") {
      const std::string* v = value("--drag");
      if (!v) return std::nullopt;
      std::vector<float> points;
      std::size_t start = 0;
      bool ok = true;
      // The <= matters for a trailing comma. In "1,2,3,4," the last start equals the size, so one
      // more, empty part is parsed and fails; with < the text would pass as four numbers.
      while (ok && start <= v->size()) {
        const std::size_t comma = v->find(',', start);
        // Without a further comma the length is npos, which takes the rest of the text.
        const std::string part = v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        double number = 0;
        ok = ParseNumber(part, number);
        points.push_back(static_cast<float>(number));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      // A part that failed to parse has still pushed a 0, so the count alone proves nothing and ok
      // is tested too. "10,20,30" parses cleanly but gives three points and is refused.
      if (!ok || points.size() != 4) {
        error = "--drag takes four numbers X0,Y0,X1,Y1, not '" + *v + "'";
        return std::nullopt;
      }
      o.drag = points;
    } else {
      error = "unknown flag '" + a + "'";
      return std::nullopt;
    }
  }
  // RunHeadless dereferences seconds without a test, so this check is what makes that valid.
  if (o.headless && !o.seconds) {
    error = "--headless needs --seconds N";
    return std::nullopt;
  }
  // main counts the start of the drag back from the end of the run, so there must be an end.
  if (o.drag && !o.seconds) {
    error = "--drag needs --seconds N (it runs just before the end)";
    return std::nullopt;
  }
  // Only a choice other than the default can be noticed here; "--headless --gl auto" passes.
  if (o.headless && o.gl != engine::sdl::GlContextChoice::Auto) {
    error = "--gl needs the window; drop --headless";
    return std::nullopt;
  }
  if (o.headless && o.screenshot) {
    error = "--screenshot needs the window; drop --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
