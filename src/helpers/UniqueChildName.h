// Names kept apart among the children of one kind under one parent: a name that another child of the
// kind bears becomes name + "_" + the smallest free number from 1. Names compare as exact byte strings.
#pragma once

#include "helpers/CModelHelper.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

// First the name as given, second the unique name for it; equal when no rename is needed.
using NamePair = std::pair<std::string, std::string>;

// A name no child of the helper's kind under the parent bears, leaving out the child under the
// excluded key (-1 leaves none out). The suffix always goes onto the given name: Side_1 taken gives
// Side_1_1; gaps are filled. Reads only. Removed children awaiting deletion do not count.
template <class Parent, class Child, ItemKind Kind>
std::string makeUniqueChildName(const std::string& name, int excludedKey,
                                CModelHelper<Parent, Child, Kind>* helper, Parent* parent)
{
    if (!helper || !parent)
        return name;
    const int count = helper->getChildCount(parent);
    if (count == 0)
        return name;

    // One pass collects the other children's names; a candidate is then a set lookup.
    std::unordered_set<std::string> taken;
    for (int index = 0; index < count; ++index)
    {
        int key = -1;
        Child* child = helper->getChildAt(parent, index, &key);
        if (child && key != excludedKey)
            taken.insert(helper->getChildName(child));
    }

    std::string candidate = name;
    for (int counter = 1; taken.count(candidate) > 0; ++counter)
        candidate = name + "_" + std::to_string(counter);
    return candidate;
}

// Names the child under the key uniquely among its siblings, starting from the proposed name or,
// when that is empty, from the child's current name; writes the name into the child and returns it.
// Without such a child nothing is written and the proposed name comes back.
template <class Parent, class Child, ItemKind Kind>
std::string assignUniqueChildName(int childKey, CModelHelper<Parent, Child, Kind>* helper, Parent* parent,
                                  std::string proposedName)
{
    if (!helper || !parent)
        return proposedName;
    Child* child = helper->getChildById(parent, childKey);
    if (!child)
        return proposedName;
    const std::string base = proposedName.empty() ? helper->getChildName(child) : proposedName;
    std::string unique = makeUniqueChildName(base, childKey, helper, parent);
    helper->setChildName(child, unique);
    return unique;
}

// The name paired with its unique form under the helper and parent, for the child under the key.
template <class Parent, class Child, ItemKind Kind>
std::unique_ptr<NamePair> makeRenameProposal(const std::string& name, int key,
                                             CModelHelper<Parent, Child, Kind>* helper, Parent* parent)
{
    return std::make_unique<NamePair>(name, makeUniqueChildName(name, key, helper, parent));
}
