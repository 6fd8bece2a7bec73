// The page around the game: it downloads and starts it, and does for it what Emscripten's HTML5 API does not.
'use strict';

const element = (id) => document.getElementById(id);

/** The game's callbacks, once it runs. */
let game = null;
let failed = false;

/** Shows one of the cover's paragraphs, or its progress bar. */
function showOnCover(id) {
    for (const child of element('cover').querySelectorAll('p[id], progress')) child.hidden = child.id !== id;
    element('cover').classList.remove('lifted');
}

function fail(id) {
    failed = true;
    showOnCover(id);
    // Not at once: the game may be in the middle of the call that failed.
    setTimeout(() => game?.hide());
}

/** The result of an IndexedDB request. */
const result = (request) =>
    new Promise((done, refuse) => {
        request.onsuccess = () => done(request.result);
        request.onerror = () => refuse(request.error);
    });

/** The end of an IndexedDB transaction, which has left the browser's memory when it completes. */
const finished = (transaction) =>
    new Promise((done, refuse) => {
        transaction.oncomplete = done;
        transaction.onabort = () => refuse(transaction.error ?? new DOMException('aborted', 'AbortError'));
    });

/**
 * The game's items, in IndexedDB: localStorage would keep a write in the browser's memory for up to a minute.
 * The game reads them from memory, so all are read before it starts, and its writes are stored in the background,
 * one transaction at a time. Each stores the item's next version, and none where another tab has stored anything
 * since this one read: a tab that is behind overwrites nothing, and nothing that waits for its write to last runs.
 */
