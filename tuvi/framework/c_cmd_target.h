// Message maps: a class's table of the messages it handles, searched from the most
// derived class to its bases.
#pragma once

#include "afx_types.h"
#include "c_object.h"

class CCmdTarget;

// Messages carried by the message maps.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;

namespace tuvi::framework {

// One row of a message map: a message (and for commands the control or command id)
// and the handler, called with the target object.
struct MessageMapEntry {
  UINT message = 0;  // 0 ends the table
  UINT id = 0;       // command id for WM_COMMAND
  void (*onCommand)(CCmdTarget*) = nullptr;
  void (*onTimer)(CCmdTarget*, UINT_PTR) = nullptr;
  void (*onSysCommand)(CCmdTarget*, UINT, LPARAM) = nullptr;
  void (*onPaint)(CCmdTarget*) = nullptr;
  HCURSOR (*onQueryDragIcon)(CCmdTarget*) = nullptr;
};

struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;
};

// First entry for `message` (and `id` for commands) in the map chain, or null.
const MessageMapEntry* findMessageEntry(const MessageMap* map, UINT message, UINT id);

}  // namespace tuvi::framework

#define afx_msg

#define DECLARE_MESSAGE_MAP()                                         \
 protected:                                                           \
  static const ::tuvi::framework::MessageMap* GetThisMessageMap();    \
  const ::tuvi::framework::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
  const ::tuvi::framework::MessageMap* theClass::GetMessageMap() const {                   \
    return GetThisMessageMap();                                                            \
  }                                                                                        \
  const ::tuvi::framework::MessageMap* theClass::GetThisMessageMap() {                     \
    using ThisClass [[maybe_unused]] = theClass;                                                          \
    using TheBaseClass = baseClass;                                                        \
    static const ::tuvi::framework::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                     \
  ::tuvi::framework::MessageMapEntry{}};                                      \
  static const ::tuvi::framework::MessageMap map = {&TheBaseClass::GetThisMessageMap, \
                                                    entries};                 \
  return &map;                                                                \
  }

#define ON_COMMAND(id, memberFxn)                                                   \
  ::tuvi::framework::MessageMapEntry{                                               \
      WM_COMMAND, static_cast<UINT>(id),                                            \
      [](CCmdTarget* t) { (static_cast<ThisClass*>(t)->*(memberFxn))(); }},

#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)

#define ON_WM_TIMER()                                                                    \
  ::tuvi::framework::MessageMapEntry{                                                    \
      WM_TIMER, 0, nullptr, [](CCmdTarget* t, UINT_PTR n) { static_cast<ThisClass*>(t)->OnTimer(n); }},

#define ON_WM_SYSCOMMAND()                                                             \
  ::tuvi::framework::MessageMapEntry{WM_SYSCOMMAND, 0, nullptr, nullptr,               \
                                     [](CCmdTarget* t, UINT n, LPARAM l) {             \
                                       static_cast<ThisClass*>(t)->OnSysCommand(n, l); \
                                     }},

#define ON_WM_PAINT()                                                    \
  ::tuvi::framework::MessageMapEntry{                                    \
      WM_PAINT, 0, nullptr, nullptr, nullptr,                            \
      [](CCmdTarget* t) { static_cast<ThisClass*>(t)->OnPaint(); }},

#define ON_WM_QUERYDRAGICON()                                                  \
  ::tuvi::framework::MessageMapEntry{                                          \
      WM_QUERYDRAGICON, 0, nullptr, nullptr, nullptr, nullptr,                 \
      [](CCmdTarget* t) -> HCURSOR { return static_cast<ThisClass*>(t)->OnQueryDragIcon(); }},

// Base of every class that handles messages.
class CCmdTarget : public CObject {
 public:
  static const CRuntimeClass classCCmdTarget;
  const CRuntimeClass* GetRuntimeClass() const override;

  // Calls the handler of command `id`; false when the map has none.
  virtual BOOL OnCmdMsg(UINT id);

 protected:
  static const ::tuvi::framework::MessageMap* GetThisMessageMap();
  virtual const ::tuvi::framework::MessageMap* GetMessageMap() const;

  friend class CWnd;
};
