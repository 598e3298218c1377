// An instrument takes a pitch (a name or a MIDI number) and a length in seconds, and gives a sound.
import { decay, envelope, glide, hertz, noise, struck, sustained } from "./synth.mjs";

/** Music repeats its notes, so each is made only once. */
function instrument(play) {
  const made = new Map();
  return (pitch, seconds = 1) => {
    const key = `${pitch} ${seconds.toFixed(2)}`;
    if (!made.has(key)) made.set(key, play(hertz(pitch), seconds));
    return made.get(key);
  };
}

const SECTION = { detunings: [0.9965, 1, 1.004], vibrato: 0.002 };

export const strings = instrument((frequency, seconds) =>
  envelope(sustained(frequency, seconds + 0.9, [1, 0.5, 0.3, 0.17, 0.1, 0.06, 0.035, 0.02], SECTION), 0.6, 1.1));

export const flute = instrument((frequency, seconds) =>
  envelope(sustained(frequency, seconds + 0.12, [1, 0.22, 0.1, 0.025], { vibrato: 0.005 }), 0.07, 0.22));

export const horn = instrument((frequency, seconds) =>
  envelope(sustained(frequency, seconds + 0.15, [1, 0.7, 0.42, 0.2, 0.09, 0.04], { detunings: [0.9993, 1, 1.001], vibrato: 0.002 }),
    0.08, 0.25));

export const harp = instrument((frequency, seconds) =>
  struck(frequency, seconds + 1.4, [[1, 1, 0.7], [2, 0.42, 0.4], [3, 0.2, 0.22], [4, 0.09, 0.13], [5, 0.05, 0.08], [6, 0.03, 0.05]]));

export const bell = instrument((frequency, seconds) =>
  struck(frequency, seconds + 0.8, [[1, 1, 0.2 + seconds * 0.5], [2, 0.22, 0.3], [4, 0.12, 0.12], [5.4, 0.04, 0.05]]));

export const marimba = instrument((frequency, seconds) =>
  struck(frequency, seconds + 0.3, [[1, 1, 0.06 + seconds * 0.3], [3.98, 0.25, 0.04], [9.2, 0.05, 0.012]]));

export const bass = instrument((frequency, seconds) =>
  struck(frequency, seconds + 0.3, [[1, 1, 1.3], [2, 0.55, 0.7], [3, 0.25, 0.35], [4, 0.1, 0.2]]));

export const drum = instrument((frequency, seconds) =>
  struck(frequency, seconds + 0.6, [[1, 1, 0.22], [1.5, 0.5, 0.14], [1.98, 0.35, 0.09], [2.44, 0.25, 0.05], [4.1, 0.15, 0.02]]));

// Sounds without a pitch.
export const shaker = () => decay(noise(4500, 4000, 0.12), 0.012);
export const thump = (frequency, seconds) => decay(glide(frequency * 2, frequency * 0.7, seconds));
export const rustle = (from, to, seconds, seed = 1) => decay(noise(from, to, seconds, { seed }), seconds / 12);
export const whoosh = (from, to, seconds, seed = 1) =>
  envelope(noise(from, to, seconds, { width: 0.6, seed }), seconds * 0.55, seconds * 0.45);
export const drop = (frequency, seconds = 0.1) => decay(glide(frequency, frequency * 2.4, seconds), 0.006);

/** Layers for `effect`: the named notes one after another, drifting from left to right. */
export function run(play, names, step, { start = 0, seconds = 0.3, level = 1 } = {}) {
  return names.split(" ").map((name, index, all) => [start + index * step, play(name, seconds), level, (index + 0.5) / all.length - 0.5]);
}
