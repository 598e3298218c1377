// Loops of the sea, the wind and the night.
import { drop, whoosh } from "../lib/instruments.mjs";
import { envelope, glide, Mix, noise, random } from "../lib/synth.mjs";

const SECONDS = 18;

/** Spreads `count` events over the loop. `place` gets the time, a pan, a seed and a source of chance. */
function scatter(count, place) {
  const chance = random(count);
  for (let i = 0; i < count; i++) place(((i + chance() * 0.6) * SECONDS) / count, chance() * 1.6 - 0.8, i + count, chance);
}

function ambience(name, peak, bedFrequency, fill) {
  const mix = new Mix(SECONDS, { loops: true });
  scatter(7, (time, pan, seed) => mix.add(time, whoosh(bedFrequency, bedFrequency * 1.2, 7, seed), 0.5, pan));
  fill(mix);
  mix.save(`ambient/${name}`, { peak });
}

ambience("sea", 0.5, 170, (mix) => {
  scatter(3, (time, pan, seed) => {
    mix.add(time, envelope(noise(250, 900, 3.4, { seed }), 2.6, 0.8), 0.7, pan / 2);
    mix.add(time + 2.2, envelope(noise(1700, 700, 4.5, { seed }), 0.7, 3.8), 0.45, -pan / 2);
  });
  scatter(11, (time, pan, seed, chance) => mix.add(time, drop(350 + chance() * 400), 0.08, pan));
});

ambience("wind", 0.4, 260, (mix) =>
  scatter(5, (time, pan, seed, chance) =>
    mix.add(time, envelope(noise(380 + chance() * 300, 380 + chance() * 400, 6, { width: 0.1, seed }), 3, 3), 0.4, pan)));

ambience("night", 0.3, 200, (mix) =>
  scatter(17, (time, pan, seed, chance) => {
    const pitch = 3900 + chance() * 500;
    const chirp = envelope(glide(pitch, pitch * 0.97, 0.035), 0.015, 0.02);
    for (let i = 0; i < 4; i++) mix.add(time + i * 0.055, chirp, 0.12, pan);
  }));