const storage = {
    database: null,
    /** The items as this tab has them, and the version of each that it last saw stored. */
    items: new Map(),
    versions: new Map(),
    /** What the game kept in localStorage before, until the first write carries it over; null once it has. */
    uncarried: null,
    /** The writes that wait for the one under way. */
    due: new Map(),
    writing: false,
    failing: false,
    /** The writes counted so far, and the number of the last that has lasted. */
    written: 0,
    lasted: 0,
    /** Whether the browser has shown that all of it goes with the window, and whether it has been asked to keep it. */
    endsWithTheWindow: false,
    askedToKeep: false,

    async open() {
        try {
            const opening = indexedDB.open('cellvane', 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore('items');
            this.database = await result(opening);
            await Promise.all([this.load(), this.learnWhetherItEndsWithTheWindow()]);
        } catch (error) {
            console.warn(error);
            this.database = null;
        }
    },

    /** The keys are an item's name with its version, beside the mark that localStorage has been carried over. */
    async load() {
        const records = this.database.transaction('items').objectStore('items');
        const [keys, texts] = await Promise.all([result(records.getAllKeys()), result(records.getAll())]);
        // Ascending, so that the latest version of an item comes last.
        for (const [i, key] of keys.entries()) {
            if (!Array.isArray(key)) continue;
            this.items.set(key[0], texts[i]);
            this.versions.set(key[0], key[1]);
        }
        if (keys.includes(CARRIED)) return;
        this.uncarried = new Map();
        try {
            for (const [key, text] of Object.entries(localStorage))
                if (key.startsWith('cellvane.') && !this.items.has(key)) this.uncarried.set(key, text);
        } catch (error) {
            console.warn(error);
        }
        for (const [key, text] of this.uncarried) this.items.set(key, text);
    },

    /**
     * Firefox's private windows refuse the origin's private file system with a SecurityError, which its other
     * windows give; Chromium's private windows cannot be told from the others, and WebKitGTK's has no such system.
     */
    async learnWhetherItEndsWithTheWindow() {
        try {
            await navigator.storage?.getDirectory?.();
        } catch (error) {
            this.endsWithTheWindow = error.name === 'SecurityError';
        }
    },

    /** Asked at the first quiet moment while the game shows, a won level: browsers favour a page that is played. */
    askToKeep() {
        if (this.askedToKeep || document.hidden || !navigator.storage?.persist) return;
        this.askedToKeep = true;
        navigator.storage.persist().catch((error) => console.warn(error));
    },

    read(key) {
        return this.items.get(key) ?? null;
    },

    /** Answers the write's number, or 0 while storing fails; what it refuses is stored with the next write. */
    write(key, text) {
        if (!this.database || failed) return 0;
        this.items.set(key, text);
        this.due.set(key, text);
        const number = this.failing ? 0 : ++this.written;
        this.flush();
        return number;
    },

    flush() {
        if (this.writing || !this.due.size || failed) return;
        const [items, upTo] = [this.due, this.written];
        this.due = new Map();
        this.writing = true;
        this.store(items)
            .then(
                () => {
                    this.lasted = upTo;
                    this.failing = false;
                },
                (error) => {
                    if (error.name === 'ConstraintError') return fail('played-elsewhere');
                    console.warn(error);
                    this.failing = true;
                    this.due = new Map([...items, ...this.due]);
                    return new Promise((later) => setTimeout(later, 1000));
                }
            )
            .then(() => {
                this.writing = false;
                this.flush();
            });
    },

    /**
     * Stores the next version of each item, and removes those before the last. The last stays, since WebKit has
     * been seen to keep only the removals of a transaction that the page's end cuts short. Nothing is stored where
     * another tab has stored anything since this one read: a transaction sees only what was committed before it,
     * so the keys are read in the same transaction as the write.
     */
    async store(items) {
        const before = new Map(this.versions);
        const transaction = this.database.transaction('items', 'readwrite', { durability: 'strict' });
        const records = transaction.objectStore('items');
        let behind = false;
        const stored = records.getAllKeys();
        stored.onsuccess = () => {
            if ((behind = this.isBehind(stored.result))) return transaction.abort();
            // Together with the first write, so that nothing is carried over twice or over a newer write.
            const carried = [...(this.uncarried ?? [])].filter(([key]) => !items.has(key));
            if (this.uncarried) records.add(true, CARRIED);
            for (const [key, text] of [...carried, ...items]) {
                const version = (this.versions.get(key) ?? 0) + 1;
                records.add(text, [key, version]);
                records.delete(IDBKeyRange.bound([key], [key, version - 1], false, true));
                this.versions.set(key, version);
            }
            // Not waiting for the answers to these, which a page that the browser freezes would not hear.
            transaction.commit?.();
        };
        try {
            await finished(transaction);
            this.uncarried = null;
        } catch (error) {
            this.versions = before;
            throw behind ? new DOMException('another tab has stored since this one read', 'ConstraintError') : error;
        }
    },

    /** Whether any of these keys is of a version that this tab has not read or written. */
    isBehind(keys) {
        const newer = ([key, version]) => version > (this.versions.get(key) ?? 0);
        return keys.some((key) => (Array.isArray(key) ? newer(key) : this.uncarried !== null));
    },

    /** Whether another tab has stored anything since this one last read or wrote. */
    async changedElsewhere() {
        try {
            return this.isBehind(await result(this.database.transaction('items').objectStore('items').getAllKeys()));
        } catch {
            return false;
        }
    },
};

const CARRIED = 'carried over from localStorage';

/** A hidden field brings up the keyboard. A phone's keyboard edits whole words, so edits are compared. */
const keyboard = {
    field: element('keyboard'),
    characters: [],

    show(show) {
        // The spaces give backspace something to take where the game's field already holds a text.
        this.field.value = ' '.repeat(100);
        this.characters = [...this.field.value];
        this.field.blur();
        if (show) this.field.focus({ preventScroll: true });
    },

    onEdit() {
        const [before, after] = [this.characters, [...this.field.value]];
        this.characters = after;
        let same = 0;
        while (same < before.length && before[same] === after[same]) ++same;
        for (let i = same; i < before.length; ++i) game.backspace();
        if (same < after.length) game.text(after.slice(same).join(''));
    },
};

function measure() {
    const { width, height } = element('game').getBoundingClientRect();
    const style = getComputedStyle(element('cover'));
    return [width, height, ...['Left', 'Bottom', 'Right', 'Top'].map((side) => parseFloat(style[`padding${side}`]))];
}

/** Keeps an entry of our own in the history, for the browser's back to take. */
function catchBack() {
    if (!history.state?.playing) history.pushState({ playing: true }, '');
}

function listen(callbacks) {
    game = callbacks;
    document.addEventListener('visibilitychange', followVisibility);
    addEventListener('pageshow', (event) => event.persisted || followVisibility());
    addEventListener('resize', game.layout);
    new ResizeObserver(game.layout).observe(element('cover'));

    // Only the end of a touch counts as a gesture, which both sound and the history ask for.
    for (const type of ['touchend', 'mousedown', 'keydown']) {
        addEventListener(type, game.gesture);
        addEventListener(type, catchBack);
    }
    addEventListener('popstate', () => {
        if (failed) return;
        catchBack();
        game.back();
    });

    keyboard.field.addEventListener('input', () => keyboard.onEdit());
    keyboard.field.addEventListener('keydown', (event) => event.key === 'Enter' && game.enter());
    for (const type of ['contextmenu', 'gesturestart']) addEventListener(type, (event) => event.preventDefault());
}

function ready() {
    if (failed) return;
    element('cover').classList.add('lifted');
    afterTheFirstFrame();
}

/** Whether the page has been left, and has not come back to the game yet. */
let away = false;

function followVisibility() {
    if (document.hidden || failed || away) return game.hide();
    game.show();
    // Where there are no locks, another tab may have played meanwhile.
    storage.changedElsewhere().then((changed) => changed && fail('played-elsewhere'));
}

/**
 * The lock that keeps the game to one tab. A page that the browser keeps for going back to it keeps its locks
 * until it is thrown away, so the page gives it up when it is left. Where there are no locks, `storage` still
 * protects the save.
 */
const tabLock = {
    asking: null,
    release: null,

    /** Waits until no other tab runs the game. */
    async take() {
        const notice = setTimeout(() => showOnCover('open-elsewhere'), 1000);
        const asking = (this.asking = new AbortController());
        await new Promise((granted) => {
            if (!navigator.locks) return granted();
            const hold = () =>
                new Promise((release) => {
                    this.release = release;
                    granted();
                });
            // A request that is given up leaves the start waiting, and coming back starts again.
            navigator.locks.request('cellvane', { signal: asking.signal }, hold).catch(() => asking.signal.aborted || granted());
        });
        clearTimeout(notice);
        if (!element('open-elsewhere').hidden) showOnCover('loading');
    },

    give() {
        this.asking?.abort();
        this.release?.();
        this.release = null;
    },
};

/** The game is saved before the lock is given up, and read again if another tab has played meanwhile. */
addEventListener('pagehide', () => {
    away = true;
    game?.hide();
    tabLock.give();
});

addEventListener('pageshow', async (event) => {
    if (!event.persisted || failed) return;
    // It was left before it started.
    if (!game) return location.reload();
    await tabLock.take();
    if (await storage.changedElsewhere()) return location.reload();
    away = false;
    ready();
    followVisibility();
});

/** Whether the bytes are those that the address names by its hash, where this browser can tell. */
async function isWhole(address, bytes, size) {
    if (bytes.byteLength !== size) return false;
    const named = new URL(address, location.href).search.slice(1);
    if (!crypto.subtle || !named) return true;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return [...digest].map((byte) => byte.toString(16).padStart(2, '0')).join('').startsWith(named);
}

/**
 * A file of the build, which the body's data attributes name with its size. `progress` is told of each part.
 * `use` may take a copy of the body as it comes, and its result is given beside the bytes. A damaged file may
 * be the browser's cached copy, so it is fetched once more past the cache.
 */
async function download(name, progress = () => {}, use = () => null) {
    try {
        return await downloadOnce(name, progress, use, 'default');
    } catch (error) {
        console.warn(error);
        return downloadOnce(name, progress, use, 'reload');
    }
}

async function downloadOnce(name, progress, use, cache) {
    const [address, size] = [document.body.dataset[name], Number(document.body.dataset[`${name}Size`])];
    let counted = 0;
    try {
        const response = await fetch(address, { cache });
        if (!response.ok) throw new Error(`${response.url}: status ${response.status}`);
        const [body, copy] = response.body.tee();
        const used = Promise.resolve(use(copy));
        used.catch(() => {});
        const chunks = [];
        const reader = body.getReader();
        for (let chunk; !(chunk = await reader.read()).done; ) {
            chunks.push(chunk.value);
            counted += chunk.value.length;
            progress(chunk.value.length);
        }
        const bytes = await new Blob(chunks).arrayBuffer();
        if (!(await isWhole(address, bytes, size))) throw new Error(`${response.url} is damaged`);
        fetched.set(address, bytes);
        return [new Uint8Array(bytes), await used];
    } catch (error) {
        progress(-counted);
        throw error;
    }
}

/** The program is compiled while it comes. */
const compile = (body) => WebAssembly.compileStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));

