'use strict';
// What the browser tests share: a server for build-web/ on 127.0.0.1, Debian's chromium started by
// puppeteer-core (no browser download), a page that collects the game's console, and the repository's
// scenario scripts made ready to fetch.
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '../..');
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain', '.png': 'image/png',
};

// Serves `root`; /t/NAME from `scripts` (the tests' own script folder). Two more copies of the page show
// what a broken download does: /missing-data/ has no rescue-squad.data, /damaged-data/ has one with
// changed bytes in the middle.
function serve(root, scripts) {
  const server = http.createServer((req, res) => {
    let p = decodeURIComponent(new URL(req.url, 'http://host').pathname);
    let damage = false;
    if (p.startsWith('/missing-data/')) {
      p = p.slice('/missing-data'.length);
      if (p === '/rescue-squad.data') p = '/nothing-here';
    } else if (p.startsWith('/damaged-data/')) {
      p = p.slice('/damaged-data'.length);
      damage = p === '/rescue-squad.data';
    }
    const file = p.startsWith('/t/') ? path.join(scripts, p.slice(3)) : path.join(root, p);
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      if (damage) {
        data = Buffer.from(data);
        for (let i = 0; i < 4096; i++) data[(data.length >> 1) + i] ^= 0x5a;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-store' });
      res.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, 'chromium');
    if (fs.existsSync(p)) return p;
  }
  return '/usr/bin/chromium';
}

// A fresh profile each launch: nothing stored from an earlier run.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rescue-squad-chromium-'));
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses root; users are never root, so only then is it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
                                           defaultViewport: null, protocolTimeout: 600000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page whose console lines are kept: `trace` holds the game's trace (one JSON object a line).
async function openPage(browser, width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true });
  const game = { page, lines: [], trace: [], waiters: [] };
  const note = (text) => {
    game.lines.push(text);
    if (text.startsWith('{')) {
      try {
        game.trace.push(JSON.parse(text));
      } catch (e) { /* not a trace line */ }
    }
    game.waiters = game.waiters.filter((w) => !w());
  };
  page.on('console', (m) => note(m.text()));
  page.on('pageerror', (e) => note('pageerror: ' + e.message));
  game.goto = async (url) => {
    game.lines = [];
    game.trace = [];
    await page.goto(url);
  };
  // Resolves with the first line (or trace object) for which `match` holds, kept or still to come.
  game.waitFor = (match, seconds, what) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      reject(new Error(`${what} did not come within ${seconds} s; the last lines:\n  ` +
                       game.lines.slice(-8).join('\n  ')));
    }, seconds * 1000);
    const check = () => {
      const found = game.lines.find((l) => match(l)) ||
                    game.trace.find((t) => typeof match.trace === 'function' && match.trace(t));
      if (found === undefined) return false;
      clearTimeout(timer);
      resolve(found);
      return true;
    };
    if (!check()) game.waiters.push(check);
  });
  game.waitForScene = (index, seconds) => {
    const m = () => false;
    m.trace = (t) => t.kind === 'scene' && t.index === index;
    return game.waitFor(m, seconds, `scene ${index}`);
  };
  game.waitForScript = async (seconds) => {
    const line = await game.waitFor((l) => l.startsWith('script: '), seconds, 'the script\'s result');
    return line.slice('script: '.length);
  };
  // True once every write has reached IndexedDB.
  game.stored = () => page.evaluate(() => {
    const s = window.Module && Module.rescueSquadStorage;
    return !!s && s.kept && !s.running && !s.again && !s.timer && s.failures === 0;
  });
  game.waitStored = async (seconds) => {
    for (let i = 0; i < seconds * 10; i++) {
      if (await game.stored()) return;
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`the data folder was not stored within ${seconds} s`);
  };
  game.readData = (name) => page.evaluate((n) => {
    try {
      return Module.FS.readFile('/data/' + n, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }, name);
  // The page's plain message, or null while the game shows.
  game.message = () => page.evaluate(() => {
    const m = document.getElementById('message');
    return m && !m.hidden ? m.innerText : null;
  });
  return game;
}

// A scenario of tests/scenarios as the desktop harness reads it: "# begins-with: parts/X" puts X.txt first,
// "# args: ..." gives the command line. Written into `dir`; returns the page address's query.
function scenario(name, dir) {
  const folder = path.join(repo, 'tests/scenarios');
  let text = fs.readFileSync(path.join(folder, name), 'utf8');
  const begins = /^# begins-with: (\S+)/m.exec(text);
  if (begins) text = fs.readFileSync(path.join(folder, begins[1] + '.txt'), 'utf8') + '\n' + text;
  const args = /^# args: (.*)$/m.exec(text);
  fs.writeFileSync(path.join(dir, path.basename(name)), text);
  let query = `?script=t/${encodeURIComponent(path.basename(name))}`;
  if (args) query += `&args=${encodeURIComponent(args[1].trim())}`;
  return query;
}

module.exports = { repo, serve, launch, openPage, scenario };
