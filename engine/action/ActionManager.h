// Runs every node's actions, once a tick, in the order the nodes first got an
// action and, per node, in the order the actions were started. An action
// started during a tick takes its first step on the next tick. The manager
// sits below the scene module: a node is only a key here, kept alive through
// the Ref it is handed with.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;
class Ref;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // hold: the target itself, as the Ref kept alive while it has actions.
    void addAction(Action* action, Node* target, Ref* hold, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every node that has running actions and returns those nodes.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // Marks the start of a tick: what is added from here on waits for the next.
    void startTick() { ++tick_; }
    void update(float dt);

private:
    struct Running {
        Action* action;  // retained
        uint64_t addedTick;
        bool removed;
    };
    struct TargetEntry {
        Node* target;
        Ref* hold;     // the target, retained while it has actions
        std::vector<Running> actions;
        bool paused;
    };

    TargetEntry* find(const Node* target) const;
    // Stops the first (or every) running action of the target with the tag.
    void removeTagged(int tag, Node* target, bool all);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> targets_;
    std::unordered_map<const Node*, TargetEntry*> index_;
    uint64_t tick_ = 0;
    bool updating_ = false;
};

}  // namespace eng
