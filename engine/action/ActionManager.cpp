#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace eng {

ActionManager::~ActionManager() {
    for (auto& entry : targets_) {
        for (Running& r : entry->actions) r.action->release();
        entry->hold->release();
    }
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, Ref* hold, bool paused) {
    if (!action || !target || !hold) return;
    TargetEntry* entry = find(target);
    if (!entry) {
        targets_.push_back(std::make_unique<TargetEntry>(TargetEntry{target, hold, {}, paused}));
        entry = targets_.back().get();
        index_[target] = entry;
        hold->retain();
    }
    action->retain();
    entry->actions.push_back(Running{action, tick_, false});
    action->startWithTarget(target);
}

// Searches every entry, since the caller names no node and the index cannot help. The mark is set
// before stop, so a nested removal skips this action.
void ActionManager::removeAction(Action* action) {
    for (auto& entry : targets_) {
        for (Running& r : entry->actions) {
            if (r.action == action && !r.removed) {
                r.removed = true;
                r.action->stop();
            }
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (Running& r : entry->actions) {
        if (!r.removed) {
            r.removed = true;
            r.action->stop();
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeTagged(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, Node* target) { removeTagged(tag, target, true); }

void ActionManager::removeTagged(int tag, Node* target, bool all) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (Running& r : entry->actions) {
        // Marked actions stay in the list until compact, so they are passed over and a second
        // removal in the same tick reaches the next match.
        if (r.removed || r.action->getTag() != tag) continue;
        r.removed = true;
        r.action->stop();
        if (!all) break;
    }
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (const Running& r : entry->actions) {
        if (!r.removed && r.action->getTag() == tag) return r.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

// Nodes that were already paused are left out, so handing the result to resumeTargets does not
// wake them. The pointers are not retained; resuming uses them only as lookup keys and skips a
// node without an entry.
std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (auto& entry : targets_) {
        if (!entry->paused) {
            entry->paused = true;
            paused.push_back(entry->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets) resumeTarget(target);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries may be added while stepping (an action's callback starting
    // another); those wait for the next tick.
    const size_t count = targets_.size();
    for (size_t t = 0; t < count; ++t) {
        TargetEntry* entry = targets_[t].get();
        if (entry->paused) continue;
        RefPtr<Ref> holdTarget(entry->hold);
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            Running r = entry->actions[i];
            if (r.removed || r.addedTick == tick_) continue;
            RefPtr<Action> holdAction(r.action);
            r.action->step(dt);
            // The step may have removed this action or paused its node.
            Running& now = entry->actions[i];
            if (!now.removed && now.action->isDone()) {
                now.removed = true;
                now.action->stop();
            }
            if (entry->paused) break;
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    for (auto& entry : targets_) {
        auto& list = entry->actions;
        for (Running& r : list) {
            if (r.removed) r.action->release();
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const Running& r) { return r.removed; }),
                   list.end());
    }
    // Drop targets without actions; releasing may free the node, whose
    // destructor calls back into removeAllActionsFromTarget, so unlink first.
    std::vector<Ref*> freed;
    auto keep = std::stable_partition(targets_.begin(), targets_.end(),
                                      [](const std::unique_ptr<TargetEntry>& e) { return !e->actions.empty(); });
    for (auto it = keep; it != targets_.end(); ++it) {
        index_.erase((*it)->target);
        freed.push_back((*it)->hold);
    }
    targets_.erase(keep, targets_.end());
    for (Ref* node : freed) node->release();
}

}  // namespace eng
