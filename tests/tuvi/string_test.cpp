/*
 * Takes one CString through formatting, direct writes to its buffer and emptying, each step
 * starting from the text the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/c_string.h"

namespace {

TEST(CStringText, FormatsWhateverTheLengthAndHandsOutItsBuffer) {
  CString text;
  text.Format("%d.%d.%d.%d", 10, 0, 0, 5);
  EXPECT_EQ(std::string(text), "10.0.0.5");
  EXPECT_FALSE(text.IsEmpty());

  // 5000 characters, a dash and one digit make 5002, so the last four start at 4998.
  const std::string longPart(5000, 'x');
  text.Format("%s-%d", longPart.c_str(), 7);
  EXPECT_EQ(text.GetLength(), 5002);
  EXPECT_EQ(text.str().substr(4998), "xx-7");

  std::string host(text.GetBuffer(0));
  EXPECT_EQ(host.size(), 5002u);
  char* buffer = text.GetBuffer(16);
  buffer[0] = 'o';
  buffer[1] = 'k';
  buffer[2] = '\0';
  // The length is taken again from the terminator written above: 5002 becomes 2.
  text.ReleaseBuffer();
  EXPECT_EQ(text, CString("ok"));

  text.Empty();
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
}

}  // namespace
