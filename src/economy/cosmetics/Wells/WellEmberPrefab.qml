import Quorin.Economy

WellVisual { picture: "wells/ember" }
