// The one record of what is selected in the 3D views: three selection levels, the highlight
// colour of each, and the turning of a mouse ray into a selection change.
#pragma once

#include "renderwindow/engine/SelectionItem.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreRay.h>

#include <QMetaType>
#include <QObject>

#include <array>
#include <map>
#include <vector>

class SelectionManager : public QObject
{
    Q_OBJECT

  public:
    // What one change selected and deselected, by level.
    struct ActionData
    {
        std::map<int, std::vector<SelectionItem>> selected;
        std::map<int, std::vector<SelectionItem>> deselected;
    };

    static constexpr int LevelCount = 3;

    // The new manager becomes the process-wide instance.
    SelectionManager();
    ~SelectionManager() override;

    static SelectionManager* getInstance();

    void setSelectableMask(int mask) { m_selectableMask = mask; }
    int getSelectableMask() const { return m_selectableMask; }
    void setMultiSelection(bool on) { m_multiSelection = on; }
    bool isMultiSelection() const { return m_multiSelection; }
    void setCurrentLevel(int level);
    int getCurrentLevel() const { return m_currentLevel; }
    void setSelectionMode(int mode);
    int getSelectionMode() const { return m_selectionMode; }
    const Ogre::ColourValue& getLevelColour(int level) const;

    std::vector<SelectionItem>& getSelectionList(int level);
    ISceneObject* getLastPickedObject() const { return m_lastItem.object; }
    const SelectionItem& getLastItem() const { return m_lastItem; }
    int findItem(int level, const SelectionItem& item) const;
    void setItemSelectedAtLevel(int level, const SelectionItem& item, bool on);
    void setItemSelected(const SelectionItem& item, bool on);
    // Un-highlights and removes the item at that position of the current level; returns the
    // position after it.
    int deselectAt(int position);
    void applyHighlight(const SelectionItem& item, bool on, const Ogre::ColourValue& colour);
    bool clear(bool allLevels, ActionData* record = nullptr);
    void clearSelection(bool allLevels);
    bool isObjectSelected(const ISceneObject* object) const;
    void refreshHighlight(ISceneObject* object);
    bool pickByRay(const Ogre::Ray& ray, int mode, ISceneObject* root, bool additive,
                   Ogre::Vector3* hitPoint = nullptr);
    // The item that a pick along the ray would select, without selecting it; empty over nothing.
    SelectionItem itemAtRay(const Ogre::Ray& ray, int mode, ISceneObject* root) const;
    void notifyChanged();

  signals:
    void selectionChanged(SelectionManager::ActionData data);

  private:
    bool isSelectable(int bit) const { return (m_selectableMask & bit) != 0; }
    ISceneObject* hitByRay(const Ogre::Ray& ray, int mode, Ogre::Vector3* hitPoint, int& triangle,
                           int& subMesh) const;
    SelectionItem itemForHit(ISceneObject* hit, int triangle, int subMesh, int mode, ISceneObject* root) const;
    static int levelIndex(int level);

    int m_currentLevel = 0;
    bool m_multiSelection = false;
    SelectionItem m_lastItem;
    std::array<std::vector<SelectionItem>, LevelCount> m_lists;
    std::array<Ogre::ColourValue, LevelCount> m_levelColours;
    int m_selectionMode = 0;
    int m_selectableMask = SelectionItem::AllKinds;
};

Q_DECLARE_METATYPE(SelectionManager::ActionData)
