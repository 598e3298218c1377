#pragma once

#include "link/actions/SchedulableServerAction.h"
#include "ui/dialogs/DialogMessage.h"

namespace Kestrom {

class AttentionComponent;
class GameEntity;

/// "~showText": a text of a guided match beside an entity or a part of the display, or in the blocking prompt.
/// While it blocks, the queue waits until the player has read it.
class ShowText : public SchedulableServerAction {
    Q_OBJECT

public:
    QString target;
    QPointer<QQuickItem> targetObject;
    QString text;
    DialogMessage::TextType textType = DialogMessage::TextType::HINT;
    bool hideOnTargetClick = false;
    int lifetime = 0;
    bool blockDuringLifetime = false;
    QPointer<TextHint> textPanel;
    QPointer<AttentionComponent> attentionComponent;

protected:
    engine::Routine ConcreteRun() override;

private:
    engine::Routine ShowWithoutTarget();
    engine::Routine ShowOnTarget();
};

/// "~hideText": clears the texts of an entity or a part of the display, or the blocking prompt.
class HideText : public SchedulableServerAction {
    Q_OBJECT

public:
    QString target;
    QPointer<QQuickItem> targetObject;

protected:
    engine::Routine ConcreteRun() override;
};

/// "~showImage": a hint picture in the blocking prompt, until the player dismisses it.
class ShowImage : public SchedulableServerAction {
    Q_OBJECT

public:
    QString imageName;

protected:
    engine::Routine ConcreteRun() override;
};

/// The element that a line of a guided match names: an entity by its id, or a part of the display by its name.
/// A `Failure` for a name that neither knows. Empty names none.
QQuickItem* ResolveScriptTarget(const QString& parTarget);

} // namespace Kestrom
