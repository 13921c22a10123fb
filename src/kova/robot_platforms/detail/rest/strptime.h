#pragma once

#include <ctime>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

// Reads `text` by `format` into `tm` and returns the position after the last character
// consumed, or null when the text does not match. Only the fields of the directives met
// are written: the caller zeroes `tm` first. Always call it qualified: the C library's
// function of the same name parses differently.
//
// Format: a white-space character skips any white space (none included); "%" starts a
// directive, optionally after any number of the modifiers E and O; every other character
// must match exactly. Numbers take digits while the value stays within reach of the
// directive's upper bound and no more digits than that bound has (no sign, no blank), and
// must then lie within the bounds. Names match case-insensitively, full name before
// abbreviation. Directives:
//   %% "%"                      %a %A weekday name (tm_wday)   %b %B %h month name (tm_mon)
//   %C century 0-99             %c "%x %X"                     %D %x "%m/%d/%y"
//   %d %e day 1-31              %H %k hour 0-23                %I %l hour 1-12 (12 as 0)
//   %j day of year 1-366        %M minute 0-59                 %m month 1-12
//   %n %t any white space       %R "%H:%M"                     %S second 0-61
//   %T %X "%H:%M:%S"            %U %W week 0-53 (not stored)   %w weekday 0-6
//   %Y year 0-9999              %y year in century 0-99: alone 00-68 are 2000-2068 and 69-99
//                               1969-1999; after %C or %y it replaces the year's last two digits
// Any other conversion character fails the parse.
const char* strptime(const char* text, const char* format, std::tm* tm);

}}}} // namespace kova::robot_platforms::detail::rest
