// What the libraries above the engine keep about its scene (the scene registry, the board batches):
// one part of each kind while an engine stands, made on first use. When the engine shuts down, while
// its scene still stands, every part is told that the scene ends (newest first), then deleted; the
// next engine starts without any.
#pragma once

#include <memory>
#include <typeinfo>

class ScenePart
{
  public:
    virtual ~ScenePart() = default;
    // The scene is about to go: let go of its nodes and everything made in it.
    virtual void endScene() {}

    // The present engine's part of type T (default-constructed on first use); null without an engine.
    template <class T> static T* get()
    {
        if (!engineStands())
            return nullptr;
        if (ScenePart* part = find(typeid(T)))
            return static_cast<T*>(part);
        auto made = std::make_unique<T>();
        T* part = made.get();
        add(typeid(T), std::move(made));
        return part;
    }

    // Called by the engine as it shuts down: ends and deletes every part, also those made meanwhile.
    static void endAll();

  private:
    static bool engineStands();
    static ScenePart* find(const std::type_info& type);
    static void add(const std::type_info& type, std::unique_ptr<ScenePart> part);
};
