#pragma once

#include "engine/log/Failure.h"

#include <QQmlComponent>
#include <QQuickItem>

// What can be done with any item of a scene, be it a `Node` or plain QML. A null item is ignored.
namespace engine {

void SetActive(QQuickItem* parItem, bool parIsActive);
/// The item's own flag. `isVisible()` also takes its ancestors into account.
bool IsActiveSelf(const QQuickItem* parItem);

/// Destroys an item with all below it, or one behaviour, at the end of the frame. Asking twice is harmless.
void Destroy(QObject* parObject, double parDelay = 0);

enum class Placement { KEEP_LOCAL, KEEP_WORLD };
/// The new parent also takes over ownership. No parent means the same as for `InstantiateItem`.
void SetParent(QQuickItem* parItem, QQuickItem* parParent, Placement parPlacement = Placement::KEEP_LOCAL);
QQuickItem* ParentOf(const QQuickItem* parItem);
QList<QQuickItem*> ChildrenOf(const QQuickItem* parItem);

/// Calls `parVisit` for the item, its behaviours, and so on for everything below it.
void VisitTree(QQuickItem* parItem, bool parIncludesInactive, const std::function<void(QObject*)>& parVisit);

/// Makes a copy of a template. Without a parent it goes to the current `World` if it is a `WorldNode`, else to
/// the active scene. `parFields` are set before its first step. A missing or broken template is a `Failure`.
QQuickItem* InstantiateItem(QQmlComponent* parTemplate, QQuickItem* parParent, const QVariantMap& parFields = {});

/// The item itself if it is a `T`, else its first behaviour that is.
template <class T>
T* GetComponent(QQuickItem* parItem) {
    if (!parItem)
        return nullptr;
    if (T* locSelf = dynamic_cast<T*>(parItem))
        return locSelf;
    for (QObject* locChild : parItem->children())
        if (T* locFound = qobject_cast<QQuickItem*>(locChild) ? nullptr : dynamic_cast<T*>(locChild))
            return locFound;
    return nullptr;
}

template <class T>
QList<T*> GetComponentsInChildren(QQuickItem* parItem, bool parIncludesInactive = false) {
    QList<T*> locFound;
    VisitTree(parItem, parIncludesInactive, [&](QObject* parObject) {
        if (T* locMatch = dynamic_cast<T*>(parObject))
            locFound.append(locMatch);
    });
    return locFound;
}

template <class T>
T* GetComponentInChildren(QQuickItem* parItem, bool parIncludesInactive = false) {
    return GetComponentsInChildren<T>(parItem, parIncludesInactive).value(0);
}

template <class T>
T* GetComponentInParent(QQuickItem* parItem) {
    for (; parItem; parItem = ParentOf(parItem))
        if (T* locFound = GetComponent<T>(parItem))
            return locFound;
    return nullptr;
}

/// The `T` of a new copy of `parTemplate`; a copy that has none is destroyed, and that is a `Failure`.
template <class T>
T* ComponentOfCopy(QQuickItem* parCopy, const QQmlComponent* parTemplate) {
    if (T* locFound = GetComponent<T>(parCopy))
        return locFound;
    Destroy(parCopy);
    throw Failure(QString("%1 is no %2").arg(parTemplate->url().fileName(), T::staticMetaObject.className()));
}

template <class T = QQuickItem>
T* Instantiate(QQmlComponent* parTemplate, QQuickItem* parParent = nullptr, const QVariantMap& parFields = {}) {
    return ComponentOfCopy<T>(InstantiateItem(parTemplate, parParent, parFields), parTemplate);
}

/// `InstantiateItem` for a template that play makes again and again: the copy was made ahead (see `Spares`).
QQuickItem* InstantiateItemFromSpare(QQmlComponent* parTemplate, QQuickItem* parParent);

template <class T>
T* InstantiateFromSpare(QQmlComponent* parTemplate, QQuickItem* parParent = nullptr) {
    return ComponentOfCopy<T>(InstantiateItemFromSpare(parTemplate, parParent), parTemplate);
}

/// Makes a bare scene object of a C++ class, without a template.
template <class T>
T* CreateNode(QQuickItem* parParent, const QString& parName = {}) {
    T* locNode = new T;
    locNode->setObjectName(parName);
    SetParent(locNode, parParent);
    return locNode;
}

} // namespace engine
