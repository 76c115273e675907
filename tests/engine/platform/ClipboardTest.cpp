// The clipboard keeps the copied text and hands it to the backend.
#include "engine/platform/Clipboard.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Checks that Clipboard remembers the last text set and passes each copy to the installed backend
// function. Clipboard is static, so the reset after each test matters: without it, text or a
// backend holding references to a finished test's locals would carry over.
class ClipboardTest : public ::testing::Test {
 protected:
  void TearDown() override { Clipboard::Reset(); }
};

TEST_F(ClipboardTest, HeadlessTheTextIsKeptAndReadsBack) {
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("save code 42");
  EXPECT_EQ(Clipboard::GetText(), "save code 42");
  Clipboard::SetText("ünïcode ✓");
  EXPECT_EQ(Clipboard::GetText(), "ünïcode ✓");
}

TEST_F(ClipboardTest, TheBackendGetsEveryCopyAndARefusalIsLogged) {
  std::vector<std::string> given;
  bool accept = true;
  Clipboard::Install([&](const std::string& text) {
    given.push_back(text);
    return accept;
  });
  Clipboard::SetText("one");
  // The backend captured accept by reference, so it refuses from the next call on. The refused
  // text is still kept for GetText.
  accept = false;
  LogCapture log;
  Clipboard::SetText("two");
  EXPECT_EQ(given, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(log.Contains("did not take"));
  EXPECT_EQ(Clipboard::GetText(), "two");
  Clipboard::Install({});
  Clipboard::SetText("three");
  EXPECT_EQ(given.size(), 2u) << "a removed backend gets nothing";
}

}  // namespace
}  // namespace engine
