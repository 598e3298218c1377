/*
 * Ties the name that opens a server line to the effect class that carries it out. The table takes
 * the class as a template argument, which is why the headers of all the line families are included
 * here.
 */
#include "match/effects/EffectMessages.h"

#include "link/actions/MessageTable.h"
#include "match/effects/AnimationLines.h"
#include "match/effects/BoardLines.h"
#include "match/effects/CardChangeLines.h"
#include "match/effects/CombatLines.h"
#include "match/effects/DestroyLines.h"
#include "match/effects/PowerCostLines.h"
#include "match/effects/ResourceLines.h"
#include "match/effects/ZoneLines.h"

namespace Kestrom {

// The strings are matched against what the server sends, so renaming a class must leave its string
// alone. A new effect class needs its own entry here.
void RegisterEffectMessages(MessageTable& parTable) {
    parTable.Add<ZoneMove>("#ZoneMove");
    parTable.Add<Draw>("#Draw");
    parTable.Add<Fatigue>("#Fatigue");
    parTable.Add<LocationVisit>("#LocationVisit");
    parTable.Add<LocationLeave>("#LocationLeave");
    parTable.Add<Attack>("#Attack");
    parTable.Add<CounterAttack>("#CounterAttack");
    parTable.Add<LifeDecrease>("#LifeDecrease");
    parTable.Add<LifeIncrease>("#LifeIncrease");
    parTable.Add<SetLife>("#SetLife");
    parTable.Add<PowerIncrease>("#PowerIncrease");
    parTable.Add<PowerDecrease>("#PowerDecrease");
    parTable.Add<SetPower>("#SetPower");
    parTable.Add<CostIncrease>("#CostIncrease");
    parTable.Add<CostDecrease>("#CostDecrease");
    // The name is shorter than the class: the line is "#Transform", not "#TransformCard".
    parTable.Add<TransformCard>("#Transform");
    parTable.Add<Colorize>("#Colorize");
    parTable.Add<GainControl>("#GainControl");
    parTable.Add<ComeIntoPlay>("#ComeIntoPlay");
    parTable.Add<CreateProtector>("#CreateProtector");
    // This has its own entry although it runs the code of CreateProtector, because the class
    // chosen by the name decides whether the mark goes on or off.
    parTable.Add<DestroyProtector>("#DestroyProtector");
    parTable.Add<CreateTokenLand>("#CreateTokenLand");
    parTable.Add<QuorinGain>("#QuorinGain");
    parTable.Add<CreateQuorin>("#CreateQuorin");
    parTable.Add<HarvestQuorin>("#HarvestQuorin");
    parTable.Add<DestroyQuorin>("#DestroyQuorin");
    parTable.Add<PayQuorin>("#PayQuorin");
    // The words are swapped between the class GainGold and its line "#GoldGain", while PayGold
    // below keeps the same order in both.
    parTable.Add<GainGold>("#GoldGain");
    parTable.Add<PayGold>("#PayGold");
    parTable.Add<CreatureDestroy>("#CreatureDestroy");
    parTable.Add<StructureDestroy>("#StructureDestroy");
    parTable.Add<LandDestroy>("#LandDestroy");
    parTable.Add<OrbDestroy>("#OrbDestroy");
    parTable.Add<Bounce>("#Bounce");
    parTable.Add<LeavePlay>("#LeavePlay");
    parTable.Add<PandoraOpens>("#PandoraOpens");
    parTable.Add<PlayAnimation>("#PlayAnimation");
    parTable.Add<PlayTargetedAnimation>("#PlayTargetedAnimation");
}

} // namespace Kestrom
