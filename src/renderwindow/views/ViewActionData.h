// The record a view emits with every camera motion and view-kind change.
#pragma once

#include <OGRE/OgreVector.h>

#include <QMetaType>

struct ViewActionData
{
    enum Kind
    {
        Zoom = 0,
        Pan = 1,
        Rotate = 2,
        ViewKindChanged = 3
    };

    int kind = Zoom;
    int oldViewType = 0;
    int newViewType = 0;
    Ogre::Vector3 oldPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 newPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 oldAngles = Ogre::Vector3::ZERO;
    Ogre::Vector3 newAngles = Ogre::Vector3::ZERO;
    float oldZoom = 0.0f;
    float newZoom = 0.0f;
};

Q_DECLARE_METATYPE(ViewActionData)
