// Text layout with the installed font metrics.
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <string>

#include "engine/text/ColorTags.h"

namespace engine::ui {
namespace {

constexpr float kFitSlack = 0.01f;  // layout rounding must not turn a fit into a miss

// Byte range of the prepared plain text, end excluded; its offsets can be compared directly with
// those of the colour ranges.
struct Line {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

// Steps over one UTF-8 character: continuation bytes have the form 10xxxxxx and are skipped, so a
// two-byte character at 4 gives 6. A break placed here never splits a character.
std::size_t NextCodePoint(const std::string& s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u) ++i;
  return i;
}

// Splits text into lines at one font size. It keeps references to the text and the metrics, so
// both must outlive it.
class Wrapper {
 public:
  Wrapper(const std::string& text, float size, const FontMetrics& metrics) : s_(text), size_(size), m_(metrics) {}

  float Width(std::size_t b, std::size_t e) const {
    return e > b ? m_.MeasureWidth(std::string_view(s_).substr(b, e - b), size_) : 0.0f;
  }

  std::vector<Line> Lines(bool wrap, float maxWidth) const {
    std::vector<Line> lines;
    std::size_t pb = 0;
    // Each line break ends a paragraph, so n breaks give at least n + 1 lines, and empty text
    // gives one empty line.
    while (true) {
      std::size_t pe = s_.find('\n', pb);
      if (pe == std::string::npos) pe = s_.size();
      if (wrap) {
        Paragraph(pb, pe, maxWidth, lines);
      } else {
        lines.push_back({pb, pe, Width(pb, pe)});
      }
      // Tested before stepping on, so a final line break still yields an empty last line: for
      // "a\n" the first round ends at 1, the second starts and ends at 2.
      if (pe == s_.size()) break;
      pb = pe + 1;
    }
    return lines;
  }

 private:
  // Trimming happens before measuring, so spaces at a wrap point do not shift centred or
  // right-aligned lines.
  void Emit(std::size_t b, std::size_t e, bool trim, std::vector<Line>& out) const {
    if (trim)
      while (e > b && s_[e - 1] == ' ') --e;
    out.push_back({b, e, Width(b, e)});
  }

  // Greedy wrapping: [lineStart, i) is what the current line has accepted, and each round tries to
  // add the next word with the spaces before it. With characters 10 wide and a width of 50, "ab cd
  // ef" accepts "ab cd" (50), refuses "ef" (80), and gives "ab cd" and "ef".
  void Paragraph(std::size_t pb, std::size_t pe, float maxWidth, std::vector<Line>& out) const {
    const std::size_t before = out.size();
    std::size_t lineStart = pb;
    std::size_t i = pb;
    while (i < pe) {
      std::size_t j = i;
      while (j < pe && s_[j] == ' ') ++j;
      while (j < pe && s_[j] != ' ') ++j;
      // The whole line is measured as one piece, not as a sum of word widths.
      const bool fits = Width(lineStart, j) <= maxWidth + kFitSlack;
      if (fits) {
        i = j;
        continue;
      }
      // The line already holds something, so it ends before the word that did not fit. The spaces
      // at the break belong to neither line, and the word is tried again on a new one.
      if (i != lineStart) {
        Emit(lineStart, i, true, out);
        lineStart = i;
        while (lineStart < pe && s_[lineStart] == ' ') ++lineStart;
        i = lineStart;
        continue;
      }
      // One word wider than the line: break it between characters (at least one per line).
      std::size_t k = NextCodePoint(s_, lineStart);
      // k already stands after one character, so the loop moves on even at width 0. With
      // characters 10 wide and a width of 30, "abcdefg" becomes "abc", "def" and "g"; the last
      // piece can share its line with the next word.
      while (k < j) {
        const std::size_t next = NextCodePoint(s_, k);
        if (Width(lineStart, next) > maxWidth + kFitSlack) break;
        k = next;
      }
      Emit(lineStart, k, false, out);
      lineStart = i = k;
    }
    // Emits what is left, trailing spaces included. An empty paragraph still gets its one line,
    // while a paragraph fully emitted above gets no extra one.
    if (lineStart < pe || out.size() == before) Emit(lineStart, pe, false, out);
  }

