import Quorin.MatchView
import Quorin.Ui

ShoreScenery { kind: "ember"; light: Theme.amberLight }
