#pragma once

#include "engine/picture/Sprite.h"
#include "engine/text/Label.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

class QuestModel;

/// What a quest tile and an act tile share: the quest they show, the lane they stand on and their start button.
class LaneElementLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(engine::Label, debugIdText);
    LINK(Kestrom::QuorinButtonDock, startButton);
    LINK(engine::Sprite, illustration);
    LINK(QQuickItem, lockPanel);
    /// -1 for a tile outside the lanes.
    FIELD(int, laneId, -1);
    FIELD(int, questModelId, -1);

public:
    virtual void SetQuest(const QuestModel& parQuestModel, int parLaneId) = 0;
    int GetQuestModelId() const { return questModelId; }
    /// On a server that plays for real, the replay list holds only what was won.
    static bool IsOnProdServer();

protected:
    void SetStartInteractable(bool parIsInteractable) {
        if (startButton)
            startButton->interactable = parIsInteractable;
    }
    /// The picture of that name, or the common one.
    static QString PictureOr(const QString& parName);
};

} // namespace Kestrom
