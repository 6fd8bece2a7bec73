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
    warned: false,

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
            this.warnOnce();
            return false;
        }
    },

    warnOnce() {
        if (this.warned) return;
        this.warned = true;
        element('cannot-save').hidden = false;
        setTimeout(() => (element('cannot-save').hidden = true), 8000);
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
    if (!failed) element('cover').classList.add('lifted');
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

async function download() {
    const response = await fetch(document.body.dataset.wasm);
    if (!response.ok) throw new Error(`${response.url}: status ${response.status}`);
    const chunks = [];
    const reader = response.body.getReader();
    for (let chunk; !(chunk = await reader.read()).done; ) {
        chunks.push(chunk.value);
        element('loading').value += chunk.value.length / document.body.dataset.wasmSize;
    }
    return new Blob(chunks).arrayBuffer();
}

async function start() {
    await becomeOnlyTab();
    const page = { fail, ready, listen, measure, storage, showKeyboard: (show) => keyboard.show(show) };
    await createCellvane({ wasmBinary: await download(), page });
}

start().catch((error) => {
    console.error(error);
    fail('broken');
});
