// Composite formatting: placeholders, item formats, alignment, escapes and bad-format handling.
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
namespace {

// A type of the test's own, formatted through its ToString member.
struct Labelled {
  std::string ToString() const { return "labelled"; }
};

// The values start at 1, so the expected "2" for Silver is the underlying number and not a
// position counted from zero.
enum class Tier { Bronze = 1, Silver = 2 };

TEST(TextFormat, ItemsFormatsAndArgumentKinds) {
  struct Case {
    std::string text;
    const char* expected;
  };
  std::string owned = "coins";
  const char* nullText = nullptr;
  // Each text is built while the array is initialised and compared in the loop below. The double
  // 2.675 is stored slightly under its decimal value, so F2 gives 2.67. In the last case the part
  // after the semicolon serves negatives: -1.25 loses its sign, rounds to 1.3 and gains the
  // brackets.
  const Case cases[] = {
      {Format("plain text"), "plain text"},
      {Format("{0}", 42), "42"},
      {Format("{1} {0}", "a", "b"), "b a"},
      {Format("{0}{0}{0}", 'x'), "xxx"},
      {Format("{0:N0} {1}", 1234567, owned), "1,234,567 coins"},
      {Format("{0:00}:{1:00}", 5, 7), "05:07"},
      {Format("{0:F2}", 2.675), "2.67"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1e15), "1E+15"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("[{0}]", std::string_view("view")), "[view]"},
      {Format("[{0}]", nullText), "[]"},
      {Format("{0:X4}", std::uint16_t{0xBEEF}), "BEEF"},
      {Format("{0}", Tier::Silver), "2"},
      {Format("{0}", Labelled{}), "labelled"},
      {Format("{0:yyyy-MM-dd}", DateTime(2026, 12, 30)), "2026-12-30"},
      {Format("{0}", DateTime(2026, 12, 30, 6, 27, 25)), "12/30/2026 06:27:25"},
      {Format("{0:hh\\:mm}", TimeSpan(1, 2, 3)), "01:02"},
      {Format("{0}", TimeSpan(1, 2, 3)), "01:02:03"},
      {Format("{0:N0}", "text ignores formats"), "text ignores formats"},
      {Format("{0:0.0;(0.0)}", -1.25), "(1.3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(TextFormat, AlignmentAndEscapes) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // The width is a minimum: 42 in 5 gets three spaces, on the left for a positive width and on the
  // right for a negative one, and 12345 in 2 is not cut. In "{{{0}}}" the outer pairs become
  // literal braces around the item. Padding counts characters, so the five bytes of the accented
  // word get one space in a width of 4.
  const Case cases[] = {
      {Format("[{0,5}]", 42), "[   42]"},
      {Format("[{0,-5}]", 42), "[42   ]"},
      {Format("[{0,2}]", 12345), "[12345]"},
      {Format("[{0,8:N1}]", 1234.56), "[ 1,234.6]"},
      {Format("[{0 , -6 :F1}]", 2.25), "[2.3   ]"},
      {Format("[{0,4}]", "\xC3\xA9t\xC3\xA9"), "[ \xC3\xA9t\xC3\xA9]"},  // "été" is 3 characters wide
      {Format("{{0}}", 1), "{0}"},
      {Format("{{{0}}}", 1), "{1}"},
      {Format("}}{{"), "}{"},
      {Format("{0:#,##0}}}", 1000), "1,000}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(TextFormat, BadFormatLogsOnceAndReturnsFormatUnchanged) {
  const char* formats[] = {"{1}",  "{0",    "{0:N2", "x } y",  "{}",         "{a}",
                           "{0,}", "{0,-}", "{ 0}",  "{0{1}}", "{99999999}", "tail {"};
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    // A fresh capture for each format, so the count of one line does not include earlier cases.
    LogCapture capture;
    // One argument is passed, so index 0 is the sole valid one: "{1}" and "{99999999}" are well
    // formed and fail on range, the others on syntax.
    EXPECT_EQ(Format(format, 7), format);
    EXPECT_EQ(capture.Lines().size(), 1u) << "exactly one error line per bad format";
    EXPECT_EQ(capture.Count("Format:"), 1);
  }
  LogCapture capture;
  // Index 1 would be valid with two arguments, yet it is not filled in: one bad item leaves the
  // whole format as it was.
  EXPECT_EQ(Format("{2} of {1}", 1, 2), "{2} of {1}");
  EXPECT_TRUE(capture.Contains("index 2 out of range (2 arguments)"));
}

}  // namespace
}  // namespace engine
