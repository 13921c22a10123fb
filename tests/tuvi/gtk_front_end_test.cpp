/*
 * Checks that initialising the GTK front end adopts the environment's LC_CTYPE while LC_NUMERIC
 * stays "C", so that 1.5 is still printed and parsed with a point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/gtk_front_end.h"

namespace {

// With or without a display: the locale is set before the display is opened.
TEST(GtkFrontEnd, TakesTheUserLocaleButKeepsNumbersInTheCForm) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  tuvi::framework::GtkFrontEnd gtk;
  char name[] = "test";
  char* args[] = {name, nullptr};
  int argc = 1;
  char** argv = args;
  gtk.initialise(argc, argv);
  // Both names are copied into strings, since a later setlocale call may overwrite the text it
  // returned.
  const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
  const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
  char number[16];
  std::snprintf(number, sizeof number, "%.1f", 1.5);
  const double parsed = std::atof("1.5");
  std::setlocale(LC_ALL, "C");
  ::unsetenv("LC_ALL");
  EXPECT_EQ(ctype, "C.UTF-8");
  EXPECT_EQ(numeric, "C");
  EXPECT_STREQ(number, "1.5");
  EXPECT_EQ(parsed, 1.5);
}

}  // namespace
