/*
 * Holds the protocol's names by kind and makes an action object from the parts of a message. The
 * constructor enters every name without a class, then gives the unsupported, the ignored and the
 * sleep messages theirs; features add their own classes afterwards through `Add`. `Make` and
 * `MakeLocal` share one lookup that keeps the names a server may send apart from those the client
 * makes itself. Both give null, after a warning, when no action can be made.
 */
#include "link/actions/MessageTable.h"

#include "link/actions/IdleMessages.h"

namespace Kestrom {
namespace {

// A class registered for one of these must not derive from `SchedulableServerAction`, as `KindOf`
// would then give another kind and `Add` would throw.
constexpr auto PLAIN_NAMES = R"(
    *createCancel *createAbilityOption *createQuorinLocation *createGame *createGameCard *createLocation
    *createNaturalAbility *createOrbLocation *createPlayer *createSkip
    ~hd ~he ~hintPossibleAnswers ~iam ~playerLostConnection ~playerReconnected ~query ~syncTimebank ~tokenSettings
    $a $add $bindingFail $bindingSuccess $cancelFindGame $clearRoom $communityEventFail $confirmDeck
    $confirmFindGame $containmentRegistrationFail $containmentRegistrationSuccess $couponItem $couponNotValid
    $manualSignUpRequired $notify $passwordChangeFail $passwordChangeSuccess $playEmote $prepareSoloDeck
    $privateChat $privateChatError $reconnectionNotAllowed $reconnectionSuccessful $recruiterSet $refreshNonce
    $remove $requestActivationCodeFail $requestActivationCodeSuccess $roomChat $set $setDataIds $setQuantity
    $setRankedMode $setRankValues $setUserNameFail $setUserNameSuccess $signInFail $signOut $signUpFail
    $signUpSuccess $signUpTournamentSuccess $sset $togglePause $welcome
)";

// Classes for these derive from `SchedulableServerAction` but from neither the delayed nor the
// sign-in class, so they join the queue as soon as they are submitted.
constexpr auto SCHEDULABLE_NAMES = R"(
    ~cardState ~cardStateChange ~charge ~costState ~quorinState ~flash ~gamePrompt ~gameState ~hasAquatic
    ~hasDeathtouch ~hasFlying ~hasJump ~hasRangedAttack ~hasSummoningSickness ~hasTaunt ~hideText ~highlight
    ~history ~mulligan ~mulliganDiscard ~mulliganEnd ~newTurn ~timeOver ~pickShore ~playerState ~runState
    ~setObjective ~setTurnTimer ~setVisible ~showImage ~showText ~sleep
    $actUnlocked $annuityClaimed $chestCardRerolled $chestOpening $connectionQueueProgress $eggHatch $homeStat
    $pickTournamentDeck $playerLeftTournament $playerNotReady $promptRefused $queryDraft $removeFromLobby
    $replaceDailyQuest $signInSuccess $skipTutorialPrompt $startDraft $startGame $stopGame $transactionCompleted
    $transactionFail
    #Attack #Bounce #CleanPuzzle #Colorize #ComeIntoPlay #CostDecrease #CostIncrease #CounterAttack #CreateQuorin
    #CreateProtector #CreateTokenLand #CreatureDestroy #DestroyQuorin #DestroyProtector #Draw #QuorinGain #Fatigue
    #GainControl #GameOver #GoldGain #HarvestQuorin #LandDestroy #LeavePlay #LifeDecrease #LifeIncrease
    #LocationLeave #LocationVisit #OrbDestroy #PandoraOpens #PayQuorin #PayGold #PlayAnimation
    #PlayTargetedAnimation #PowerDecrease #PowerIncrease #SetLife #SetPower #StructureDestroy #Transform #Turn
    #ZoneMove
)";

// These need a class with `CanBeRun`, since they are put aside while it returns false.
constexpr auto DELAYED_NAMES = R"(
    $dailyQuestProgress $levelXpState $lobbyNotReady $prompt $rankState $victory
)";

// Actions that the client makes itself at the end of a match, from parts as if they had been received.
constexpr auto LOCAL_NAMES = R"(
    RewardCompleted
)";
// The same, among the rewards.
constexpr auto LOCAL_SIGN_IN_NAMES = R"(
    BlueprintReward
)";

// These need a class with `GetPriority`, which orders their release after sign-in.
constexpr auto SIGN_IN_NAMES = R"(
    $actReward $annuityPending $arenaPointReward $arenaTicketReward $arenaTicketFragmentReward $avatarReward
    $bundleReward $cardBackReward $cardReward $chestReward $coinReward $dustReward $featureReward $gameServerFound
    $gemReward $goldCardReward $goldMinerReward $levelUpReward $lobbyAccountAccepted $lobbyMatchesCompleted
    $lobbyReady $lobbyState $miniChestReward $newDailyQuest $newDailyReward $opponentFound $orbReward
    $phantomArenaTicketReward $playerReady $wellReward
)";

constexpr auto UNSUPPORTED_NAMES = R"(
    *createAbility
    ~hintScenario
    $cutscene $emoteReward $error $invalidateTrade $screen $startTrade $stopTrade $validateTrade
    #AddToHand #CombatEffect #DestroyObject #Discard #DrainQuorin #DrainLife #DrainPower #Evolve #ImmuneToAttacks
    #NextMoment #PreviousMoment #RestoreMobility #SetAction #SetMoment #Summon #TickDecrease #WakePhase
)";