  const std::string& s_;
  float size_;
  const FontMetrics& m_;
};

// The first line takes its full height and only the further ones are scaled by the spacing: 3
// lines of 20 at spacing 1.5 take 20 + 2 * 30 = 80.
float BlockHeight(int lines, float lineHeight, float spacing) {
  return lines > 0 ? lineHeight + static_cast<float>(lines - 1) * lineHeight * spacing : 0.0f;
}

RichText Prepare(std::string_view text, const TextGenerationSettings& s) {
  if (s.richText) return ColorTags::Parse(text, s.color);
  RichText plain;
  plain.plain = std::string(text);
  // One untagged range covers the whole text, so Generate treats plain and rich text alike. Empty
  // text gets no range and therefore no runs.
  if (!plain.plain.empty()) plain.ranges.push_back({0, plain.plain.size(), s.color, false});
  return plain;
}

bool Fits(const RichText& rich, const TextGenerationSettings& s, int size, const FontMetrics& m) {
  const Wrapper w(rich.plain, static_cast<float>(size), m);
  const auto lines = w.Lines(s.horizontalOverflow == HorizontalWrapMode::Wrap, s.size.x);
  // Needed even when wrapping: a single character can be wider than the rectangle, and without
  // wrapping any line can.
  for (const Line& l : lines)
    if (l.width > s.size.x + kFitSlack) return false;
  const float h = BlockHeight(static_cast<int>(lines.size()), m.LineHeight(static_cast<float>(size)), s.lineSpacing);
  return h <= s.size.y + kFitSlack;
}

int BestFitSize(const RichText& rich, const TextGenerationSettings& s, const FontMetrics& m) {
  // A minimum above the maximum is tolerated: 40 and 10 give the range 10..10.
  int lo = std::max(1, std::min(s.minSize, s.maxSize));
  int hi = std::max(lo, s.maxSize);
  // The smallest size is used even if the text does not fit at it.
  if (!Fits(rich, s, lo, m)) return lo;
  // Larger text never fits where smaller text does not, so the largest fit is found by halving.
  while (lo < hi) {
    // Rounds up so that the range always shrinks: for 10..11 it tries 11, whereas 10 would leave
    // lo unchanged after a fit and loop forever.
    const int mid = lo + (hi - lo + 1) / 2;
    if (Fits(rich, s, mid, m)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s, const FontMetrics& m) {
  TextLayout out;
  const RichText rich = Prepare(text, s);
  out.fontSize = s.bestFit ? BestFitSize(rich, s, m) : std::max(1, s.fontSize);
  const float size = static_cast<float>(out.fontSize);
  const Wrapper w(rich.plain, size, m);
  const auto lines = w.Lines(s.horizontalOverflow == HorizontalWrapMode::Wrap, s.size.x);
  out.lineCount = static_cast<int>(lines.size());

  const float lineHeight = m.LineHeight(size);
  const float step = lineHeight * s.lineSpacing;
  int visible = out.lineCount;
  // Counts the leading lines that fit whole. At height 50 with lines of 20 and spacing 1, two take
  // 40 and a third would need 60, so two stay; the count can be 0.
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    visible = 0;
    while (visible < out.lineCount && BlockHeight(visible + 1, lineHeight, s.lineSpacing) <= s.size.y + kFitSlack)
      ++visible;
  }
  out.visibleLineCount = visible;
  out.height = BlockHeight(visible, lineHeight, s.lineSpacing);

  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1. Half the free space times 0, 1 or 2 then gives start, middle or end.
  const int column = static_cast<int>(s.alignment) % 3;
  const int row = static_cast<int>(s.alignment) / 3;
  const float top = (s.size.y - out.height) * 0.5f * static_cast<float>(row);
  for (int i = 0; i < visible; ++i) {
    const Line& line = lines[static_cast<std::size_t>(i)];
    out.width = std::max(out.width, line.width);
    // Negative for a centred or right-aligned line wider than the rectangle, which then sticks out
    // on the left.
    const float x = (s.size.x - line.width) * 0.5f * static_cast<float>(column);
    const float y = top + static_cast<float>(i) * step;
    // Cuts each colour range to the line; a range spanning two lines gives a run on each.
    for (const ColorRange& range : rich.ranges) {
      const std::size_t b = std::max(range.begin, line.begin);
      const std::size_t e = std::min(range.end, line.end);
      if (b >= e) continue;
      TextRun run;
      run.utf8 = rich.plain.substr(b, e - b);
      // The run starts after the width of the line's text before it.
      run.origin = {x + w.Width(line.begin, b), y};
      run.fontSize = size;
      run.color = range.color;
      out.runs.push_back(std::move(run));
      out.tagged.push_back(range.tagged);
    }
  }
  return out;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& s, const FontMetrics& m) {
  const RichText rich = Prepare(text, s);
  const Wrapper w(rich.plain, static_cast<float>(std::max(1, s.fontSize)), m);
  float width = 0;
  // Without wrapping the maximum width is not read, so 0 is only a filler.
  for (const Line& l : w.Lines(false, 0)) width = std::max(width, l.width);
  return width;
}

// Truncation and best fit play no part, so lines that are now cut off count too and a layout can
// make room for them.
float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& s, const FontMetrics& m) {
  const RichText rich = Prepare(text, s);
  const float size = static_cast<float>(std::max(1, s.fontSize));
  const Wrapper w(rich.plain, size, m);
  const auto lines = w.Lines(s.horizontalOverflow == HorizontalWrapMode::Wrap, s.size.x);
  return BlockHeight(static_cast<int>(lines.size()), m.LineHeight(size), s.lineSpacing);
}

}  // namespace engine::ui
