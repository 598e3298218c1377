#pragma once

#include "modes/solo/QuestLayout.h"

namespace Kestrom {

/// A chapter of the campaign: quest tiles laid out on a picture, each at the dock of its quest.
class CampaignChapterLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// Pairs `{questModelId: 3, dock: someItem}`.
    FIELD(QVariantList, questDockLayouts);

public:
    QMap<int, QPointer<QuestLayout>> questLayouts;

protected:
    void OnCreate() override;
    void OnEnable() override { OnConcreteEnable(); }
    virtual void OnConcreteEnable();
};

/// The chapter of the prologue screen.
class PrologueChapterLayout : public CampaignChapterLayout {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Kestrom
