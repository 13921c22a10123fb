// A menu: the items a window's system menu shows.
#pragma once

#include <vector>

#include "afx_types.h"
#include "c_string.h"

class CMenu {
 public:
  struct Item {
    UINT flags;
    UINT_PTR id;
    CString text;
  };

  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
    items_.push_back(Item{flags, id, CString(text)});
    return TRUE;
  }
  const std::vector<Item>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  std::vector<Item> items_;
};
