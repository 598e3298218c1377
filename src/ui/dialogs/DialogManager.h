#pragma once

#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/PromptPanelLayout.h"

namespace Kestrom {

/// Opens the prompts, the two shared backdrops, and the bubbles and hints of a match.
/// A callback that uses a screen names it as its owner: `{this, [this] {...}}`.
class DialogManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, genericModalBackground);
    LINK(QQuickItem, tutorialModalBackground);
    FIELD(QColor, defaultTutorialModalBackgroundColor, Qt::transparent);
    LINK(Kestrom::PromptPanelLayout, promptPanelLayout);
    LINK(Kestrom::PromptPanelLayout, victoryPromptPanelLayout);
    LINK(Kestrom::WorldHintLayout, hintPanelLayout);

public:
    static QColor GetDefaultBackgroundColor() { return QColor::fromRgbF(0, 0, 0, 0.5); }

    void ShowOkPrompt(const QString& parMessage, Callback parOnOk = {}, bool parIsRawText = false);
    void ShowOkPrompt(const QString& parMessage, Callback parOnOk, QColor parBackdrop, bool parIsRawText);
    void ShowOkPrompt(const QString& parMessage, PromptPanelLayout* parPanel, Callback parOnOk, QColor parBackdrop,
                      bool parIsRawText);
    /// Ends when the panel has closed.
    engine::Routine ShowOkPromptRoutine(QString parMessage, PromptPanelLayout* parPanel, Callback parOnOk,
                                        bool parIsRawText);
    // The questions reset the interface first.
    void ShowOkCancelPrompt(const QString& parMessage, Callback parOnOk, Callback parOnCancel,
                            QColor parBackdrop = GetDefaultBackgroundColor(), bool parIsRawText = false);
    void ShowAcceptRefusePrompt(const QString& parMessage, Callback parOnAccept, Callback parOnRefuse);
    engine::Routine ShowHintRoutine(QString parMessage);

    void ShowGenericModalBackground(Callback parOnClick = {});
    /// As a click on it, when it is shown; answers whether it was.
    bool ClickGenericModalBackground();
    /// Also drops the click callbacks of that owner.
    void HideGenericModalBacground(const QObject* parOwner = nullptr);
    void ShowTutorialModalBackground();
    void SetTutorialModalBackgroundColor(QColor parColor);
    void HideTutorialModalBacground() { engine::SetActive(tutorialModalBackground, false); }

    /// A message without a bubble opens the general hint prompt.
    void ShowMessage(const DialogMessage& parMessage);
    void HideMessage(QQuickItem* parObject) { engine::SetActive(parObject, false); }
    /// Closes the general hint prompt as if the player had confirmed it.
    void HideIngamePrompts();
    void ShowGeneralHintPrompt(const QString& parKey, Callback parOnConfirm = {});
    void ShowImagePrompt(const QString& parImageName) { OpenGeneralPrompt({}, parImageName, {}); }
    void DismissGeneralPrompt();

    /// True while the general hint prompt is up.
    bool isPromptShowed = false;

protected:
    void OnCreate() override;

private:
    void OpenGeneralPrompt(const QString& parText, const QString& parImageName, Callback parOnConfirm);
    void SetGenericModalBackgroundActive(bool parIsActive);
    void OnGenericModalBackground() { onGenericModalBackground.Run(); }

    Callbacks onGenericModalBackground;
};

} // namespace Kestrom
