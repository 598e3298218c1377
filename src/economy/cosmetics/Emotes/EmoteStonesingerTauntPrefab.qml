import Quorin.Economy

EmoteVisual {}
