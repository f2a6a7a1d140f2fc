#include "renderwindow/engine/ScenePart.h"

#include "renderwindow/engine/OgreEngine.h"

#include <typeindex>
#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<std::type_index, std::unique_ptr<ScenePart>>>& parts()
{
    static std::vector<std::pair<std::type_index, std::unique_ptr<ScenePart>>> list;
    return list;
}
} // namespace

bool ScenePart::engineStands()
{
    return OgreEngine::getInstance() != nullptr;
}

ScenePart* ScenePart::find(const std::type_info& type)
{
    for (const auto& entry : parts())
        if (entry.first == std::type_index(type))
            return entry.second.get();
    return nullptr;
}

void ScenePart::add(const std::type_info& type, std::unique_ptr<ScenePart> part)
{
    parts().emplace_back(std::type_index(type), std::move(part));
}

void ScenePart::endAll()
{
    auto& list = parts();
    // Ending one part may reach another (the registry's boards leave the batches) or make one: by
    // index, so that the list may grow meanwhile.
    for (size_t ended = 0; ended < list.size();)
    {
        const size_t count = list.size();
        for (size_t i = count; i-- > ended;)
            list[i].second->endScene();
        ended = count;
    }
    while (!list.empty())
    {
        std::unique_ptr<ScenePart> part = std::move(list.back().second);
        list.pop_back();
        part.reset();
    }
}