/** Runs the checked bytes of the program's JavaScript, which defines `createCellvane`. */
async function run(script) {
    const address = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
    try {
        await new Promise((onload, onerror) => {
            document.head.append(Object.assign(document.createElement('script'), { src: address, onload, onerror }));
        });
    } finally {
        URL.revokeObjectURL(address);
    }
}

/** The files that this visit has downloaded and checked, by address, for the service worker to keep. */
const fetched = new Map();

/**
 * Leaves what this visit has of the build where the service worker looks before it downloads: some browsers'
 * service workers do not share the page's HTTP cache, and would fetch it all again. The page itself and the files
 * that its links name come from the browser's cache where it has them.
 */
async function handOver() {
    const cached = (url) => () => fetch(url, { cache: 'force-cache' }).catch(() => null);
    const links = [...document.querySelectorAll('link[href]')].map((link) => link.href);
    const files = [
        [new URL('index.html', location.href).href, cached(location.href)],
        ...links.filter((url) => new URL(url).origin === location.origin).map((url) => [url, cached(url)]),
        ...[...fetched].map(([address, bytes]) => [address, async () => new Response(bytes)]),
    ];
    for (const [address, take] of files) {
        if (await caches.match(address)) continue;
        const response = await take();
        if (response?.ok) await (await caches.open('cellvane-fetched')).put(address, response);
    }
}

