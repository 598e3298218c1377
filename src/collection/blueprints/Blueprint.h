#pragma once

#include "data/Enums.h"

#include <QObject>
#include <QVariant>

namespace Kestrom {

class BlueprintManager;
class Card;

/// A deck recipe that comes with the game: its cards, and what unlocks it.
class Blueprint {
public:
    enum class BlueprintRequirementType { NONE, LEVEL, QUEST };

    class Builder;

    bool IsLocked() const;
    bool IsNew() const;
    bool IsUnlockPossible() const;
    int GetRequirementLevel() const;
    QString GetRequirementQuestName() const;
    QString GetReferenceName() const { return referenceName; }
    const QList<std::pair<Card*, int>>& GetCardlist() const { return cardList; }
    int GetQuantity(const Card* parCard) const;
    double GetQuorinAverage() const { return quorinAverage; }
    const QList<CardColor>& GetColors() const { return colors; }
    QString GetLocalisedName() const;
    QString GetLocalisedDescription() const;
    QString GetImageSprite() const;
    QString GetImageSpriteName() const { return imageSpriteName; }
    int GetOrder() const { return order; }
    BlueprintRequirementType GetRequirementType() const { return requirementType; }
    static int CompareBlueprint(const Blueprint& parX, const Blueprint& parY) { return parX.order - parY.order; }

private:
    QString referenceName = "UNKNOWN";
    QString imageSpriteName;
    int order = 0;
    BlueprintRequirementType requirementType = BlueprintRequirementType::NONE;
    QVariant requirementParam;
    /// In the order of the recipe.
    QList<std::pair<Card*, int>> cardList;
    QList<CardColor> colors;
    double quorinAverage = 0;
};

class Blueprint::Builder {
public:
    Builder& Name(const QString& parName);
    Builder& ImageSpriteName(const QString& parName);
    Builder& Order(int parOrder);
    Builder& RequirementType(BlueprintRequirementType parType);
    Builder& RequirementParam(const QVariant& parParam);
    Builder& DeckElement(Card* parCard, int parQuantity);
    Blueprint Build();
    bool HasImage() const { return !blueprint.imageSpriteName.isEmpty(); }

private:
    Blueprint blueprint;
    int cardCount = 0;
};

/// Every packaged blueprint, and which of them this account has unlocked and not yet looked at.
class BlueprintManager : public QObject {
    Q_OBJECT

public:
    static constexpr auto UNLOCKED_BLUEPRINTS_PREFERENCE_ID = "blueprintsUnlocked";
    static constexpr auto NEW_BLUEPRINTS_PREFERENCE_ID = "blueprintsNew";
    static constexpr auto BLUEPRINT_FOLDER = "Blueprints";
    static constexpr auto REFERENCE_NAME_METADATA = "Name";
    static constexpr auto IMAGE_METADATA = "Image";
    static constexpr auto ORDER_METADATA = "Order";
    static constexpr auto REQUIREMENT_TYPE_METADATA = "RequirementType";
    static constexpr auto REQUIREMENT_PARAM_METADATA = "RequirementParam";

    using QObject::QObject;
    /// The manager of the running game; a `Failure` when there is none.
    static BlueprintManager& Get();

    void InitialiseBlueprints();
    /// Reads one blueprint's text; `parSource` names it in errors.
    static Blueprint Parse(const QString& parSource, const QString& parText);
    QList<const Blueprint*> GetBlueprints() const;
    const Blueprint* GetBlueprint(const QString& parBlueprintName) const;
    bool IsLocked(const Blueprint& parBlueprint);
    bool IsNew(const Blueprint& parBlueprint);
    void MarkAsSeen(const QList<const Blueprint*>& parBlueprints);
    /// Unlocks whatever can be, and answers what was.
    QList<const Blueprint*> GetBlueprintRewards();
    QString GetNewBlueprintPref();

private:
    void LoadLists();
    static QString Joined(const QStringList& parNames);

    std::vector<Blueprint> blueprints;
    std::optional<QStringList> unlockedBlueprintIds;
    std::optional<QStringList> newBlueprintIds;
};

} // namespace Kestrom
