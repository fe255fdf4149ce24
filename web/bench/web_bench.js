// The web build's figures: the download (index.wasm, .js and .data, plain
// and gzipped at level 9, as serve.js sends them), the time from navigation
// to the first frame and to the title taking taps, and the CPU that
// Chromium uses with the game at rest on the title, all its processes
// together (from /proc) and the page's main thread alone. The page is served
// from 127.0.0.1, so the times leave the network out. Medians of RUNS runs.
//
//   node web/bench/web_bench.js SITE_DIR [RUNS] [REST_SECONDS]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { startServer } = require("../serve.js");
const { GamePage, PHONE, launchBrowser } = require("../test/game_driver.js");

const site = process.argv[2];
const runs = Number(process.argv[3] || 3);
const restSeconds = Number(process.argv[4] || 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// CPU seconds (user + system) of a process and all its descendants.
function cpuOfTree(rootPid) {
  const hz = 100;  // USER_HZ on Linux
  let total = 0;
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
    } catch (e) {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    let pid = Number(name);
    let ppid = Number(fields[1]);
    let ours = pid === rootPid;
    for (let hops = 0; !ours && ppid > 1 && hops < 8; hops++) {
      if (ppid === rootPid) ours = true;
      try {
        const parent = fs.readFileSync(`/proc/${ppid}/stat`, "utf8");
        ppid = Number(parent.slice(parent.lastIndexOf(")") + 2).split(" ")[1]);
      } catch (e) {
        break;
      }
    }
    if (ours) total += (Number(fields[11]) + Number(fields[12])) / hz;
  }
  return total;
}

async function main() {
  const row = (what, value, unit) => console.log(`${what.padEnd(52)} ${String(value).padStart(10)} ${unit}`);
  console.log("Web build (Chromium headless, software WebGL, served from 127.0.0.1)");
  for (const file of ["index.wasm", "index.js", "index.data", "index.html"]) {
    const body = fs.readFileSync(path.join(site, file));
    row(`download: ${file}`, `${(body.length / 1024).toFixed(0)} KB`,
        `(${(zlib.gzipSync(body, { level: 9 }).length / 1024).toFixed(0)} KB gzipped)`);
  }
  const server = await new Promise((resolve) => {
    const s = startServer(site, 0, (port) => resolve({ s, port }));
  });
  const url = `http://127.0.0.1:${server.port}/`;
  const browser = await launchBrowser();
  const firstFrame = [];
  const tappable = [];
  const cpuAll = [];
  const cpuPage = [];
  const drawsPerSecond = [];
  for (let i = 0; i < runs; i++) {
    // A fresh context each run: nothing cached, no service worker yet.
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, url, PHONE);
    await game.waitFor("the title", (d) => d.scene === "SceneTitle" && !d.fading);
    tappable.push(await game.page.evaluate(() => performance.now()));
    firstFrame.push(await game.page.evaluate(() => Module.peta_firstFrameMs));
    await game.waitGameTime(2000);  // settled on the title
    const cdp = await game.client();
    await cdp.send("Performance.enable");
    const taskBefore = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    const framesBefore = (await game.counts()).frames;
    const allBefore = cpuOfTree(browser.process().pid);
    const start = Date.now();
    await new Promise((resolve) => setTimeout(resolve, restSeconds * 1000));
    const wall = (Date.now() - start) / 1000;
    const allAfter = cpuOfTree(browser.process().pid);
    drawsPerSecond.push(((await game.counts()).frames - framesBefore) / wall);
    const taskAfter = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    cpuAll.push((100 * (allAfter - allBefore)) / wall);
    cpuPage.push((100 * (taskAfter - taskBefore)) / wall);
    await context.close();
  }
  await browser.close();
  server.s.close();
  // The title polls 20 ms apart, so its time is up to that late.
  row("navigation to the first frame (median)", `${median(firstFrame).toFixed(0)} ms`, `of ${runs} runs`);
  row("navigation to the title taking taps (median)", `${median(tappable).toFixed(0)} ms`,
      "(includes the 3 s loading picture)");
  row("CPU at rest on the title, all Chromium processes", `${median(cpuAll).toFixed(1)} %`, `of one core, ${restSeconds} s`);
  row("frames drawn at rest on the title", `${median(drawsPerSecond).toFixed(1)} /s`, "(the torches flicker)");
  row("CPU at rest on the title, the page's main thread", `${median(cpuPage).toFixed(1)} %`, `of one core, ${restSeconds} s`);
}

main().catch((error) => {
  console.error("web bench: " + error.message);
  process.exit(1);
});
