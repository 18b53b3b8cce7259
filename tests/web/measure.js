'use strict';
// Figures and screenshots of the browser build in Debian's chromium (node tests/web/measure.js; not a
// test): the download, raw and gzipped as a server would send it; the time to the first menu frame;
// frames a second on the menu and at the burning house; the page's memory there; and the menu, vehicle
// selection and fire mission at 1280x720, 2400x1080 and 1080x2400, into build-web-test/.
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { repo, serve, launch, openPage } = require('./harness');

const root = path.join(repo, 'build-web');
const out = process.env.RS_WEB_SHOTS || path.join(repo, 'build-web-test');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const mib = (n) => (n / 1048576).toFixed(1) + ' MiB';

// The house fire reached from its own scene, then held there burning.
const fireScript = 'wait 18.5\npress Throttle\nuntil active handlevel1 within 90\nwait 1\nmemory at-the-fire\nwait 30\n';

function download() {
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'page.js', 'rescue-squad.js', 'rescue-squad.wasm', 'rescue-squad.data']) {
    const data = fs.readFileSync(path.join(root, f));
    const z = zlib.gzipSync(data, { level: 6 }).length;
    raw += data.length;
    gz += z;
    console.log(`${f.padEnd(20)} ${mib(data.length).padStart(10)}  gzip ${mib(z).padStart(10)}`);
  }
  console.log(`${'all'.padEnd(20)} ${mib(raw).padStart(10)}  gzip ${mib(gz).padStart(10)}`);
}

// Display frames a second over `seconds`, counted in the page.
const fps = (page, seconds) => page.evaluate((s) => new Promise((resolve) => {
  let n = 0;
  const start = performance.now();
  const tick = (t) => {
    n++;
    if (t - start < s * 1000) requestAnimationFrame(tick);
    else resolve((n - 1) / ((t - start) / 1000));
  };
  requestAnimationFrame(tick);
}), seconds);

// The resident memory of the browser's largest renderer and of its GPU process (Linux).
function processMemory(browser) {
  const lines = execFileSync('ps', ['-eo', 'pid,ppid,rss,args'], { encoding: 'utf8' }).split('\n');
  const rows = lines.map((l) => l.trim().split(/\s+/));
  const family = new Set([browser.process().pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const w of rows) {
      if (family.has(Number(w[1])) && !family.has(Number(w[0]))) {
        family.add(Number(w[0]));
        grew = true;
      }
    }
  }
  const kids = rows.filter((w) => family.has(Number(w[0])));
  // The game's tab is the largest renderer (chromium keeps spare ones).
  const of = (type) => kids.filter((w) => w.join(' ').includes(`--type=${type}`))
    .reduce((most, w) => Math.max(most, Number(w[2]) * 1024), 0);
  return { renderer: of('renderer'), gpu: of('gpu-process') };
}

async function pageMemory(game) {
  return game.page.evaluate(() => ({
    wasm: Module.HEAPU8 ? Module.HEAPU8.length : 0,
    js: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const scripts = fs.mkdtempSync(path.join(os.tmpdir(), 'rescue-squad-measure-'));
  fs.writeFileSync(path.join(scripts, 'fire.txt'), fireScript);
  const server = await serve(root, scripts);
  download();

  {
    const browser = await launch();
    const page = await browser.newPage();
    await page.goto('about:blank');
    await sleep(2000);
    const proc = processMemory(browser);
    console.log(`a blank page: renderer process ${mib(proc.renderer)}, GPU process ${mib(proc.gpu)}`);
    await browser.close();
  }
  const times = [];
  for (let i = 0; i < 3; i++) {
    const browser = await launch();
    const game = await openPage(browser, 1280, 720);
    await game.goto(server.url + 'index.html');
    await game.waitForScene(0, 60);
    times.push(await game.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(performance.now())))));
    if (i === 0) {
      await sleep(3000);
      console.log(`menu at 1280x720: ${(await fps(game.page, 5)).toFixed(1)} frames a second`);
    }
    await browser.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first menu frame: ${times.map((t) => (t / 1000).toFixed(2)).join(', ')} s (a fresh profile each)`);

  for (const [w, h] of [[1280, 720], [2400, 1080], [1080, 2400]]) {
    const browser = await launch();
    const game = await openPage(browser, w, h);
    const size = `${w}x${h}`;
    await game.goto(server.url + 'index.html');
    await game.waitForScene(0, 60);
    await sleep(3000);
    await game.page.screenshot({ path: path.join(out, `menu-${size}.png`) });
    await game.goto(server.url + 'index.html?args=' + encodeURIComponent('--scene 1'));
    await game.waitForScene(1, 60);
    await sleep(3000);
    await game.page.screenshot({ path: path.join(out, `vehicles-${size}.png`) });
    await game.goto(server.url + 'index.html?script=t/fire.txt&args=' + encodeURIComponent('--scene 6 --ads none'));
    await game.waitFor((l) => l.startsWith('at-the-fire:'), 240, 'the burning house');
    await sleep(1500);
    await game.page.screenshot({ path: path.join(out, `fire-${size}.png`) });
    const rate = await fps(game.page, 8);
    const mem = await pageMemory(game);
    const proc = processMemory(browser);
    console.log(`fire at ${size}: ${rate.toFixed(1)} frames a second; wasm memory ${mib(mem.wasm)}, JS heap ` +
                `${mib(mem.js)}, renderer process ${mib(proc.renderer)}, GPU process ${mib(proc.gpu)}`);
    await browser.close();
  }
  server.close();
  fs.rmSync(scripts, { recursive: true, force: true });
  console.log(`screenshots in ${out}`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
