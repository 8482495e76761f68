// Measures the pages of build-web/web (after bash scripts/web.sh --build,
// and npm ci here):
//   node tests/web/measure.mjs [LOADS] [OTHER_FOLDER]
// - the weight of each page as a browser downloads it: html + js + wasm,
//   each gzip -9 (what a server that compresses sends), and alfa.dat;
// - the time from opening the page to its first frame on the canvas
//   (performance.now() at the first present, the median of LOADS loads);
// - the processor time while a program waits for a key, over 10 s: the
//   page's own tasks (DevTools Performance.getMetrics TaskDuration) and the
//   renderer process's CPU time (SystemInfo.getProcessInfo);
// - the same while the menu waits for a letter (it polls the keyboard and
//   flickers its drive lamp as it goes round, by design); with OTHER_FOLDER
//   (the pages of another build) its menu is measured too, turn about with
//   ours, so that two builds compare in one run.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = path.join(here, '..', '..', 'build-web', 'web');
const loads = Number(process.argv[2] || 5);
const otherFolder = process.argv[3];
const kIdleSeconds = 10;
// The menu takes about a second and a half to draw at its pace before it
// waits; the measurement starts once every page has settled.
const kSettleSeconds = 2;

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(folder, file)), { level: 9 }).length;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

console.log('page weight (gzip -9):');
const programs = fs.readdirSync(folder).filter((f) => f.endsWith('.html')).map((f) => f.slice(0, -5)).sort();
for (const program of programs) {
  const parts = ['html', 'js', 'wasm'].map((ext) => gzipped(`${program}.${ext}`));
  const raw = ['html', 'js', 'wasm'].map((ext) => fs.statSync(path.join(folder, `${program}.${ext}`)).size);
  console.log(`  ${program}: ${kib(parts.reduce((a, b) => a + b))} (html ${kib(parts[0])}, js ${kib(parts[1])}, ` +
    `wasm ${kib(parts[2])}; uncompressed ${kib(raw.reduce((a, b) => a + b))})`);
}
console.log(`  alfa.dat: ${kib(gzipped('alfa.dat'))} (uncompressed ${kib(fs.statSync(path.join(folder, 'alfa.dat')).size)})`);

const { server, origin } = await serve(folder, 0);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-gpu', '--disable-quic'],
});

console.log(`time to the first frame (median of ${loads} loads, local server):`);
for (const address of ['zenitro.html', 'lizo13.html', 'lizo6.html?screen=8']) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const page = await browser.newPage();
    await page.goto(`${origin}/${address}`);
    await page.waitForFunction(() => window.nubeliaFirstFrame !== undefined);
    times.push(await page.evaluate(() => window.nubeliaFirstFrame));
    await page.close();
  }
  times.sort((a, b) => a - b);
  console.log(`  ${address}: ${times[Math.floor(times.length / 2)].toFixed(0)} ms ` +
    `(from ${times[0].toFixed(0)} to ${times[times.length - 1].toFixed(0)})`);
}

async function idle(address, ready, from = origin) {
  const page = await browser.newPage();
  await page.goto(`${from}/${address}`);
  await page.waitForFunction(ready, null, { timeout: 30000 });
  await page.waitForTimeout(kSettleSeconds * 1000);
  const cdp = await page.context().newCDPSession(page);
  const system = await browser.newBrowserCDPSession();
  await cdp.send('Performance.enable');
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const rendererTime = async () => (await system.send('SystemInfo.getProcessInfo')).processInfo
    .filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
  const [task0, cpu0, wall0] = [await taskTime(), await rendererTime(), Date.now()];
  await page.waitForTimeout(kIdleSeconds * 1000);
  const [task1, cpu1, wall1] = [await taskTime(), await rendererTime(), Date.now()];
  const seconds = (wall1 - wall0) / 1000;
  console.log(`  ${from === origin ? '' : from + ' '}${address}: page tasks ${(100 * (task1 - task0) / seconds).toFixed(2)} %, ` +
    `renderer process ${(100 * (cpu1 - cpu0) / seconds).toFixed(2)} % of one core over ${seconds.toFixed(1)} s`);
  await page.close();
}

console.log('processor while waiting:');
await idle('lizo6.html?screen=8', () => window.nubeliaWaiting === true);
await idle('lizo13.html?screen=2', () => window.nubeliaWaiting === true);
await idle('zenitro.html', () => window.nubeliaFirstFrame !== undefined);

if (otherFolder) {
  const other = await serve(path.resolve(otherFolder), 0);
  console.log(`the menu waiting, this build (${origin}) and ${otherFolder} (${other.origin}), turn about:`);
  for (let round = 0; round < 2; ++round) {
    await idle('zenitro.html', () => window.nubeliaFirstFrame !== undefined);
    await idle('zenitro.html', () => window.nubeliaFirstFrame !== undefined, other.origin);
  }
  other.server.close();
}

await browser.close();
server.close();
