#include "engine/ui/FocusRoles.h"

#include "engine/scene/Node.h"

namespace eng {

void addFocusRole(Node* node, FocusRole role) {
    if (node) node->setFocusRoles(node->getFocusRoles() | role);
}

bool hasFocusRole(const Node* node, FocusRole role) { return node && (node->getFocusRoles() & role) != 0; }

}  // namespace eng
