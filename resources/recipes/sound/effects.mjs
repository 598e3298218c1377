// The short sounds of the interface, the cards and the board.
import { bell, drop, drum, harp, horn, marimba, run, rustle, strings, thump, whoosh } from "../lib/instruments.mjs";
import { decay, effect, glide, struck } from "../lib/synth.mjs";

const knock = (frequency) => struck(frequency, 0.1, [[1, 1, 0.018], [2.3, 0.5, 0.01], [4.1, 0.2, 0.005]]);
const clink = (frequency) => struck(frequency, 0.4, [[1, 1, 0.1], [1.52, 0.6, 0.07], [2.74, 0.3, 0.04]]);
const SOFT = { peak: 0.55, wet: 0.15, hall: 0.3 };
const GRAND = { wet: 0.5, hall: 1.8 };

effect("ui/click", [[0, knock(620)], [0.012, marimba("D6", 0.05), 0.3]], { ...SOFT, peak: 0.75 });
effect("ui/hover", [[0, knock(1250)]], { ...SOFT, peak: 0.2 });
effect("ui/tick", [[0, knock(1700)]], { ...SOFT, peak: 0.4 });
effect("ui/toggle", [[0, knock(700)], [0.05, knock(1050)]], SOFT);
effect("ui/back", run(marimba, "A4 D4", 0.07, { seconds: 0.15 }), SOFT);
effect("ui/open", [[0, whoosh(500, 1800, 0.2), 0.5], ...run(marimba, "D5 A5", 0.07, { start: 0.06, seconds: 0.15 })], SOFT);
effect("ui/close", [[0, whoosh(1600, 450, 0.2), 0.5], [0.12, marimba("D4", 0.12)]], SOFT);
effect("ui/error", run(marimba, "Eb4 A3", 0.12), { peak: 0.75 });
effect("ui/notify", run(bell, "A5 E6", 0.11), { peak: 0.6 });
effect("ui/confirm", run(harp, "D5 F#5 A5", 0.06, { seconds: 0 }), { peak: 0.7 });
effect("ui/coin", [[0, clink(2100)], [0.07, clink(2650)], [0.16, clink(2350), 0.5]], { peak: 0.6 });
effect("ui/page", [[0, whoosh(900, 3200, 0.2)], [0.16, rustle(2400, 1200, 0.14)]], SOFT);
effect("ui/bubble", [[0, drop(380)], [0.07, drop(560), 0.6]], SOFT);
effect("ui/whoosh", [[0, whoosh(300, 1600, 0.5), 1, -0.4], [0.15, whoosh(1400, 400, 0.5, 2), 0.8, 0.4]], SOFT);
effect("ui/shine", run(bell, "A5 D6 E6 A6 D7", 0.05), { ...GRAND, peak: 0.5 });
effect("ui/reward", [...run(harp, "D4 A4 D5 F#5 A5", 0.06), ...run(bell, "D6 F#6 A6", 0.09, { start: 0.3, level: 0.7 })], GRAND);
effect("ui/levelUp", [...run(horn, "D4 F#4 A4", 0.14, { seconds: 0.12 }), ...run(horn, "F#4 A4 D5", 0, { start: 0.42, seconds: 0.9, level: 0.6 }),
  [0.42, drum("D2")], ...run(bell, "D6 F#6 A6 D7", 0.08, { start: 0.5, level: 0.4 })], GRAND);
effect("ui/matchFound", [[0, drum("D2")], [0, horn("D4", 0.22)], [0.28, drum("A2")], ...run(horn, "D4 A4", 0, { start: 0.28, seconds: 0.9 })], GRAND);

effect("card/draw", [[0, whoosh(1200, 3600, 0.2)], [0.17, knock(900), 0.3]], SOFT);
effect("card/play", [[0, whoosh(2200, 700, 0.16), 0.6], [0.13, thump(130, 0.22)], [0.13, rustle(2000, 1200, 0.08), 0.6]]);
effect("card/flip", [[0, rustle(1600, 3600, 0.09)], [0.07, rustle(3000, 1500, 0.08, 2)]], SOFT);
effect("card/shuffle", Array.from({ length: 11 }, (_, i) => [i * 0.042, rustle(1900 + i * 110, 1500, 0.06, i + 1), 1, i % 2 ? 0.3 : -0.3]), SOFT);
effect("card/discard", [[0, whoosh(2600, 500, 0.35)], [0.28, thump(100, 0.15), 0.5]], SOFT);

