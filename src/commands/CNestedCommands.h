// A list of commands run as one undo step: children execute in order and undo in reverse order (sibling
// deletions in their own order). The
// composite owns its children unless it was made as a view onto commands owned elsewhere.
#pragma once

#include "commands/CCommand.h"
#include "model/ElementChangeSource.h"

#include <utility>
#include <vector>

class CNestedCommands : public CCommand
{
  public:
    using ChildResult = std::pair<eElementChangeSource, ActionDetails*>;

    // ownsChildren false: the children belong to someone else (the history) and are not freed here.
    explicit CNestedCommands(bool ownsChildren = true);
    ~CNestedCommands() override;

    // The command as a composite when its dynamic type is exactly CNestedCommands, else null.
    static CNestedCommands* exactly(ICommand* command);

    // Appends a child and takes ownership; null is ignored.
    void addCommand(ICommand* command);
    const std::vector<ICommand*>& getCommands() const { return m_children; }
    // (change source, record) of every leaf command of the last execute, in execution order; the
    // records stay owned by the children.
    std::vector<ChildResult> getChildResults() const { return m_results; }
    void setNotifyPerChild(bool notify) { m_notifyPerChild = notify; }
    bool isNotifyPerChild() const { return m_notifyPerChild; }
    bool hasNotifyingChild() const;

    // With notifyPerChild set, every child but the last is announced through the controller; the
    // last one is left to the caller. Expects at least one child. Stops at a child that misses its
    // target (then missed itself); its undo then takes back, silently, only the children that ran.
    ActionDetails* execute(IModel* model) override;
    // The reverse: children n-1 to 1 are announced under the controller's execution block, child 0
    // is left to the caller. Deletions of sibling elements of one kind undo in their own order
    // instead (children 0 to n-2 announced, the last one left to the caller).
    ActionDetails* undo(IModel* model) override;
    // The first child's source after an undo, else the last child's.
    eElementChangeSource getChangeSource() override;
    // Whether any child changes the design.
    bool changesDesign() const override;
    // The child that missed in the last execute, else the last child that has words for itself.
    std::string describe() const override;

  private:
    // Every child deletes a different element of one kind under the same parent.
    bool deletesSiblings() const;

    bool m_undone = false;
    std::vector<ICommand*> m_children;
    bool m_notifyPerChild = false;
    std::vector<ChildResult> m_results;
    bool m_ownsChildren;
    // Children that ran in the last execute; all of them unless one missed (then the execute stopped).
    size_t m_executedCount = 0;
    const ICommand* m_missedChild = nullptr;
};
