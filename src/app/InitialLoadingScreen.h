#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// The first scene: a progress bar for as long as the main scene loads.
class InitialLoadingScreen : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, loadingImage);
    LINK(QQuickItem, loadingText);
    LINK(QQuickItem, progressBar);
    FIELD(double, timeBetweenLetterUpdate, 0.1);
    SHOWN(double, progress);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine LoadMainScene();

    double lastLengthUpdateTime = 0;
};

} // namespace Kestrom
