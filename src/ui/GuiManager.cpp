#include "ui/GuiManager.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/Markup.h"
#include "engine/tween/Steps.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/options/SettingsLayout.h"
#include "ui/tooltips/CustomContextMenu.h"

namespace Kestrom {
namespace {

constexpr double LOADING_PHASE_SECONDS = 10;

QString NameOf(Tooltipable::TooltipDesign parDesign) {
    return QMetaEnum::fromType<Tooltipable::TooltipDesign>().valueToKey(int(parDesign));
}

} // namespace

GuiManager& GuiManager::Get() {
    return engine::Require(ApplicationManager::guiManager, QStringLiteral("interface manager"));
}

void GuiManager::OnCreate() {
    // Those made on demand have nothing to check before they are.
    const std::initializer_list<const QQuickItem*> locStartHidden = {
        topBarLayout.Made(),        dailyRewardPanelGui.Made(),
        dailyQuestMenuGui.Made(),   gameSplashScreenGui.Made(),
        settingsLayout.Made(),      friendListLayout.Made(),
        optionsLayout.Made(),       connectionQueueProgressLayout,
        rewardLayout.Made(),        dailyQuestNotificationLayout.Made(),
        homeStatLayout.Made(),      askUserNamePrompt.Made(),
        askEmailPrompt.Made(),      containmentModeSignUpPrompt.Made(),
        askAccountInfoPrompt.Made()};
    for (const QQuickItem* locPanel : locStartHidden)
        if (engine::IsActiveSelf(locPanel))
            engine::Log::Error(QString("<color=red>%1 should be deactivated</color> in the editor before hitting play")
                                   .arg(locPanel->objectName().isEmpty() ? locPanel->metaObject()->className()
                                                                         : locPanel->objectName()));
    engine::SetActive(dailyQuestNotificationLayout, true);
    engine::SetActive(notificationsLayout, true);
    engine::Stage::Get().SetCursor(cursorNormal, cursorHotspot);
    engine::Subscribe(&engine::Stage::Get(), &engine::Stage::onUnansweredKey, this, [this](int parKey) {
        if (parKey == Qt::Key_Escape)
            OnEscape();
    });
    AddEscapeTaker(EscapeTaker::CONTEXT_MENU, this, &CustomContextMenu::HideShown);
    AddEscapeTaker(EscapeTaker::BACKDROP, this, [this] { return dialogManager->ClickGenericModalBackground(); });
}

void GuiManager::AddEscapeTaker(EscapeTaker parOrder, QObject* parOwner, std::function<bool()> parTake) {
    const auto locAfter =
        std::ranges::find_if(escapeTakers, [&](const Taker& parOther) { return parOther.order > parOrder; });
    escapeTakers.insert(locAfter, {parOrder, parOwner, std::move(parTake)});
}

void GuiManager::OnEscape() {
    escapeTakers.removeIf([](const Taker& parTaker) { return !parTaker.owner; });
    if (dialogManager && dialogManager->isPromptShowed)
        return;
    for (const Taker& locTaker : QList(escapeTakers)) {
        bool locIsTaken = false;
        engine::Guard([&] { locIsTaken = locTaker.owner && locTaker.take(); });
        if (locIsTaken)
            return;
    }
}

void GuiManager::OnFirstFrame() {
    engine::SetActive(dialogManager, true);
    versionText->SetText(engine::markup::Escape(ApplicationManager::applicationManager->GetBuildVersionNumber()));
    engine::SetActive(frameTimeLabel, ApplicationManager::applicationManager->isInDebugMode);
}

QString GuiManager::CheckUsername(const QString& parUserName) {
    if (parUserName.size() < MIN_USERNAME_LENGTH)
        return Localise("USER_NAME_SIZE_MIN_INVALID", MIN_USERNAME_LENGTH);
    if (parUserName.size() > MAX_USERNAME_LENGTH)
        return Localise("USER_NAME_SIZE_MAX_INVALID", MAX_USERNAME_LENGTH);
    if (parUserName.contains(QRegularExpression("[^-0-9a-zA-Z_]")))
        return Localise("USER_NAME_INVALID", MIN_USERNAME_LENGTH, MAX_USERNAME_LENGTH);
    return {};
}

bool GuiManager::IsValidPassword(const QString& parPassword) {
    return parPassword.size() >= MIN_PASSWORD_LENGTH && parPassword.size() <= MAX_PASSWORD_LENGTH;
}

bool GuiManager::IsValidEmail(const QString& parEmail) {
    // The address travels as a command parameter, which a '|' or a line break would cut.
    static const QRegularExpression locCommandBreak(R"([|\r\n])");
    return parEmail.size() >= MIN_EMAIL_LENGTH && parEmail.size() <= MAX_EMAIL_LENGTH &&
           !parEmail.contains(locCommandBreak) && parEmail.contains(QRegularExpression(EMAIL_CHECKING_REGEX));
}

bool GuiManager::IsPrologueCompleted() {
    const Account* locYou = DataManager::Get().GetYouAccount();
    return (locYou && locYou->IsPrologueCompleted()) || ApplicationManager::applicationManager->isInDebugMode;
}

DialogManager* GuiManager::GetDialogManager() const {
    return dialogManager;
}

bool GuiManager::IsDialogShown() const {
    const std::initializer_list<const engine::OnDemandLink*> locDialogs = {
        &dailyRewardPanelGui, &dailyQuestMenuGui,      &goldMinerClaimLayout, &optionsLayout,
        &purchaseLayout,      &gemPurchasePanelLayout, &rewardLayout};
    return std::ranges::any_of(locDialogs, [](const engine::OnDemandLink* parDialog) {
        const QQuickItem* locMade = parDialog->Made();
        return locMade && locMade->isVisible();
    });
}

TooltipLayout* GuiManager::GetTooltipLayout(Tooltipable::TooltipDesign parDesign) const {
    const auto locFound = std::ranges::find(tooltipLayouts, parDesign, &TooltipLayout::design);
    TooltipLayout& locLayout =
        locFound != tooltipLayouts.end() ? **locFound : engine::Require(tooltipLayouts.value(0), "tooltip panel");
    if (locLayout.design != parDesign)
        engine::Log::Warning(
            QString("Tooltip <%1> not found, fallback to <%2>").arg(NameOf(parDesign), NameOf(locLayout.design)));
    if (locLayout.isVisible())
        engine::Log::Warning(QString("Tooltip <%1> already in use").arg(NameOf(parDesign)));
    return &locLayout;
}

void GuiManager::ResetUi() {
    dialogManager->HideIngamePrompts();
    emit onResetUi();
    if (auto* locSettings = qobject_cast<SettingsLayout*>(settingsLayout.Made()))
        locSettings->ShowDisconnectButton();
    connectionQueueProgressLayout->Hide();
    engine::SetActive(chatGui, true);
    const std::initializer_list<QQuickItem*> locIdleHidden = {
        purchaseLayout.Made(),      dailyQuestMenuGui.Made(),
        dailyRewardPanelGui.Made(), containmentModeSignUpPrompt.Made(),
        friendListLayout.Made(),    settingsLayout.Made(),
        optionsLayout.Made(),       versionText};
    for (QQuickItem* locPanel : locIdleHidden)
        engine::SetActive(locPanel, false);
    HideLoadingScreen();
}

void GuiManager::ShowVersionNumber() {
    engine::SetActive(versionText, true);
}

void GuiManager::UpdateClientVersionOutdatedPanel() {
    const Account& locYou = engine::Require(DataManager::Get().GetYouAccount(), "local account");
    engine::SetActive(clientOutdatedPanel, !locYou.clientVersionValid);
}

void GuiManager::ShowLoadingScreen() {
    loadingTimeout.Stop();
    engine::SetActive(loadingDialogGui, true);
    loadingTimeout = StartRoutine(TimeLoadingScreenOut());
}

void GuiManager::HideLoadingScreen() {
    loadingTimeout.Stop();
    engine::SetActive(loadingDialogGui, false);
}

engine::Routine GuiManager::TimeLoadingScreenOut() {
    loadingDialogGui->loadingText->SetText(Localise("LOADING"));
    co_await engine::Seconds{LOADING_PHASE_SECONDS};
    loadingDialogGui->loadingText->SetText(Localise("LOADING_LONG"));
    co_await engine::Seconds{LOADING_PHASE_SECONDS};
    HideLoadingScreen();
}

double GuiManager::ShowSceneLoadingScreen(double parDuration) {
    sceneLoadingSequence.Kill();
    engine::SetActive(sceneLoadingPanel, true);
    sceneLoadingPanel->setEnabled(true);
    sceneLoadingPanel->setOpacity(0);
    sceneLoadingPanelLongAnimation->setOpacity(0);
    sceneLoadingSequence =
        engine::Timeline()
            .AppendInterval(parDuration * 0.25)
            .Append(engine::tween::Fade(sceneLoadingPanel, 1, parDuration * 0.75).SetEase(engine::Ease::InQuart))
            .AppendInterval(1)
            .Append(engine::tween::Fade(sceneLoadingPanelLongAnimation, 1, 0.3));
    return parDuration;
}

double GuiManager::HideSceneLoadingScreen(double parDuration) {
    sceneLoadingSequence.Kill();
    engine::SetActive(sceneLoadingPanel, true);
    // The screen below is ready: a click on it while the cover fades is the player's first, and it counts.
    sceneLoadingPanel->setEnabled(false);
    sceneLoadingPanel->setOpacity(1);
    sceneLoadingSequence = engine::Timeline()
                               .AppendInterval(parDuration * 0.2)
                               .Append(engine::tween::Fade(sceneLoadingPanel, 0, parDuration * 0.8))
                               .SetEase(engine::Ease::OutQuart)
                               .OnComplete(this, [this] { engine::SetActive(sceneLoadingPanel, false); });
    return parDuration;
}

} // namespace Kestrom
