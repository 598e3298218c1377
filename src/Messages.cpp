/*
 * Fills one MessageTable with the messages of all the modules included here. The table is passed
 * by reference from call to call and is the only thing the calls share; no call returns a result
 * that another one uses. Client does this in its constructor, so the table is complete before
 * Start loads the first scene.
 */
#include "Messages.h"

#include "collection/deck_selection/DeckSelectionMessages.h"
#include "collection/editor/DeckMessages.h"
#include "data/store/DataMessages.h"
#include "economy/chests/ChestMessages.h"
#include "economy/daily/DailyMessages.h"
#include "economy/events/EventMessages.h"
#include "economy/level_up/LevelXpState.h"
#include "economy/rewards/Reward.h"
#include "economy/store/StoreMessages.h"
#include "home/home_screen/HomeStatLayout.h"
#include "home/tutorial/SkipTutorialPrompt.h"
#include "link/actions/LinkMessages.h"
#include "match/effects/EffectMessages.h"
#include "match/flow/FlowMessages.h"
#include "match/script/ScriptMessages.h"
#include "match/setup/MatchMessages.h"
#include "modes/chat/ChatMessages.h"
#include "modes/friends/FriendMessages.h"
#include "modes/lobby/LobbyMessages.h"
#include "modes/matchmaking/MatchmakingMessages.h"
#include "modes/ranked/RankedMessages.h"
#include "modes/riridud/RiridudMessages.h"
#include "modes/solo/SoloMessages.h"
#include "signin/connection/ConnectionMessages.h"
#include "signin/messages/AccountMessages.h"
#include "signin/messages/SignInMessages.h"
#include "ui/dialogs/PromptMessages.h"

namespace Kestrom {

// The table stays with the caller, which must keep it alive for as long as messages are looked up
// in it. A new group of messages needs both its header above and a call in this list: including
// the header alone registers nothing, and the compiler does not notice a call that was left out.
void RegisterMessages(MessageTable& parTable) {
    RegisterLinkMessages(parTable);
    RegisterConnectionMessages(parTable);
    RegisterSignInMessages(parTable);
    RegisterAccountMessages(parTable);
    RegisterMatchMessages(parTable);
    RegisterEffectMessages(parTable);
    RegisterFlowMessages(parTable);
    RegisterDataMessages(parTable);
    RegisterPromptMessages(parTable);
    RegisterStoreMessages(parTable);
    RegisterChestMessages(parTable);
    RegisterMatchmakingMessages(parTable);
    RegisterDeckSelectionMessages(parTable);
    RegisterRankedMessages(parTable);
    RegisterScriptMessages(parTable);
    RegisterCollectionMessages(parTable);
    RegisterRewardMessages(parTable);
    RegisterLevelMessages(parTable);
    RegisterSoloMessages(parTable);
    RegisterChatMessages(parTable);
    RegisterFriendMessages(parTable);
    RegisterLobbyMessages(parTable);
    RegisterHomeStatMessages(parTable);
    RegisterTutorialMessages(parTable);
    RegisterDailyMessages(parTable);
    RegisterEventMessages(parTable);
    RegisterRiridudMessages(parTable);
}

} // namespace Kestrom