effect("match/turnStart", [[0, drum("E2"), 0.8], ...run(bell, "E5 B5 E6", 0.12, { seconds: 0.7 })], GRAND);
effect("match/timerWarning", [[0, knock(900)], [0.25, knock(680)], [0.5, knock(900)], [0.5, bell("B5", 0.3), 0.4]], { peak: 0.7 });
effect("match/attack", [[0, whoosh(450, 2600, 0.24)]], { peak: 0.7 });
effect("match/hit", [[0, thump(110, 0.28)], [0, rustle(2200, 500, 0.16), 0.9], [0, knock(330), 0.7]]);
effect("match/orbHit", [[0, thump(70, 0.6)], [0, rustle(1600, 250, 0.4), 0.7], [0.01, clink(990), 0.4], [0.05, clink(1480), 0.25]], { hall: 1.4 });
effect("match/death", [[0, thump(80, 0.5)], [0, rustle(1400, 160, 0.9), 0.7], ...run(marimba, "B3 G3 E3", 0.1, { level: 0.5 })], { hall: 1.2 });
effect("match/heal", [[0, strings("G5", 0.2), 0.3], ...run(bell, "G5 B5 D6 G6", 0.09)], { ...GRAND, peak: 0.6 });
effect("match/buff", [[0, whoosh(400, 2400, 0.35), 0.5], ...run(harp, "E4 B4 E5 B5", 0.06, { seconds: 0 })], { peak: 0.7 });
effect("match/debuff", [[0, decay(glide(420, 140, 0.6), 0.05), 0.5], ...run(marimba, "E5 Bb4 G4 C#4", 0.08)], { peak: 0.7 });
effect("match/summon", [[0, whoosh(300, 2000, 0.3), 0.6], [0.25, thump(90, 0.4)], ...run(bell, "E5 B5", 0.05, { start: 0.25, level: 0.4 })], { hall: 1.2 });
effect("match/land", [[0, thump(65, 0.5)], [0, rustle(500, 160, 0.6), 0.9], [0.1, knock(260), 0.4], [0.19, knock(340), 0.3], [0.24, drop(420), 0.2]]);
effect("match/move", [[0, whoosh(500, 1100, 0.2), 0.5], [0.18, knock(240)]], SOFT);
effect("match/harvest", [[0, drop(500), 0.7], ...run(bell, "B5 E6", 0.07, { start: 0.05 })], { peak: 0.6 });
effect("match/spell", [[0, whoosh(500, 3800, 0.55), 0.7], ...run(bell, "E5 G5 B5 D6 F#6", 0.06, { start: 0.1, level: 0.5 })], { ...GRAND, peak: 0.75 });

effect("guide/hop", [[0, whoosh(260, 900, 0.22), 0.7], [0.02, drop(300), 0.5]], SOFT);
effect("guide/land", [[0, thump(95, 0.2)], [0.01, knock(210), 0.5]], SOFT);

effect("intro/smallWind", [[0, whoosh(300, 700, 3), 1, -0.4], [1, whoosh(650, 350, 3, 2), 0.7, 0.4]], { peak: 0.4 });
effect("intro/bigWind", [[0, whoosh(160, 1400, 5.5), 1, -0.4], [0.5, whoosh(240, 1900, 5, 2), 0.7, 0.4]], { peak: 0.7 });
effect("intro/waterRipple", [[0, whoosh(350, 1300, 2)], ...[420, 610, 350, 520, 700].map((pitch, i) => [0.9 + i * 0.27, drop(pitch), 0.4])], { peak: 0.6 });
effect("intro/comet", [[0, whoosh(3200, 500, 2.6), 1, -0.6], [0.3, whoosh(2800, 450, 2.6, 2), 1, 0.6]], { ...GRAND, peak: 0.45 });
effect("intro/orb", [[0, drum("D2")], ...run(bell, "D4 A4 D5", 0.04, { seconds: 2.5, level: 0.6 })], { ...GRAND, peak: 0.7 });
