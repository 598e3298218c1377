// The sounds that only the effects of a match make.
import { bell, drop, harp, run, rustle, thump, whoosh } from "../lib/instruments.mjs";
import { decay, effect, glide, random, struck } from "../lib/synth.mjs";

const chance = random(5);
const scatter = (count, seconds, make) =>
  Array.from({ length: count }, (_, index) => [(index / count) * seconds + chance() * 0.03, make(), 0.5 * (1 - index / count), chance() * 2 - 1]);
const splinter = () => struck(1800 + chance() * 2600, 0.3, [[1, 1, 0.07], [1.58, 0.6, 0.04]]);

effect("fx/thud", [[0, thump(75, 0.35)], [0, rustle(900, 200, 0.3), 0.5], [0.11, thump(95, 0.15), 0.35]], { peak: 0.8 });
effect("fx/heavyHit", [[0, thump(55, 0.7)], [0, thump(130, 0.25), 0.7], [0, rustle(2600, 200, 0.5), 0.9]], { hall: 1.2 });
effect("fx/shoot", [[0, decay(glide(900, 240, 0.12)), 0.6], [0, whoosh(3200, 900, 0.16)]], { peak: 0.7 });
effect("fx/teleport", [[0, whoosh(500, 3600, 0.35), 0.5], ...run(harp, "E5 G5 B5 E6 G6", 0.05, { seconds: 0 })], { peak: 0.6, wet: 0.5, hall: 1.4 });
effect("fx/shatter", [[0, thump(60, 0.8)], [0, rustle(5200, 2200, 0.6), 0.7], ...scatter(22, 0.8, splinter)], { hall: 1.6 });
effect("fx/crumble", [[0, rustle(500, 110, 1.1)], ...scatter(9, 0.8, () => thump(60 + chance() * 90, 0.2))], { peak: 0.8 });
effect("fx/splash", [[0, rustle(2400, 700, 0.45), 0.7], ...scatter(6, 0.35, () => drop(380 + chance() * 500))], { peak: 0.55 });
effect("fx/chimeLow", run(bell, "E6 B6", 0.07), { peak: 0.3, wet: 0.5 });
effect("fx/chimeHigh", run(bell, "G6 D7", 0.07), { peak: 0.3, wet: 0.5 });