// The same holds here with `Ignore`. Such a message still takes a turn in the queue, so its order
// among the other actions is kept.
constexpr auto IGNORED_NAMES = R"(
    ~completeObjective ~hasProtection ~slam ~openObjective ~startObjective
    $pong $turnOver
    #ActDecrease #ActIncrease #ActionGain #AddToDeck #BasicAct #CombatEnd #CreateOrUpgradeLand #Dash #Dawn
    #DefineTarget #DrawFirstRarityCard #DrawTreasure #GrantCustomAbility #MainPhase #Move #PayAction #Play
    #ProductionPhase #QueryEffect #ShuffleDeck #ShuffleCardIntoZone #Skip #SleepPhase #UpkeepPhase
)";

// `simplified` trims the ends and turns each run of spaces and line breaks into one space, so the
// split yields no empty names: a line break, `$a`, several spaces and `$add` give just `$a` and
// `$add`.
QStringList Words(const char* parText) {
    return QString(parText).simplified().split(' ');
}

} // namespace

MessageTable::MessageTable() {
    const std::pair<const char*, Kind> locGroups[] = {{PLAIN_NAMES, Kind::PLAIN},
                                                      {SCHEDULABLE_NAMES, Kind::SCHEDULABLE},
                                                      {DELAYED_NAMES, Kind::DELAYED},
                                                      {SIGN_IN_NAMES, Kind::SIGN_IN},
                                                      {LOCAL_NAMES, Kind::DELAYED},
                                                      {LOCAL_SIGN_IN_NAMES, Kind::SIGN_IN},
                                                      {UNSUPPORTED_NAMES, Kind::SCHEDULABLE},
                                                      {IGNORED_NAMES, Kind::SCHEDULABLE}};
    // `insert` replaces, so a name listed twice would keep the kind of the later group. The local
    // flag compares pointers, not text, which works because the groups hold the very constants
    // compared.
    for (const auto& [locNames, locKind] : locGroups)
        for (const QString& locName : Words(locNames))
            serverActionPrototypes.insert(
                locName, {locKind, nullptr, locNames == LOCAL_NAMES || locNames == LOCAL_SIGN_IN_NAMES});

    // This has to follow the loop above, since `Add` accepts only names that are already in the
    // table.
    for (const QString& locName : Words(UNSUPPORTED_NAMES))
        Add<Todo>(locName);
    for (const QString& locName : Words(IGNORED_NAMES))
        Add<Ignore>(locName);
    Add<Sleep>("~sleep");
}

// Gives a listed name its class, and throws before changing anything if a check fails, so the
// entry keeps its earlier state.
void MessageTable::Add(const QString& parName, Kind parKind, Factory parMake) {
    const auto locEntry = serverActionPrototypes.find(parName);
    if (locEntry == serverActionPrototypes.end())
        throw engine::Failure(parName + " is no message of the protocol");
    // The match is exact, though the classes derive from each other: a sign-in class under
    // `$victory` has the kind `SIGN_IN` against `DELAYED`, and is refused.
    if (locEntry->kind != parKind)
        throw engine::Failure("The class of " + parName + " is of the wrong kind");
    // A null factory marks a name as still free.
    if (locEntry->make)
        throw engine::Failure(parName + " is registered twice");
    locEntry->make = parMake;
}

QStringList MessageTable::Names() const {
    QStringList locNames;
    for (auto locEntry = serverActionPrototypes.cbegin(); locEntry != serverActionPrototypes.cend(); ++locEntry)
        if (!locEntry->isLocal)
            locNames.append(locEntry.key());
    // The table's own order changes from one run to the next.
    locNames.sort();
    return locNames;
}

std::shared_ptr<ServerAction> MessageTable::Make(QStringList parParts) const {
    return MakeEntry(std::move(parParts), false);
}

std::shared_ptr<ServerAction> MessageTable::MakeLocal(QStringList parParts) const {
    return MakeEntry(std::move(parParts), true);
}

// A server that names a local action gets the same answer as for an unknown name, so that it cannot end a match's
// rewards or routing early.
std::shared_ptr<ServerAction> MessageTable::MakeEntry(QStringList parParts, bool parIsLocal) const {
    // An empty list gives an empty name instead of a read out of range, and ends as an unknown
    // name.
    const QString locName = parParts.value(0);
    auto locEntry = serverActionPrototypes.constFind(locName);
    // The test works both ways: `Make` finds no `RewardCompleted`, and `MakeLocal` finds no
    // `$welcome`.
    if (locEntry != serverActionPrototypes.cend() && locEntry->isLocal != parIsLocal)
        locEntry = serverActionPrototypes.cend();
    // The two cases differ only in the warning: a name outside the protocol, or a listed one for
    // which no class was registered.
    if (locEntry == serverActionPrototypes.cend() || !locEntry->make) {
        engine::Log::Warning("Command " + locName +
                             (locEntry == serverActionPrototypes.cend() ? " does not exist !" : " has no class !"));
        return nullptr;
    }
    // Every message gets an object of its own. The parts are handed over whole, with the name
    // still at index 0.
    auto locAction = locEntry->make();
    locAction->SetParameters(std::move(parParts));
    return locAction;
}

} // namespace Kestrom