/** The sounds and the pictures that no first screen shows come while the game already plays. */
async function fetchTheRest() {
    for (let wait = 5; ; wait = Math.min(2 * wait, 60)) {
        try {
            return game.add('later.pack', (await download('later'))[0]);
        } catch (error) {
            console.warn(error);
            await new Promise((later) => setTimeout(later, wait * 1000));
        }
    }
}

/** What has waited for the game to show, once. */
async function afterTheFirstFrame() {
    if (afterTheFirstFrame.done) return;
    afterTheFirstFrame.done = true;
    await fetchTheRest();
    // The browser fetches the manifest's icons at once, which would slow the start.
    document.head.append(Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.json' }));
    if (!navigator.serviceWorker) return;
    // Not before: the service worker would download the build beside the page.
    await handOver().catch((error) => console.warn(error));
    navigator.serviceWorker.register('service-worker.js').catch((error) => console.warn(error));
}

async function start() {
    const total = ['script', 'wasm', 'pack'].reduce((sum, name) => sum + Number(document.body.dataset[`${name}Size`]), 0);
    const progress = (bytes) => (element('loading').value += bytes / total);
    // Started at once, also while another tab plays: they are most of the wait. The JavaScript runs while the
    // program still comes.
    const files = Promise.all([
        download('script', progress).then(([script]) => run(script)),
        download('wasm', progress, compile),
        download('pack', progress),
    ]);
    files.catch(() => {});
    await tabLock.take();
    const [[, [, program], [pack]]] = await Promise.all([files, storage.open()]);
    const page = { fail, ready, listen, measure, storage, showKeyboard: (show) => keyboard.show(show) };
    const instantiateWasm = (imports, done) => {
        WebAssembly.instantiate(program, imports).then(
            (instance) => done(instance, program),
            (error) => {
                console.error(error);
                fail('broken');
            }
        );
        return {};
    };
    const writePack = (module) => module.FS.writeFile('/data/assets.pack', pack);
    await createCellvane({ instantiateWasm, page, preRun: [writePack] });
}

start().catch((error) => {
    console.error(error);
    fail('broken');
});
