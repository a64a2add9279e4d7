#pragma once
// A list's Click as the screens rely on it: it runs once for every mouse
// click on an item, also when the item clicked is already the selected one,
// and once for every change of the selected row by the keyboard or by code.

#include <functional>

class QListWidget;

namespace ovix {

void onListClick(QListWidget* list, std::function<void()> handler);

}  // namespace ovix
