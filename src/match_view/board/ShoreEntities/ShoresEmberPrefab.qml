import Quorin.MatchView
import Quorin.Ui

ShoreScenery { kind: "ember"; light: Theme.amberLight; ambience: "sounds/ambient/night" }
