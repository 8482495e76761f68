// The runs the browser tests compare with: each one a native headless run
// with the same seed and the same keys as the browser is given, made by
// references.mjs before the tests and read back with reference(name).

export const kSeed = 7;
const seeded = ['--seed', String(kSeed)];

// A place and a date for the position-of-the-sun calculator, each answer
// ended by Enter.
export const kSunAnswers = ['RECIFE', '-8.03', '2026', '6', '21'];
const answersScript = kSunAnswers.map((a) => `"${a}" <enter>`).join(' ');

// Screen 1 of the cloud physics lesson takes four keys, screen 2 one for its
// page; then its animation asks "repeat or continue?" and R goes back to 1.
export const kCloudKeysToRepeat = ['c', 'c', 'c', 'c', 'c'];

export const kReferences = {
  // The menu as it waits for a letter, in both modes; and with the note on a
  // lesson that is not installed (E: lizo4).
  menu16: { program: 'zenitro', args: [...seeded, '--keys', ''], status: 3 },
  menu4: { program: 'zenitro', args: [...seeded, '--colours', '4', '--keys', ''], status: 3 },
  menuNotInstalled: { program: 'zenitro', args: [...seeded, '--keys', 'e'], status: 3 },
  // The cloud physics lesson's title: still on the screen when 3 virtual
  // seconds have passed (its pauses last until about 7.5).
  cloudTitle: { program: 'lizo13', args: [...seeded, '--max-time', '3'], status: 4 },
  // Up to its first prompt, and through the repeat point of screen 2.
  cloudFirstPrompt: { program: 'lizo13', args: [...seeded, '--keys', ''], status: 3 },
  cloudRepeat: { program: 'lizo13', args: [...seeded, '--keys', [...kCloudKeysToRepeat, 'r'].join(' ')], status: 3 },
  // The daily motion of the sun, up to its first prompt: drawing with no
  // pause in it, paced by its modelled cost alone.
  sunDailyMotion: { program: 'lizo6', args: [...seeded, '--screen', '1', '--keys', ''], status: 3 },
  // The calculator, straight from --screen 8, up to its results page.
  sunResults: { program: 'lizo6', args: [...seeded, '--screen', '8', '--keys', answersScript], status: 3 },
  // The water vapour lesson's title, still on the screen at 3 virtual
  // seconds (its pauses last until about 7); and its second screen, waiting
  // for its key once a key has ended the first screen's rising vapour.
  vapourTitle: { program: 'lizo8', args: [...seeded, '--max-time', '3'], status: 4 },
  vapourSecondScreen: { program: 'lizo8', args: [...seeded, '--keys', 'c'], status: 3 },
};
