#include "c_cmd_target.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};
const CRuntimeClass CCmdTarget::classCCmdTarget = {"CCmdTarget", RUNTIME_CLASS(CObject)};

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return RUNTIME_CLASS(CCmdTarget); }

namespace tuvi::framework {

const MessageMapEntry* findMessageEntry(const MessageMap* map, UINT message, UINT id) {
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
      if (e->message == message && (message != WM_COMMAND || e->id == id)) {
        return e;
      }
    }
  }
  return nullptr;
}

}  // namespace tuvi::framework

const tuvi::framework::MessageMap* CCmdTarget::GetThisMessageMap() {
  static const tuvi::framework::MessageMapEntry entries[] = {tuvi::framework::MessageMapEntry{}};
  static const tuvi::framework::MessageMap map = {nullptr, entries};
  return &map;
}

const tuvi::framework::MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT id) {
  const auto* entry = tuvi::framework::findMessageEntry(GetMessageMap(), WM_COMMAND, id);
  if (entry == nullptr) {
    return FALSE;
  }
  entry->onCommand(this);
  return TRUE;
}
