import Quorin.MatchView
import Quorin.Ui

ShoreScenery { kind: "frost"; light: Theme.text; ambience: "sounds/ambient/wind" }
