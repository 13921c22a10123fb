#pragma once

#include <string>

namespace kova { namespace system { namespace this_thread {

// Names the calling thread. A name longer than 16 bytes is cut to its first 16 bytes, with
// a warning on "kova.system.this_thread"; the operating system keeps at most 15 of them.
void setName(const std::string& name);

}}} // namespace kova::system::this_thread
