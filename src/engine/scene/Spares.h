#pragma once

#include "engine/Service.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace engine {

/// Copies of the templates that play makes again and again, such as effects, made ahead in a frame that made and
/// destroyed nothing, so that the frame that needs one does not also pay for building it. A spare waits outside
/// every scene and window, so nothing of it runs and no search finds it; it dies with its template.
class Spares : public Service<Spares> {
public:
    Spares();
    ~Spares();

    /// As `InstantiateItem` without fields: the template's spare if one is ready, else a new copy. Either way the
    /// next spare of the template is made ahead.
    QQuickItem* Take(QQmlComponent* parTemplate, QQuickItem* parParent);
    /// For the end of a quiet frame: makes one of the spares that were asked for.
    void MakeOneAhead();
    /// Null while none is ready.
    QQuickItem* SpareOf(const QQmlComponent* parTemplate) const;

private:
    struct Kept {
        QQmlComponent* source;
        QPointer<QQuickItem> spare;
        bool isWanted = false;
    };

    void Drop(const QObject* parTemplate);

    std::unique_ptr<QQuickItem> parking;
    std::vector<Kept> kept;
};

} // namespace engine
