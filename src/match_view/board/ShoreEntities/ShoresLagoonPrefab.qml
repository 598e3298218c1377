import Quorin.MatchView
import Quorin.Ui

ShoreScenery { kind: "lagoon"; light: Theme.choice }
