// SPDX-License-Identifier: GPL-3.0-or-later
// The live page: "Now" pushed over a WebSocket (or asked for every few seconds when that fails),
// today's records as a chart that grows as they are logged, and the energy of past days. Every
// number shown is made by the logger as its windows show it; this only lays them out.
"use strict";
(() => {
  const POLL_EVERY_MS = 3000;
  const PUSH_RETRY_MS = 15000;
  // A push silent this long is asked whether the logger is still there (a board may be quiet for
  // hours, a network gone leaves the socket open for minutes); an answer may need at most so long.
  const SILENT_PUSH_MS = 20000;
  const ANSWER_WITHIN_MS = 5000;
  const DAY_RELOAD_MS = 60000; // while polling, today's records are fetched again this often
  const STALE_AFTER_S = 60;
  const CHART_HEIGHT = 260;
  const SERIES = ["watts", "volts", "amps", "rpm", "wind"];
  const UNITS = { watts: "W", volts: "V", amps: "A", rpm: "rpm", wind: "" };

  const $ = (id) => document.getElementById(id);
  // The page's texts in the browser's language, as the logger gives them (English until they come,
  // and where it has none). %1, %2 ... stand for the values given after the text.
  let texts = {};
  const t = (text, ...values) => (texts[text] || text).replace(/%(\d)/g, (match, n) => values[n - 1]);
  const page = {
    ticket: null, today: null, live: null, liveAt: 0, socket: null, pushing: false, polling: null,
    receivedAt: null, lastMessage: 0, offline: false,
    day: null, dayChart: null, month: null, energy: null, energyChart: null, curve: null, curveChart: null,
  };

  const css = (name) => getComputedStyle(document.documentElement).getPropertyValue(name).trim();

  // Against the origin, not the page's address: a bookmark such as http://any:secret@shed:8080/
  // keeps its credentials in the address, and the browser refuses to fetch an address that has
  // them (it sends the password it already knows instead).
  const pageUrl = (path) => new URL(path, location.origin);

  async function fetchJson(url, signal = undefined) {
    const response = await fetch(pageUrl(url), { cache: "no-store", signal });
    if (!response.ok)
      throw new Error((await response.text()).trim() || response.statusText);
    const ticket = response.headers.get("X-Push-Ticket");
    if (ticket)
      page.ticket = ticket;
    return response.json();
  }

  // Now

  function showLive(live) {
    page.live = live;
    page.liveAt = performance.now();
    markReceived();
    for (const name of ["volts", "amps", "watts", "wh", "rpm", "wind"])
      $(name).textContent = live.time === null ? "–" : live.texts[name];
    $("wind-unit").textContent = live.windUnits;
    UNITS.wind = live.windUnits;
    fitFigures();
    const alarms = $("alarms");
    alarms.replaceChildren(...live.alarms.map((alarm) => {
      const item = document.createElement("li");
      item.textContent = t("ALARM: %1 %2", alarm.name, alarm.text);
      return item;
    }));
    $("frames").textContent = t("This interval: %1", live.frames.interval);
    $("port").textContent = portWords(live.port) + ".";
    $("logging").textContent = live.logging ? t("Logging every %1\u00a0s.", live.interval) : t("Not logging.");
    $("broker").textContent = brokerWords(live.broker);
    showAge();
    if (live.today !== page.today) {
      const first = page.today === null;
      page.today = live.today;
      loadDay();
      if (first) {
        page.month = live.today.slice(0, 7);
        loadEnergy();
        loadCurve();
      }
    }
  }

  // A figure too wide for its box is drawn smaller, so that it fits beside its unit: six digits
  // fit on a phone as on a desktop.
  function fitFigure(value) {
    value.style.fontSize = "";
    const box = value.parentElement;
    const style = getComputedStyle(box);
    const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)
      - parseFloat(style.columnGap) - box.querySelector(".unit").getBoundingClientRect().width;
    const width = value.getBoundingClientRect().width;
    if (width > room)
      value.style.fontSize = `${Math.floor(parseFloat(getComputedStyle(value).fontSize) * room / width)}px`;
  }

  function fitFigures() {
    document.querySelectorAll(".figure .value").forEach(fitFigure);
  }

  function portWords(port) {
    switch (port.state) {
    case "open": return t("Board port open");
    case "failed":
    case "retrying": return t("Board port not working (%1)", port.reason);
    case "held": return t("Board port held by %1", t(port.reason)); // the dialog's name
    case "ending": return t("The logger is ending");
    default: return t("No board port set");
    }
  }

  function brokerWords(broker) {
    if (broker === null)
      return "";
    const shared = broker.sharedSite ? t(" Another logger publishes as site %1.", broker.sharedSite) : "";
    switch (broker.state) {
    case "connected": return t("Publishing to %1.", broker.address) + shared;
    case "connecting": return t("Connecting to the broker at %1.", broker.address) + shared;
    case "refusing": return t("The broker at %1 refuses the records: %2.", broker.address, broker.reason) + shared;
    default: return t("Broker not available: %1.", broker.reason) + shared;
    }
  }

  function showAge() {
    const live = page.live;
    const age = $("age");
    if (live === null || live.age === null) {
      age.textContent = t("No reading yet.");
      age.className = "";
      return;
    }
    const seconds = live.age + (performance.now() - page.liveAt) / 1000;
    age.textContent = seconds < 2 ? t("Last reading just now.") : t("Last reading %1 ago.", ageWords(seconds));
    age.className = seconds > STALE_AFTER_S ? "stale" : "";
  }

  function ageWords(seconds) {
    if (seconds < 120)
      return `${Math.round(seconds)} s`;
    if (seconds < 7200)
      return `${Math.round(seconds / 60)} min`;
    return `${Math.round(seconds / 3600)} h`;
  }

  // Whether the logger answers. Without a connection the page shows it, and since when, rather
  // than show its last figures as if they were now.

  function markReceived() {
    page.receivedAt = new Date();
    $("connection").textContent = t(page.pushing ? "live" : page.polling !== null ? "updated every few seconds" : "connecting");
    if (!page.offline)
      return;
    page.offline = false;
    $("offline").hidden = true;
    document.body.classList.remove("disconnected");
  }

  function lost() {
    $("connection").textContent = t("no connection");
    if (page.offline)
      return;
    page.offline = true;
    $("offline").textContent = page.receivedAt === null ? t("No connection to the logger.")
      : t("No connection to the logger since %1: the figures below are from then, not now.",
          page.receivedAt.toLocaleTimeString());
    $("offline").hidden = false;
    document.body.classList.add("disconnected");
  }

  function answerWithin() {
    return AbortSignal.timeout ? AbortSignal.timeout(ANSWER_WITHIN_MS) : undefined;
  }

  // Asks the logger now: on waking, back online, or after a silent push.
  function probe() {
    page.lastMessage = performance.now();
    fetchJson("/api/live", answerWithin()).then(showLive).catch(() => {
      lost();
      dropPush();
      startPolling();
    });
  }

  // Push, and polling when there is none

  function connectPush() {
    const url = pageUrl("/api/push");
    url.protocol = location.protocol === "https:" ? "wss:" : "ws:";
    if (page.ticket)
      url.searchParams.set("ticket", page.ticket);
    let socket;
    try {
      socket = new WebSocket(url);
    } catch (error) {
      startPolling();
      return;
    }
    page.socket = socket;
    socket.onopen = () => {
      if (socket !== page.socket)
        return;
      page.pushing = true;
      page.lastMessage = performance.now();
      stopPolling();
    };
    socket.onmessage = (event) => {
      if (socket !== page.socket)
        return;
      page.lastMessage = performance.now();
      const message = JSON.parse(event.data);
      if (message.live)
        showLive(message.live);
      if (message.record)
        addRecord(message.record);
    };
    socket.onclose = () => {
      if (socket !== page.socket)
        return;
      page.socket = null;
      page.pushing = false;
      startPolling();
      setTimeout(connectPush, PUSH_RETRY_MS);
    };
  }

  // Lets a push go that no longer brings anything; another is tried later.
  function dropPush() {
    const socket = page.socket;
    if (socket === null)
      return;
    page.socket = null;
    page.pushing = false;
    socket.close();
    setTimeout(connectPush, PUSH_RETRY_MS);
  }

  function startPolling() {
    if (page.polling !== null)
      return;
    let sinceDay = 0;
    const poll = () => fetchJson("/api/live", answerWithin()).then(showLive).catch(lost);
    poll();
    page.polling = setInterval(() => {
      poll();
      sinceDay += POLL_EVERY_MS;
      if (sinceDay >= DAY_RELOAD_MS) {
        sinceDay = 0;
        loadDay();
      }
    }, POLL_EVERY_MS);
  }

  function stopPolling() {
    clearInterval(page.polling);
    page.polling = null;
  }

  // Today

  function seconds(time) {
    const [hours, minutes] = time.split(":").map(Number);
    return hours * 3600 + minutes * 60;
  }

  function loadDay() {
    const date = page.today;
    $("day-date").textContent = date;
    $("day-download").href = `/api/day/${date}.txt`;
    fetchJson(`/api/day/${date}`).then((day) => {
      if (day.date !== page.today)
        return;
      page.day = day;
      drawDay();
    }).catch((error) => { $("day-note").textContent = error.message; });
  }

  function addRecord(record) {
    if (page.day === null || record.date !== page.day.date) {
      if (record.date !== page.today) {
        page.today = record.date;
        loadDay();
      }
      return;
    }
    page.day.time.push(record.time);
    for (const name of SERIES)
      page.day[name].push(record[name]);
    drawDay();
  }

  // hh:mm of a chart time, as the log writes it.
  function clockText(time) {
    const minutes = Math.round((time % 86400) / 60);
    return `${String(Math.floor(minutes / 60)).padStart(2, "0")}:${String(minutes % 60).padStart(2, "0")}`;
  }

  // The day's midnight as UTC, so the axis reads the log's own hh:mm.
  function midnight(date) {
    const [year, month, day] = date.split("-").map(Number);
    return Date.UTC(year, month - 1, day) / 1000;
  }

  function dayData(day) {
    // Records in time order.
    const start = midnight(day.date);
    const order = day.time.map((time, at) => [seconds(time), at]).sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    return [order.map(([second]) => start + second), ...SERIES.map((name) => order.map(([, at]) => day[name][at]))];
  }

  function drawDay() {
    const day = page.day;
    $("day-note").textContent = day.time.length === 0 ? t("Nothing logged yet today.") : t("%1 records.", day.time.length);
    const data = dayData(day);
    if (page.dayChart !== null && page.dayChart.series.length === SERIES.length + 1) {
      page.dayChart.setData(data);
      return;
    }
    const shown = (name) => document.querySelector(`[data-series="${name}"]`).checked;
    const target = $("day-chart");
    target.replaceChildren();
    page.dayChart = new uPlot({
      width: target.clientWidth,
      height: CHART_HEIGHT,
      tzDate: (ts) => uPlot.tzDate(new Date(ts * 1000), "Etc/UTC"),
      scales: { x: { time: true, range: () => [midnight(page.day.date), midnight(page.day.date) + 86400] } },
      series: [{ label: t("Time") }].concat(SERIES.map((name) => ({
        label: name === "wind" ? t("Wind %1", UNITS.wind) : t(`${name[0].toUpperCase()}${name.slice(1)}`),
        scale: name,
        stroke: css(`--${name}`),
        width: 1.5,
        show: shown(name),
        value: (u, v) => (v === null || v === undefined ? "–" : `${v} ${UNITS[name]}`),
      }))),
      // Words, not unit letters, on the rotated axes: a "V" turned on its side reads "<".
      axes: [axis({ values: (u, ticks) => ticks.map(clockText) }), valueAxis({ scale: "watts", label: t("watts") }),
             valueAxis({ scale: "volts", side: 1, label: t("volts"), grid: { show: false } })],
      legend: { live: true },
      hooks: { setSeries: [(u, at) => {
        if (at !== null)
          document.querySelector(`[data-series="${SERIES[at - 1]}"]`).checked = u.series[at].show;
      }] },
    }, data, target);
  }

  // Figures with a decimal point and no thousands separator in every language, as the tiles and
  // the files write them (the chart library would follow the browser's language, and "3,000"
  // reads as 3 in most of Europe).
  const figures = new Intl.NumberFormat("en-US", { maximumFractionDigits: 6, useGrouping: false });

  function axis(extra = {}) {
    const line = css("--line");
    return Object.assign({
      stroke: css("--quiet"), grid: { stroke: line, width: 1 }, ticks: { stroke: line, width: 1 },
      values: (u, ticks) => ticks.map((tick) => (tick === null ? "" : figures.format(tick))),
    }, extra);
  }

  // An upright axis as wide as its widest figure, so that "200000" does not run into its label.
  function valueAxis(extra) {
    return axis(Object.assign({
      size: (u, values, at, cycle) => {
        const shown = u.axes[at];
        if (cycle > 1)
          return shown._size; // uPlot asks again after a resize of the axis: settle
        u.ctx.font = shown.font[0];
        const widest = Math.max(0, ...(values || []).map((value) => u.ctx.measureText(value).width));
        return Math.ceil(shown.ticks.size + shown.gap + widest / devicePixelRatio);
      },
    }, extra));
  }

  // History

  function monthName(month) {
    const [year, number] = month.split("-").map(Number);
    return new Date(Date.UTC(year, number - 1, 1)).toLocaleDateString(document.documentElement.lang || undefined,
                                                                  { month: "long", year: "numeric", timeZone: "UTC" });
  }

  function shiftMonth(month, by) {
    const [year, number] = month.split("-").map(Number);
    const date = new Date(Date.UTC(year, number - 1 + by, 1));
    return `${date.getUTCFullYear()}-${String(date.getUTCMonth() + 1).padStart(2, "0")}`;
  }

  function loadEnergy() {
    const month = page.month;
    $("month-name").textContent = monthName(month);
    $("next").disabled = month >= page.today.slice(0, 7);
    $("energy-download").href = `/api/energy/${month}.csv`;
    fetchJson(`/api/energy/${month}`).then((energy) => {
      if (energy.month !== page.month)
        return;
      page.energy = energy;
      drawEnergy();
    }).catch((error) => { $("energy-summary").textContent = error.message; });
  }

  function drawEnergy() {
    const energy = page.energy;
    const counted = energy.days.filter((day) => day.wh !== null).length;
    const computed = energy.days.some((day) => day.computed);
    $("energy-summary").textContent = (counted === 0 ? t("Nothing logged this month.")
      : t("Total %1 Wh, a mean of %2 Wh a day", energy.total.toFixed(1), energy.mean.toFixed(1))
        + (computed ? t("; the fainter bars are computed from the daily logs.") : ".")
        + (energy.damagedLines > 0 ? t(" %1 damaged line(s) in Whours.txt passed over.", energy.damagedLines) : ""))
      + unreadableWords(energy.unreadable);
    const days = energy.days.map((day) => Number(day.date.slice(8)));
    const archived = energy.days.map((day) => (day.wh !== null && !day.computed ? day.wh : null));
    const fromLogs = energy.days.map((day) => (day.computed ? day.wh : null));
    page.energyChart = replaceChart(page.energyChart, $("energy-chart"), {
      scales: { x: { time: false, range: [0.5, days.length + 0.5] }, y: { range: (u, low, high) => [0, Math.max(1, high * 1.1)] } },
      series: [{ label: t("Day") }, bars("Wh", css("--watts")), bars(t("Wh computed"), css("--computed"))],
      axes: [axis({ values: (u, ticks) => ticks.map((tick) => (Number.isInteger(tick) ? tick : "")) }), valueAxis({ label: t("watt-hours") })],
    }, [days, archived, fromLogs]);
  }

  // What a figure lacks, shown rather than silently left out.
  function unreadableWords(files) {
    return files.map((file) => t(" %1 could not be read (%2): what it holds is missing here.", file.file, file.reason)).join("");
  }

  function bars(label, colour) {
    return { label, stroke: colour, fill: colour, paths: uPlot.paths.bars({ size: [0.7, 40] }), points: { show: false },
             value: (u, v) => (v === null || v === undefined ? "–" : `${v} Wh`) };
  }

  function loadCurve() {
    fetchJson("/api/powercurve").then((curve) => {
      page.curve = curve;
      $("curve-download").href = `/api/powercurve.csv?from=${curve.from}&to=${curve.to}`;
      drawCurve();
    }).catch((error) => { $("curve-summary").textContent = error.message; });
  }

  function drawCurve() {
    const curve = page.curve;
    $("curve-summary").textContent = (curve.bins.length === 0 ? t("Nothing logged from %1 to %2.", curve.from, curve.to)
      : t("%1 records from %2 to %3; hollow points stand on fewer than 10 records.", curve.records, curve.from, curve.to))
      + unreadableWords(curve.unreadable);
    // Each bin's figures stand at its records' mean wind speed, as in the Energy History.
    const wind = curve.bins.map((bin) => bin.meanWind);
    const firm = curve.bins.map((bin) => (bin.faint ? null : bin.meanWatts));
    const faint = curve.bins.map((bin) => (bin.faint ? bin.meanWatts : null));
    const most = curve.bins.map((bin) => bin.maxWatts);
    const colour = css("--watts");
    page.curveChart = replaceChart(page.curveChart, $("curve-chart"), {
      scales: { x: { time: false } },
      series: [
        { label: t("Wind %1", UNITS.wind) },
        { label: t("Mean W"), stroke: colour, width: 2, spanGaps: true, points: { show: true, size: 7, fill: colour } },
        { label: t("Mean W, few records"), stroke: colour, paths: () => null, points: { show: true, size: 7, fill: css("--panel") } },
        { label: t("Max W"), stroke: css("--volts"), paths: () => null, points: { show: true, size: 5 } },
      ],
      axes: [axis({ label: t("wind %1", UNITS.wind) }), valueAxis({ label: t("watts") })],
    }, [wind, firm, faint, most]);
  }

  function replaceChart(chart, target, options, data) {
    if (chart !== null)
      chart.destroy();
    target.replaceChildren();
    return new uPlot(Object.assign({ width: target.clientWidth, height: CHART_HEIGHT }, options), data, target);
  }

  // Start

  // The page's own texts, marked data-t, and the charts' descriptions.
  function translatePage() {
    document.querySelectorAll("[data-t]").forEach((element) => { element.textContent = t(element.textContent); });
    document.querySelectorAll("[aria-label]").forEach((element) => {
      element.setAttribute("aria-label", t(element.getAttribute("aria-label")));
    });
  }

  function redrawAll() {
    if (page.dayChart !== null) {
      page.dayChart.destroy();
      page.dayChart = null;
    }
    if (page.day !== null)
      drawDay();
    if (page.energy !== null)
      drawEnergy();
    if (page.curve !== null)
      drawCurve();
  }

  document.querySelectorAll("[data-series]").forEach((box) => {
    box.addEventListener("change", () => {
      if (page.dayChart !== null)
        page.dayChart.setSeries(SERIES.indexOf(box.dataset.series) + 1, { show: box.checked });
    });
  });
  $("previous").addEventListener("click", () => { page.month = shiftMonth(page.month, -1); loadEnergy(); });
  $("next").addEventListener("click", () => { page.month = shiftMonth(page.month, 1); loadEnergy(); });
  window.matchMedia("(prefers-color-scheme: dark)").addEventListener("change", redrawAll);
  let resizing = null;
  window.addEventListener("resize", () => {
    clearTimeout(resizing);
    resizing = setTimeout(() => {
      fitFigures();
      for (const [chart, id] of [[page.dayChart, "day-chart"], [page.energyChart, "energy-chart"], [page.curveChart, "curve-chart"]])
        if (chart !== null)
          chart.setSize({ width: $(id).clientWidth, height: CHART_HEIGHT });
    }, 150);
  });
  document.fonts.ready.then(fitFigures);
  setInterval(showAge, 1000);
  setInterval(() => {
    if (page.pushing && performance.now() - page.lastMessage > SILENT_PUSH_MS)
      probe();
  }, ANSWER_WITHIN_MS);
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden && page.live !== null)
      probe();
  });
  window.addEventListener("offline", lost);
  window.addEventListener("online", probe);

  // The texts first, so that nothing is shown in English before it is shown translated; a page
  // whose texts do not come still works, in English.
  fetchJson("/api/texts", answerWithin()).then((catalogue) => {
    texts = catalogue.texts;
    document.documentElement.lang = catalogue.language;
    translatePage();
  }).catch(() => {}).finally(() => {
    fetchJson("/api/live", answerWithin()).then((live) => {
      showLive(live);
      connectPush();
    }).catch(() => {
      lost();
      startPolling();
    });
  });
})();
