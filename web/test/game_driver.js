// What the browser tests need around the page: the system's Chromium,
// touches at design points, waiting on the game's own state (never on wall
// time), and the desktop driver's run of the same taps for the states and
// the picture to expect.
"use strict";
const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const DESIGN_WIDTH = 640;
const DESIGN_HEIGHT = 960;
// The seed of both runs (the page's ?seed=, the driver's --seed): stage 1
// draws where its coins lie.
const SEED = 3;

// Debian's Chromium: CHROMIUM, else `chromium` on PATH. Never a downloaded one.
function findChromium() {
  const candidates = [];
  if (process.env.CHROMIUM) candidates.push(process.env.CHROMIUM);
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    if (dir) candidates.push(path.join(dir, "chromium"));
  }
  for (const file of candidates) {
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (e) {}
  }
  throw new Error("no Chromium found (set CHROMIUM, or install Debian's chromium: make deps)");
}

async function launchBrowser() {
  // WebGL in software (no GPU here); shared memory in a file, as small
  // containers give /dev/shm little room.
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio",
                "--autoplay-policy=user-gesture-required", "--disable-dev-shm-usage"];
  // Chromium's sandbox refuses to run as root; nowhere else is it turned off.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "peta-web-"));
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: profile });
  browser.on("disconnected", () => fs.rmSync(profile, { recursive: true, force: true }));
  return browser;
}

// A phone held upright: 360 x 740 CSS pixels at three device pixels each.
const PHONE = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

class GamePage {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.touches = 0;
  }

  static async open(context, url, viewport = PHONE) {
    const page = await context.newPage();
    await page.setViewport(viewport);
    const game = new GamePage(page, viewport);
    page.on("pageerror", (error) => { game.pageError = error; });
    if (process.env.PETA_WEB_LOG) page.on("console", (m) => fs.appendFileSync(process.env.PETA_WEB_LOG, m.text() + "\n"));
    await page.goto(url);
    await game.waitStarted();
    return game;
  }

  async waitStarted() {
    await this.page.waitForFunction(() => window.Module && (Module.peta_started || Module.peta_failed),
                                    { timeout: 60000 });
    const failed = await this.page.evaluate(() => Module.peta_failed || "");
    if (failed) throw new Error("the page says: " + failed);
  }

  async dump() {
    const text = await this.page.evaluate(() => UTF8ToString(Module._webDump()));
    return text ? JSON.parse(text) : {};
  }

  async counts() {
    return JSON.parse(await this.page.evaluate(() => UTF8ToString(Module._webInputCounts())));
  }

  async store(key) {
    return this.page.evaluate((k) => UTF8ToString(Module.ccall("webStore", "number", ["string"], [k])), key);
  }

  // Polls the game until test(dump) holds; the message says what was awaited.
  async waitFor(message, test, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    let last = {};
    while (Date.now() < end) {
      if (this.pageError) throw new Error("page error: " + this.pageError.message);
      last = await this.dump();
      if (test(last)) return last;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    throw new Error("timed out waiting for " + message + "; last state: " + JSON.stringify(last));
  }

  async waitForScene(scene) {
    return this.waitFor("the scene " + scene, (d) => d.scene === scene && !d.fading);
  }

  // Waits until the game's own clock has moved on by ms.
  async waitGameTime(ms) {
    const start = (await this.counts()).gameMs;
    const end = Date.now() + 30000 + ms * 20;
    while (Date.now() < end) {
      if ((await this.counts()).gameMs >= start + ms) return;
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    throw new Error("the game's clock stood still");
  }

  // Where a design point is on the page, in CSS pixels: the picture is shown
  // whole, centred, scaled by one factor.
  toPage(x, y) {
    const scale = Math.min(this.viewport.width / DESIGN_WIDTH, this.viewport.height / DESIGN_HEIGHT);
    const left = (this.viewport.width - DESIGN_WIDTH * scale) / 2;
    const top = (this.viewport.height - DESIGN_HEIGHT * scale) / 2;
    return { x: left + x * scale, y: top + (DESIGN_HEIGHT - y) * scale };
  }

  async client() {
    if (!this.cdp) this.cdp = await this.page.createCDPSession();
    return this.cdp;
  }

  // Raw touch events (CSS pixels): a start or move lists the fingers down
  // after it, an end the fingers that lift (none: all of them).
  async touchEvent(type, points) {
    const cdp = await this.client();
    await cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // A finger on a design point, held for a few frames of the game's clock
  // (a step starts while its arrow is held), then lifted.
  async tap(x, y) {
    const point = { ...this.toPage(x, y), id: 1 };
    await this.touchEvent("touchStart", [point]);
    this.touches++;
    await this.waitGameTime(60);
    await this.touchEvent("touchEnd", []);
  }
}

// The taps of a solver script (`tap X Y` lines) with the move names of its
// comments.
function scriptTaps(script) {
  const taps = [];
  let name = "";
  for (const line of script.split("\n")) {
    const comment = /^# (\w+)$/.exec(line);
    if (comment) name = comment[1];
    const tap = /^tap (\S+) (\S+)$/.exec(line);
    if (tap) taps.push({ name, x: Number(tap[1]), y: Number(tap[2]) });
  }
  return taps;
}

function solverTaps(solver, args) {
  return scriptTaps(execFileSync(solver, args, { encoding: "utf8" }));
}

// The same taps through the desktop driver: the state after each, and a
// shot of the stage as it starts. `taps` are {x, y} design points.
function desktopRun(relay, route, taps, shotPath) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "peta-desk-"));
  const lines = ["wait 4"];
  for (const step of route) lines.push(`tap ${step.x} ${step.y}`, "wait 1.5");
  lines.push("wait 1", "dump", `shot ${shotPath}`);
  for (const t of taps) lines.push(`tap ${t.x} ${t.y}`, "wait 0.7", "dump");
  const run = spawnSync(relay, ["--script", "-", "--data-dir", data, "--lang", "en", "--seed", String(SEED)],
                        { input: lines.join("\n") + "\n", encoding: "utf8" });
  fs.rmSync(data, { recursive: true, force: true });
  if (run.status !== 0) throw new Error("the desktop driver failed: " + run.stderr);
  const dumps = run.stdout.trim().split("\n").map((l) => JSON.parse(l));
  return { start: dumps[0], after: dumps.slice(1) };
}

module.exports = { SEED, GamePage, PHONE, DESIGN_WIDTH, DESIGN_HEIGHT, launchBrowser, solverTaps, desktopRun };
