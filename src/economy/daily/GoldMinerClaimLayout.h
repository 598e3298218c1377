#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

/// The short message that tells what the gold miner has brought.
class GoldMinerClaimLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, text);
    LINK(Kestrom::Clickable, backgroundButton);
    /// Seconds of real time.
    FIELD(int, showDuration, 4);

public:
    void Show(const QString& parText);
    void Hide() { SetActive(false); }
    int GetShowDuration() const { return showDuration; }

protected:
    void OnCreate() override;
};

} // namespace Kestrom
