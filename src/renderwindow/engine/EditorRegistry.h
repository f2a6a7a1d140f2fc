// Reference-counted in-view editors, one per board scene object, shared by the views. The editor
// classes live above the engine, so the registry makes and deletes them through hooks their library
// installs.
#pragma once

#include "platform/Hook.h"

#include <map>
#include <utility>

class ISceneObject;

template <class Editor> class EditorRegistry
{
  public:
    using MakerHook = platform::Hook<Editor*(ISceneObject*)>;
    using DisposerHook = platform::Hook<void(Editor*)>;

    EditorRegistry(const MakerHook& maker, const DisposerHook& disposer) : m_maker(maker), m_disposer(disposer)
    {
    }
    EditorRegistry(const EditorRegistry&) = delete;
    EditorRegistry& operator=(const EditorRegistry&) = delete;
    ~EditorRegistry() { clear(); }

    // The object's editor with its count raised by one; made on first use. Null when no editor
    // library has installed the maker.
    Editor* acquire(ISceneObject* object)
    {
        auto it = m_entries.find(object);
        if (it == m_entries.end())
        {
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
    void dispose(Editor* editor) { m_disposer(editor); }

    const MakerHook& m_maker;
    const DisposerHook& m_disposer;
    std::map<ISceneObject*, std::pair<Editor*, int>> m_entries;
};
