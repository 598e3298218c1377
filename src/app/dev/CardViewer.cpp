/*
 * Exports the card collection to files and then quits the program. OnCreate builds a hidden card
 * face and one toggle per language; the export button parses the id filter and starts Export. For
 * each ticked language Export switches the game's texts, has RenderCard draw the picked cards one
 * after the other and writes a table, and after the last language it copies the small pictures.
 * RenderCard hands its outcome back through isLastCardSaved, so it must be awaited before the next
 * card starts.
 */
#include "app/dev/CardViewer.h"

#include "app/ApplicationManager.h"

#include "data/cards/Card.h"
#include "data/localisation/LocalisationManager.h"
#include "data/store/DataManager.h"
#include "engine/picture/OffscreenPicture.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Platform.h"
#include "engine/text/Label.h"
#include "engine/time/FrameLoop.h"
#include <QDir>

using namespace engine;

namespace Kestrom {
namespace {

/// A picture that has not come after this many frames never will.
constexpr int RENDER_PATIENCE_FRAMES = 120;

// The export path starts with "..", so the files land beside the data folder and not in it. The
// three parts are filled in by one call, so a percent sign in a folder name is not taken for a
// placeholder.
QString ExportFolder(const QString& parName) {
    return QString("%1/%2/%3").arg(ThisDevice().dataFolder, CardViewer::CARD_EXPORT_DIRECTORY_PATH, parName);
}

// Pads to three digits at least: 7 becomes "007", while 1234 stays "1234".
QString PaddedId(qint64 parId) {
    return QString("%1").arg(parId, 3, 10, QChar('0'));
}

} // namespace

void CardViewer::OnCreate() {
    engine::SetActive(miniCardProgressionText, false);
    languages = LocalisationManager::GetAvailableLanguages();
    if (!dataRoomCollection)
        dataRoomCollection = DataManager::Get().GetCollection();

    cardLayout = CardLayout::Create(&Require(cardDock, "card dock"), CardLayout::DisplayMode::CARD_VIEWER);
    engine::SetActive(cardLayout, false);
    engine::SetActive(uiCanvas, true);

    // Toggles are appended in the order of the languages, one each. OnExportCards pairs the two
    // lists by index, so they must stay in step.
    for (qsizetype locIndex = 0; locIndex < languages.size(); ++locIndex) {
        Toggle* locToggle = Instantiate<Toggle>(&Require(toggleTemplate, "toggle template"), toggleDock);
        locToggle->setObjectName(QString("%1 Toggle : %2").arg(languages[locIndex]).arg(locIndex));
        locToggle->setProperty("text", languages[locIndex]);
        locToggle->isOn = false;
        languageToggles.append(locToggle);
    }
    Require(exportButton, "export button").AddClickListener(this, [this] { OnExportCards(); });
}

// The filter is read completely before anything starts: "12; 40,7" gives 12, 40 and 7, and "12;x"
// exports nothing. Empty pieces are skipped, so a trailing separator does no harm, and an empty
// field leaves cardIds empty, which IsPicked takes as every card.
void CardViewer::OnExportCards() {
    cardIds.clear();
    problemText = QString();
    const QString locFilter = cardListInputField ? *cardListInputField->text : QString();
    for (const QString& locPiece : locFilter.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
        const std::optional<qint64> locId = TryParse<qint64>(locPiece.trimmed());
        if (!locId)
            return Fail(QString("The card id \"%1\" is not a whole number: nothing is exported").arg(locPiece));
        cardIds.append(*locId);
    }
    QStringList locChosen;
    for (qsizetype locIndex = 0; locIndex < languageToggles.size(); ++locIndex)
        if (languageToggles[locIndex] && languageToggles[locIndex]->isOn)
            locChosen.append(languages.value(locIndex));
    StartRoutine(Export(Require(dataRoomCollection, "collection").GetItems(), locChosen));
}

bool CardViewer::IsLeftOut(const Kestrom::Item& parItem) {
    // The null test comes first because the other two read the card. Export and CopyMiniCards rely
    // on it too when they dereference the card after this check.
    return !parItem.card || parItem.card->id > LAST_EXPORTED_ID || parItem.card->IsGold();
}

QString CardViewer::TableLines(const Card& parCard) {
    // The pair "\r\n" is replaced before the single "\n"; the other way round, a stray "\r" would
    // stay in front of each mark.
    const auto locOneLine = [](QString parText) { return parText.replace("\r\n", "\\n").replace('\n', "\\n"); };
    // The id is filled in first, then name and text together in one pass, so a "%3" inside a
    // card's name is not replaced by its text. Card 7 called Fox starts with the row "7.name;Fox".
    return QString("%1.name;%2\r\n%1.text;%3\r\n")
        .arg(parCard.id)
        .arg(locOneLine(parCard.GetName()), locOneLine(parCard.GetText()));
}

// Items and languages are taken by value, because the routine runs on over many frames after
// OnExportCards has returned. With no language ticked the loop does nothing, and only the small
// pictures are copied before the program quits.
Routine CardViewer::Export(QList<Kestrom::Item> parItems, QStringList parLanguages) {
    const double locStart = FrameLoop::Get().RealTime();
    engine::SetActive(miniCardProgressionText, false);
    engine::SetActive(uiCanvas, false);
    engine::SetActive(cardLayout, true);
    LocalisationManager& locLocalisation = Require(ApplicationManager::localisationManager, "localisation");

    for (const QString& locLanguage : parLanguages) {
        const QString locFolder = ExportFolder(locLanguage);
        if (const QString locProblem = files::MakeFolder(locFolder); !locProblem.isEmpty())
            co_return Fail(locProblem);
        // The language has to change before the first card is drawn and before TableLines reads
        // the names and texts.
        locLocalisation.ChangeLanguageByName(locLanguage);
        QString locTable;
        for (const Kestrom::Item& locItem : parItems) {
            if (IsLeftOut(locItem))
                continue;
            // The picked ids limit the pictures only; the table takes in each card that is not
            // left out.
            if (IsPicked(*locItem.card)) {
                const QString locPath = QString("%1/%2.png").arg(locFolder, PaddedId(locItem.card->id));
                co_await RenderCard(locItem.card, locPath);
                if (!isLastCardSaved)
                    co_return Fail("Cannot draw the card " + QString::number(locItem.card->id) + " into " + locPath);
            }
            locTable += TableLines(*locItem.card);
        }
        if (const QString locProblem = files::Write(locFolder + "/cards.csv", locTable.toUtf8()); !locProblem.isEmpty())
            co_return Fail(locProblem);
    }

    engine::SetActive(uiCanvas, true);
    engine::SetActive(cardLayout, false);
    // The canvas is visible again to show the copying progress, so the controls are locked until
    // the copying is over.
    SetControlsInteractable(false);
    co_await CopyMiniCards(parItems);
    engine::SetActive(miniCardProgressionText, false);
    SetControlsInteractable(true);
    Log::Warning(QString("Time = %1").arg(FrameLoop::Get().RealTime() - locStart));
    Require(ApplicationManager::applicationManager, "application").Exit();
}

// Draws one card and reports through isLastCardSaved, which is cleared first so that an earlier
// success cannot be mistaken for this one.
Routine CardViewer::RenderCard(Card* parCard, QString parPath) {
    isLastCardSaved = false;
    // The card could be deleted during the wait for the next frame; the QPointer then reads as
    // null and does not dangle.
    const QPointer<Card> locCard = parCard;
    co_await NextFrame{};
    Require(cardLayout, "card face").SetData(&Require(locCard.data(), "card"));
    // Gives the card face a frame with its new data before the picture is taken.
    co_await NextFrame{};
    const auto locPicture =
        OffscreenPicture::Render(Require(cardCamera, "card camera"), QSize(textureWidth, textureHeight));
    const OffscreenPicture* locPending = locPicture.get();
    // Ends at once when there is no picture, and after 120 frames when it does not get done, about
    // two seconds at 60 frames per second.
    for (int locFrame = 0; locPending && !locPending->IsDone() && locFrame < RENDER_PATIENCE_FRAMES; ++locFrame)
        co_await NextFrame{};
    isLastCardSaved = locPending && locPending->SaveAsPng(parPath);
}

// Only a target folder that cannot be made ends the copying. A missing or uncopyable picture costs
// a warning, and the loop goes on with the next card.
Routine CardViewer::CopyMiniCards(QList<Kestrom::Item> parItems) {
    const QString locFolder = ExportFolder(MINICARD_EXPORT_DIRECTORY_NAME);
    if (const QString locProblem = files::MakeFolder(locFolder); !locProblem.isEmpty())
        co_return Fail(locProblem);
    engine::SetActive(miniCardProgressionText, true);
    const QString locSourceFolder = ThisDevice().dataFolder + '/' + MINICARD_SOURCE_DIRECTORY_PATH;
    if (!files::Exists(locSourceFolder))
        Log::Warning("No small card pictures to copy: the folder " + QDir::cleanPath(locSourceFolder) + " is missing");
    for (const Kestrom::Item& locItem : parItems) {
        if (IsLeftOut(locItem) || !IsPicked(*locItem.card))
            continue;
        const QString locId = PaddedId(locItem.card->id);
        const QString locSource = QString("%1/%2_minicard.png").arg(locSourceFolder, locId);
        if (!files::Exists(locSource))
            Log::Warning("Minicard " + locSource + " not found");
        else if (const QString locProblem = files::Copy(locSource, QString("%1/%2_minicard.png").arg(locFolder, locId));
                 !locProblem.isEmpty())
            Log::Warning(locProblem);
        if (miniCardProgressionText)
            miniCardProgressionText->SetText("Exported minicard " + locId);
        co_await NextFrame{};
    }
}

// Export may stop while the canvas is hidden and the card face is shown, so the screen is put back
// here, or the message and the controls would stay out of sight.
void CardViewer::Fail(const QString& parProblem) {
    Log::Error(parProblem);
    problemText = parProblem;
    engine::SetActive(uiCanvas, true);
    engine::SetActive(cardLayout, false);
    SetControlsInteractable(true);
}

void CardViewer::SetControlsInteractable(bool parIsInteractable) {
    if (cardListInputField)
        cardListInputField->interactable = parIsInteractable;
    if (exportButton)
        exportButton->interactable = parIsInteractable;
}

} // namespace Kestrom
