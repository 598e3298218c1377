#pragma once

#include "engine/scene/OnDemand.h"
#include "engine/tween/Tween.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "ui/dialogs/IngameDialogHost.h"
#include "ui/kit/Clickable.h"

Q_MOC_INCLUDE("match_view/hud/hints/GuiGamePrompt.h")

namespace Kestrom {

class AttentionComponent;
class IngameLayout;
class GuiGamePrompt;

/// The layer of the heads-up display where the match draws attention: the bubbles, arrows and flashes of its
/// elements, the blocking hint prompt that the dialog manager opens, and the guide character who speaks to the
/// player in guided matches.
class HintsLayout : public engine::Node, public IngameDialogHost {
    Q_OBJECT
    QML_ELEMENT

    /// What an element that declares no attention of its own is dressed with.
    LINK(QQmlComponent, hintTemplate);
    LINK(QQmlComponent, speechTemplate);
    LINK(QQmlComponent, hintArrowTemplate);
    LINK(QQmlComponent, flashTemplate);
    /// Where those are drawn, the layer itself if none: the display lays it below the panels that the player opens,
    /// so that a hint beside a token never covers the emote list or the history's detail.
    LINK(QQuickItem, elementHintDock);
    /// The place of the blocking hint prompt, which is made when first asked for, and the prompt once made.
    LINK(engine::OnDemand, generalHintPlace);
    LINK(Kestrom::GuiGamePrompt, generalHintGuiGamePrompt);
    /// Covers the screen while a hint is shown; a click on it dismisses the hint.
    LINK(Kestrom::Clickable, blockingHintSpeechPanel);
    LINK(QQmlComponent, wendikTemplate);
    LINK(QQuickItem, wendikHelperDock);

public:
    /// None outside the in-game scene.
    static HintsLayout* Current();

    QQuickItem* ElementHintDock() { return elementHintDock ? elementHintDock.get() : this; }

    QQuickItem* GeneralHintPrompt() const override;
    /// Unlike `GeneralHintPrompt`, makes no prompt.
    bool IsGeneralHintShown() const;
    void OpenGeneralHint(const QString& parText, const QString& parImageName) override;
    void CloseGeneralHint() override;
    void SetClickCatcherActive(bool parIsActive) override;
    void ShowBlockingPanel() { engine::SetActive(blockingHintSpeechPanel, true); }
    void HideBlockingPanel() { engine::SetActive(blockingHintSpeechPanel, false); }
    void OnBlockingHintSpeechPanelClick();
    void Initialise();

    /// The guide says the text of the key. With a lifetime of 0 or less he waits for a click on his bubble.
    void DisplayWendikSpeech(const QString& parTextKey, int parLifetime);
    bool IsWendikSpeechDisplayed() const;
    void HideWendik();
    AttentionComponent* GetWendikHelper() const { return wendikHelper; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static IngameLayout* Display();
    /// Gives the emote menu back, unless the player muted emotes.
    static void ReleaseEmoteMenu();
    engine::Routine HideWendikAfterLifetime(int parLifetime);
    GuiGamePrompt& Prompt();

    QPointer<AttentionComponent> wendikHelper;
    engine::RoutineHandle hideRoutine;
    engine::Tween wendikSequence;
    QMetaObject::Connection wendikClick;
};

} // namespace Kestrom
