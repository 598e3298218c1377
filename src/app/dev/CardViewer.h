#pragma once

#include "collection/card_face/CardLayout.h"
#include "data/cards/Card.h"
#include "data/rooms/DeckRooms.h"
#include "engine/scene/Node.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/Toggle.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("engine/text/Label.h")

namespace engine {
class Label;
} // namespace engine

namespace Kestrom {

/// The card exporter: draws every card of the collection as a picture in each chosen language, writes the
/// names and texts to a table beside them, copies the small card pictures, and then quits.
class CardViewer : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(qint32, textureWidth, 1024);
    FIELD(qint32, textureHeight, 1024);
    /// Card ids separated by ";" or ","; empty, every card.
    LINK(Kestrom::MobileFriendlyTextInput, cardListInputField);
    LINK(Kestrom::QuorinButtonDock, exportButton);
    LINK(engine::Label, miniCardProgressionText);
    LINK(QQuickItem, cardDock);
    /// What is drawn into each picture: the card face and whatever frames it.
    LINK(QQuickItem, cardCamera);
    LINK(QQuickItem, toggleDock);
    /// A `Toggle` with a `text`.
    LINK(QQmlComponent, toggleTemplate);
    LINK(QQuickItem, uiCanvas);
    /// Left out, the room "collection".
    LINK(Kestrom::DataRoomCollection, dataRoomCollection);
    /// Why the last export did not start or went wrong, for the tool's own screen.
    SHOWN(QString, problemText);

public:
    static constexpr auto CARD_EXPORT_DIRECTORY_PATH = "../CardExport";
    static constexpr auto MINICARD_SOURCE_DIRECTORY_PATH = "../Assets/Data/Textures/Cards/Images/Resources";
    static constexpr auto MINICARD_EXPORT_DIRECTORY_NAME = "MiniCards";
    /// Higher ids are the game's own pieces, not cards.
    static constexpr qint64 LAST_EXPORTED_ID = 9989;

    void OnExportCards();

    /// One line for the name and one for the text, with the text's line breaks written as "\n".
    static QString TableLines(const Card& parCard);

    QPointer<CardLayout> cardLayout;
    QStringList languages;
    QList<QPointer<Toggle>> languageToggles;
    QList<qint64> cardIds;

protected:
    void OnCreate() override;

private:
    engine::Routine Export(QList<Kestrom::Item> parItems, QStringList parLanguages);
    engine::Routine RenderCard(Card* parCard, QString parPath);
    engine::Routine CopyMiniCards(QList<Kestrom::Item> parItems);
    /// A card that the export leaves out entirely.
    static bool IsLeftOut(const Kestrom::Item& parItem);
    bool IsPicked(const Card& parCard) const { return cardIds.isEmpty() || cardIds.contains(parCard.id); }
    /// Logs the problem, shows it and gives the controls back.
    void Fail(const QString& parProblem);
    void SetControlsInteractable(bool parIsInteractable);

    bool isLastCardSaved = false;
};

} // namespace Kestrom
