#pragma once

#include "data/records/PandoraRun.h"
#include "data/records/SmallRecords.h"

#include <QQueue>
#include <optional>

namespace Kestrom {

/// One player: the local one, an opponent, a friend, a spectator, or the computer (id 0).
class Account : public Data {
    Q_OBJECT

public:
    static constexpr int MIN_LEVEL_TO_DISABLE_TUTORIAL = 10;

    using Data::Data;

    FIELD(QString, userName);
    FIELD(QString, email);
    FIELD(Kestrom::AccountStatus, status);
    FIELD(bool, canSetRecruiter);
    FIELD(int, pickedAvatarId);
    FIELD(int, pickedOrbId);
    FIELD(int, pickedCardBackId);
    FIELD(int, pickedWellId);
    FIELD(Kestrom::ConnectionStatus, connectionStatus);
    FIELD(int, level);
    FIELD(int, levelXp);
    FIELD(int, nextLevelXp);
    FIELD(int, arenaPoints);
    FIELD(int, constructedRank);
    FIELD(int, constructedStars);
    FIELD(int, constructedGodRank, -1);
    FIELD(int, coins);
    FIELD(int, gems);
    FIELD(int, dusts);
    FIELD(int, coreGoldBagMalus);
    FIELD(int, arenaTicketFragmentCount);
    FIELD(int, arenaTicketUsed);
    FIELD(int, phantomArenaTicketCount);
    FIELD(int, phantomArenaTicketUsed);
    FIELD(int, memoriaBag);
    FIELD(int, tournamentId);
    FIELD(qint64, pickedDeckId);
    FIELD(qint64, pickedTournamentDeckId);
    FIELD(bool, canRerollDailyQuests);
    FIELD(int, oneMonthAnnuityDaysLeft);
    FIELD(int, annuityDueDays);
    FIELD(bool, clientVersionValid);
    FIELD(int, moderationLevel);
    FIELD(bool, refuseFriendRequests);
    FIELD(bool, refuseFriendSpectate);
    FIELD(QString, dailyRewardGridId);
    FIELD(int, dailyRewardGridPosition);
    FIELD(Kestrom::MarketCurrency, marketCurrency, MarketCurrency::USD);

    // The client keeps the rest.
    FIELD(Kestrom::GameMode, currentGameMode, GameMode::CONSTRUCTED);
    FIELD(int, previousConstructedGodRank);
    FIELD(bool, hasJustFinishedThePrologue);
    FIELD(bool, hasSeenAccountInfoPrompt);
    std::optional<PandoraRun> currentPandoraRun;
    QQueue<PandoraRun> pendingPandoraRunStates;

    void SetProperty(const QString& parKey, const QString& parValue) override;
    /// Once the local account is no guest, its guest token is of no more use.
    void DropGuestTokenIfNamed() const;

    /// As the player chose it, so escape it for a label. All guests go by one localised name.
    QString GetUserName() const;
    bool IsValidated() const { return status == AccountStatus::VALIDATED; }

    int GetRank() const { return constructedRank; }
    int GetStarCount() const { return constructedStars; }
    int GetGodRank() const { return constructedGodRank; }
    int GetArenaPoints() const { return arenaPoints; }
    int GetPreviousGodRank() const { return previousConstructedGodRank; }
    void ClearPreviousGodRank() { previousConstructedGodRank = constructedGodRank; }

    bool HasAccessToCrafting() const;
    bool IsPrologueCompleted() const;
    bool HasCompletedTheFirstQuest() const;
    /// Null when the server has sent no counter for that kind.
    AccountChest* GetAccountChest(AccountChest::ChestType parChestType) const;

    int GetArenaTicketCount() const;
    /// No account plays by itself.
    bool IsAutomaticPlay() const { return false; }
    bool IsKeyAvailable(KeyCommandType parKeyCommand) const;
    bool IsPandoraTutorialActive() const;
    void AddPandoraRunStates(const PandoraRun& parRun);
    void UpdatePandoraRunObserver() { emit onUpdatePandoraRun(this); }
    QQueue<PandoraRun>& GetPendingPandoraRunStates() { return pendingPandoraRunStates; }

signals:
    void onUpdatePandoraRun(Kestrom::Account* parAccount);
};

} // namespace Kestrom
