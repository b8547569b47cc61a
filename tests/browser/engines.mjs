// One way of driving each engine of the phones' browsers at a phone's size: Blink (Debian's
// Chromium, with playwright-core), Gecko (firefox-esr over WebDriver BiDi, with puppeteer-core)
// and WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver, with selenium-webdriver; it
// needs a display). Each browser opened keeps cookies of its own, as another phone would.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { BASE, freePort, waitFor } from "../support/program.mjs";

export const WIDTH = 390;
export const HEIGHT = 844;
const BROWSER_ENV = { ...process.env, LANG: "C.UTF-8" };

// Chromium as a phone: touch, a phone's pixel ratio, and the phone's languages when given
// ("pt-PT"), which it sends as Accept-Language.
async function openChromium({ script = true, locale } = {}) {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium", env: BROWSER_ENV,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
  });
  const context = await browser.newContext({
    viewport: { width: WIDTH, height: HEIGHT }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    javaScriptEnabled: script, ...(locale ? { locale } : {}),
  });
  const tab = await context.newPage();
  const errors = [];
  tab.on("pageerror", (error) => errors.push(String(error)));
  return {
    errors,
    open: (target) => tab.goto(BASE + target),
    run: (fn, ...args) => tab.evaluate(`(${fn}).apply(null, ${JSON.stringify(args)})`),
    pick: (paths) => tab.setInputFiles("#file-input", paths),
    pickFolder: (folder) => tab.setInputFiles("#folder-input", folder),
    click: (selector) => tab.click(selector),
    clickAndLoad: (selector) => Promise.all([tab.waitForNavigation(), tab.click(selector)]),
    close: () => browser.close(),
  };
}

// Firefox over WebDriver BiDi.
async function openFirefox({ script = true } = {}) {
  const { default: puppeteer } = await import("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, env: BROWSER_ENV,
    extraPrefsFirefox: script ? {} : { "javascript.enabled": false },
  });
  const tab = await browser.newPage();
  const errors = [];
  tab.on("pageerror", (error) => errors.push(String(error)));
  await tab.setViewport({ width: WIDTH, height: HEIGHT });
  return {
    errors,
    open: (target) => tab.goto(BASE + target),
    run: (fn, ...args) => tab.evaluate(fn, ...args),
    pick: async (paths) => (await tab.$("#file-input")).uploadFile(...paths),
    // Firefox's automation sets files, never a folder: its input.setFiles refuses a directory.
    // So the folder's files are put in the folder input as a folder pick gives them, each with
    // its path from the folder's name on, and the input tells the page, as after a pick.
    pickFolder: (folder) => tab.evaluate((files) => {
      const picked = new DataTransfer();
      for (const { relative, base64 } of files) {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const file = new File([bytes], relative.split("/").pop());
        Object.defineProperty(file, "webkitRelativePath", { value: relative });
        picked.items.add(file);
      }
      const input = document.getElementById("folder-input");
      input.files = picked.files;
      input.dispatchEvent(new Event("change", { bubbles: true }));
    }, filesOf(folder)),
    click: (selector) => tab.click(selector),
    clickAndLoad: async (selector) => {
      // A pointer click: clicking through script waits for a realm that the navigation ends.
      const before = tab.url();
      const box = await (await tab.$(selector)).boundingBox();
      await tab.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      await waitFor(async () => tab.url() !== before &&
                                (await tab.evaluate(() => document.readyState)) === "complete", "the next page");
    },
    close: () => browser.close(),
  };
}

// WebKit: MiniBrowser cannot be narrower than 447 px, so the page runs in a 390 × 844 frame of
// a wrapper page, which is a viewport of its own.
async function openWebKit({ script = true } = {}) {
  const { Builder, By, until } = await import("selenium-webdriver");
  const port = await freePort();
  const driverProcess = spawn("/usr/bin/WebKitWebDriver", [`--port=${port}`], { env: BROWSER_ENV, stdio: "ignore" });
  await waitFor(() => fetch(`http://127.0.0.1:${port}/status`).then((r) => r.ok), "WebKitWebDriver to start");
  const args = ["--automation", ...(script ? [] : ["--enable-javascript=false"])];
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": { binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", args },
  }).build();
  // The wrapper is the program's own plain page, so that the frame is first-party: its cookies,
  // which only the site itself may send, are sent as on a phone.
  const enter = async (target) => {
    await driver.switchTo().defaultContent();
    await driver.get(BASE + "/");
    await driver.executeScript(
      `document.body.style.margin = "0";
       document.body.innerHTML = '<iframe id="phone" style="width:${WIDTH}px;height:${HEIGHT}px;border:0"></iframe>';
       document.getElementById("phone").src = arguments[0];`, BASE + target);
    await driver.switchTo().frame(await driver.wait(until.elementLocated(By.id("phone")), 10000));
    await driver.wait(async () => (await driver.executeScript("return document.readyState")) === "complete", 10000);
  };
  const run = async (fn, ...args) => {
    const result = await driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
         .then((value) => done({ value }), (error) => done({ error: String(error) }));`, ...args);
    if (result.error) throw new Error(result.error);
    return result.value;
  };
  return {
    errors: [],  // WebKitWebDriver passes on no script errors: the scenarios show a dead script
    open: enter,
    run,
    pick: async (paths) => (await driver.findElement(By.css("#file-input"))).sendKeys(paths.join("\n")),
    // WebKitWebDriver sets files only, never a folder.
    pickFolder: null,
    // The driver does not scroll inside the frame by itself.
    click: async (selector) => {
      await run((s) => document.querySelector(s).scrollIntoView({ block: "center" }), selector);
      await (await driver.findElement(By.css(selector))).click();
    },
    clickAndLoad: async (selector) => {
      const before = await run(() => performance.timeOrigin);
      await (await driver.findElement(By.css(selector))).click();
      await waitFor(async () => (await run(() => document.readyState)) === "complete" &&
                                (await run(() => performance.timeOrigin)) !== before, "the next page");
    },
    close: async () => { await driver.quit(); driverProcess.kill(); },
  };
}

// The files below `folder`, each by its path from the folder's own name on, with its bytes.
function filesOf(folder) {
  const files = [];
  const walk = (dir, prefix) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full, `${prefix}${entry.name}/`);
      else files.push({ relative: prefix + entry.name, base64: fs.readFileSync(full).toString("base64") });
    }
  };
  walk(folder, `${path.basename(folder)}/`);
  return files;
}

const OPENERS = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit };

// A new browser of `engine` ("chromium", "firefox" or "webkit"), with script or without.
export function openEngine(engine, options) {
  const open = OPENERS[engine];
  if (!open) throw new Error(`no engine called ${engine}`);
  return open(options);
}
