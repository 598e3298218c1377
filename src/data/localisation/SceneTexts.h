#pragma once

#include "engine/Field.h"

#include <QtQml/qqmlregistration.h>

namespace Kestrom {

/// What Loc.qml needs to look texts up and to follow the language.
class SceneTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// Grows with every change of language.
    SHOWN(int, revision);

public:
    SceneTexts() { current = this; }

    /// Makes every binding look its text up again.
    static void Refresh();
    /// A binding passes the revision only to depend on it.
    Q_INVOKABLE QString lookUp(int parRevision, const QString& parKey, const QVariantList& parParameters) const;

private:
    static inline QPointer<SceneTexts> current;
};

} // namespace Kestrom
