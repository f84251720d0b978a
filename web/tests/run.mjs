// The web build's tests in headless Chromium (make web-test): the page
// served from build/web on a loopback port, played by hand to the title and
// by the runner's scripts (the page's `script` parameter) into the rooftop,
// then loaded again to check that Continue resumes the game the browser
// kept. Screenshots go to the output folder; the figures (time to the
// title, frame times, download size) are printed at the end.
//
// Usage: node web/tests/run.mjs WEB_DIR OUT_DIR
import { spawnSync } from 'node:child_process';
import { createReadStream, mkdirSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(process.argv[2] || 'build/web');
const outDir = resolve(process.argv[3] || 'build/web-test');
mkdirSync(outDir, { recursive: true });

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.mk': 'text/plain' };
// Long enough for a script to play on two slow cores; a hang fails.
const SCRIPT_TIMEOUT_MS = 240000;
const TITLE_TIMEOUT_MS = 60000;
// Frames drawn by hand at the title, measured after the splash.
const FRAME_SAMPLE_MS = 3000;

// A static server for the page, and the test scripts under /tests/.
function serve() {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const root = path.startsWith('/tests/') ? here : webDir;
    const rel = path.startsWith('/tests/') ? path.slice('/tests/'.length) : path.slice(1) || 'index.html';
    const file = normalize(join(root, rel));
    if (!file.startsWith(root) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

let failures = 0, passes = 0;
const figures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes++;
  else failures++;
}

// Opens the page (a script when given) and watches its console: an abort or
// an uncaught error is a failure of the test that caused it.
async function open(page, base, query, errors) {
  errors.length = 0;
  await page.goto(base + '/' + query);
}

async function waitForScript(page) {
  await page.waitForFunction(() => window.murkhold.script !== null, null, { timeout: SCRIPT_TIMEOUT_MS });
  await page.waitForFunction(() => !window.murkhold.saving, null, { timeout: 10000 });
  return page.evaluate(() => window.murkhold.script);
}

function frameFigures(where, times) {
  const frames = [...times].sort((a, b) => a - b);
  return `frames drawn ${where}: ${frames.length}, median ${percentile(frames, 0.5).toFixed(2)} ms, ` +
         `95th percentile ${percentile(frames, 0.95).toFixed(2)} ms, longest ${frames.at(-1)?.toFixed(2)} ms`;
}

function downloadSize() {
  let raw = 0, gz = 0;
  for (const f of readdirSync(webDir)) {
    const bytes = readFileSync(join(webDir, f));
    raw += bytes.length;
    gz += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gz };
}

function percentile(sorted, p) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
}

async function main() {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu-sandbox', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  // One browser profile for every page, as one phone's browser: what a page
  // keeps in IndexedDB the next one finds.
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (process.env.VERBOSE) console.log('  page:', m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  const noAbort = (what) => check(!errors.some((e) => /abort|exception|RuntimeError/i.test(e)),
                                  `${what}: no abort on the console${errors.length ? ' (' + errors.slice(-3).join(' | ') + ')' : ''}`);

  try {
    // 1. By hand: the page loads to the title; times and frames.
    await open(page, base, '', errors);
    await page.waitForFunction(() => 'title' in window.murkhold.events, null, { timeout: TITLE_TIMEOUT_MS });
    await page.waitForTimeout(FRAME_SAMPLE_MS);
    const played = await page.evaluate(() => ({ events: window.murkhold.events, frames: window.murkhold.frames.splice(0) }));
    // Then the title at rest, its sounds made and its pictures drawn.
    await page.waitForTimeout(FRAME_SAMPLE_MS);
    const rest = await page.evaluate(() => window.murkhold.frames.splice(0));
    await page.screenshot({ path: join(outDir, 'title.png') });
    check(played.events['first-frame'] > 0 && played.events.title >= played.events['first-frame'],
          'the page draws its first frame, then the title');
    noAbort('the title');
    figures.push(`time to the first frame: ${played.events['first-frame'].toFixed(0)} ms`,
                 `time to the title (splash over): ${played.events.title.toFixed(0)} ms`,
                 // The first frame draws the title's pictures for the first
                 // time: it ends the load, and its time is in the one above.
                 `the first frame drawn in ${played.frames[0]?.toFixed(1)} ms`,
                 frameFigures('at the title in its first seconds, after the first', played.frames.slice(1)),
                 frameFigures('at the title at rest', rest));

    // 2. A new game into the rooftop, by script; kept in the browser.
    await open(page, base, '?script=tests/rooftop.mk', errors);
    const rooftop = await waitForScript(page);
    await page.screenshot({ path: join(outDir, 'rooftop.png') });
    check(rooftop.status === 0, `rooftop.mk plays from the title into the rooftop${rooftop.error ? ': ' + rooftop.error : ''}`);
    noAbort('the rooftop');

    // 3. Reloaded: Continue resumes on the rooftop from the browser's storage.
    await page.reload();
    await open(page, base, '?script=tests/continue.mk', errors);
    const resumed = await waitForScript(page);
    await page.screenshot({ path: join(outDir, 'continue.png') });
    check(resumed.status === 0, `after a reload, Continue resumes the rooftop${resumed.error ? ': ' + resumed.error : ''}`);
    noAbort('continue');

    // 4. By hand again, as on a phone: a touch on Continue resumes the
    // game, and the sound starts with that touch (not before); the back
    // gesture is the back key, which asks first whether to leave.
    await open(page, base, '', errors);
    await page.waitForFunction(() => window.murkhold.tapPoint('OnClickContinue') !== null, null,
                               { timeout: TITLE_TIMEOUT_MS });
    // Headless Chromium lets a page play sound untouched; a phone's browser
    // holds it suspended until the first touch, as it is made here.
    const soundBefore = await page.evaluate(async () => {
      await Module.SDL2.audioContext.suspend();
      return Module.SDL2.audioContext.state;
    });
    const point = await page.evaluate(() => {
      window.murkhold.frames.length = 0;
      return window.murkhold.tapPoint('OnClickContinue');
    });
    await page.touchscreen.tap(point.x, point.y);
    await page.waitForFunction(() => {
      const s = window.murkhold.state();
      return s && s.scene === 1 && s.stage === 32;
    }, null, { timeout: TITLE_TIMEOUT_MS }).catch(() => {});
    const touched = await page.evaluate(() => window.murkhold.state());
    check(touched.scene === 1 && touched.stage === 32 && touched.step_count === 2,
          `a touch on Continue resumes the rooftop (scene ${touched.scene}, stage ${touched.stage})`);
    await page.waitForTimeout(FRAME_SAMPLE_MS);
    figures.push(frameFigures('from the touch on Continue into the rooftop',
                              await page.evaluate(() => window.murkhold.frames)));
    const soundAfter = await page.evaluate(() => Module.SDL2?.audioContext?.state);
    check(soundBefore === 'suspended' && soundAfter === 'running',
          `the sound starts at the first touch (before: ${soundBefore}, after: ${soundAfter})`);
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => window.murkhold.state().windows.length > 0, null, { timeout: 10000 })
      .catch(() => {});
    const backed = await page.evaluate(() => window.murkhold.state());
    await page.screenshot({ path: join(outDir, 'back.png') });
    check(backed.windows.includes('exitinfo'), `the back gesture opens the way out (${JSON.stringify(backed.windows)})`);
    noAbort('by touch');
  } finally {
    await browser.close();
    server.close();
  }
  const size = downloadSize();
  figures.push(`download: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.gz / 1e6).toFixed(2)} MB with gzip -9`);
  for (const f of figures) console.log('  ' + f);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
