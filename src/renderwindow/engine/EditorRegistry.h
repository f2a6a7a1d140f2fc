// Reference-counted in-view editors, one per board scene object, shared by the views. The editor
// classes live above the engine, so their library hands the engine a maker and a disposer.
#pragma once

#include "platform/MissingHooks.h"

#include <functional>
#include <map>
#include <utility>

class ISceneObject;

template <class Editor> class EditorRegistry
{
  public:
    using Maker = std::function<Editor*(ISceneObject*)>;
    using Disposer = std::function<void(Editor*)>;

    // hook names the maker in the log when an editor is asked for before any was registered.
    explicit EditorRegistry(const char* hook = "The in-view editor maker") : m_hook(hook) {}
    EditorRegistry(const EditorRegistry&) = delete;
    EditorRegistry& operator=(const EditorRegistry&) = delete;
    ~EditorRegistry() { clear(); }

    void setFactory(Maker maker, Disposer disposer)
    {
        m_maker = std::move(maker);
        m_disposer = std::move(disposer);
    }

    // The object's editor with its count raised by one; made on first use. Null when no editor
    // library has registered a maker.
    Editor* acquire(ISceneObject* object)
    {
        auto it = m_entries.find(object);
        if (it == m_entries.end())
        {
            if (!m_maker)
            {
                platform::reportMissingHook(m_hook, "no in-view editor opens");
                return nullptr;
            }
            Editor* editor = m_maker(object);
            if (!editor)
                return nullptr;
            it = m_entries.emplace(object, std::make_pair(editor, 0)).first;
        }
        ++it->second.second;
        return it->second.first;
    }

    // Lowers the count; the last release deletes the editor. Unknown objects are ignored.
    void release(ISceneObject* object)
    {
        auto it = m_entries.find(object);
        if (it == m_entries.end())
            return;
        if (--it->second.second <= 0)
        {
            Editor* editor = it->second.first;
            m_entries.erase(it);
            dispose(editor);
        }
    }

    Editor* find(ISceneObject* object) const
    {
        auto it = m_entries.find(object);
        return it == m_entries.end() ? nullptr : it->second.first;
    }

    int count(ISceneObject* object) const
    {
        auto it = m_entries.find(object);
        return it == m_entries.end() ? 0 : it->second.second;
    }

    // Deletes every editor still held.
    void clear()
    {
        auto entries = std::move(m_entries);
        m_entries.clear();
        for (auto& entry : entries)
            dispose(entry.second.first);
    }

  private:
    void dispose(Editor* editor)
    {
        if (m_disposer)
            m_disposer(editor);
    }

    const char* m_hook;
    Maker m_maker;
    Disposer m_disposer;
    std::map<ISceneObject*, std::pair<Editor*, int>> m_entries;
};
