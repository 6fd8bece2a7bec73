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

const storage = {
    read(key) {
        try {
            return localStorage.getItem(key);
        } catch {
            return null;
        }
    },

    replace(key, expected, text) {
        try {
            // The game has seen the item as UTF-8, which cannot hold every string.
            const stored = localStorage.getItem(key);
            const seen = stored && new TextDecoder().decode(new TextEncoder().encode(stored));
            if (stored !== null && seen !== expected) {
                fail('played-elsewhere');
                return false;
            }
            localStorage.setItem(key, text);
            return true;
        } catch {
            // The game tells the player, on every host alike.
            return false;
        }
    },
};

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
    const followVisibility = () => (document.hidden || failed ? game.hide() : game.show());
    document.addEventListener('visibilitychange', followVisibility);
    addEventListener('pageshow', followVisibility);
    addEventListener('pagehide', game.hide);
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
    addEventListener('storage', (event) => {
        if (event.key === 'cellvane.save' && event.newValue !== null) fail('played-elsewhere');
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

/** Waits until no other tab runs the game. Where there are no locks, `storage` still protects the save. */
async function becomeOnlyTab() {
    const notice = setTimeout(() => showOnCover('open-elsewhere'), 1000);
    await new Promise((granted) => {
        if (!navigator.locks) return granted();
        const holdForGood = () => new Promise(() => granted());
        navigator.locks.request('cellvane', holdForGood).catch(granted);
    });
    clearTimeout(notice);
    showOnCover('loading');
}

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
    await becomeOnlyTab();
    const [, [, program], [pack]] = await files;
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
