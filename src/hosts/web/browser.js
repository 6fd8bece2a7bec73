// The functions that browser.h declares. Emscripten links them in; `Module.page` comes from page/page.js.
mergeInto(LibraryManager.library, {
    PageFail: function (id) {
        Module.page.fail(UTF8ToString(id));
    },

    PageReady: function () {
        Module.page.ready();
    },

    PageListen__deps: ['$AL', '$FS'],
    PageListen: function () {
        Module.page.listen({
            layout: _OnPageLayout,
            back: _OnPageBack,
            backspace: _OnPageBackspace,
            enter: _OnPageEnter,
            hide: _OnPageHide,
            add: function (name, bytes) {
                FS.writeFile('/data/' + name, bytes);
                _OnPageData();
            },
            show: _OnPageShow,
            text: function (text) {
                var bytes = allocateUTF8(text);
                _OnPageText(bytes);
                _free(bytes);
            },
            gesture: function () {
                if (AL.currentCtx && AL.currentCtx.audioCtx.state !== 'running') AL.currentCtx.audioCtx.resume();
            },
        });
    },

    PageMeasure: function (out) {
        HEAPF32.set(Module.page.measure(), out / 4);
    },

    PageLog: function (warning, line, length) {
        (warning ? console.warn : console.debug)(UTF8ToString(line, length));
    },

    StorageRead: function (key) {
        var text = Module.page.storage.read(UTF8ToString(key));
        return text === null ? 0 : allocateUTF8(text);
    },

    StorageWrite: function (key, text) {
        return Module.page.storage.write(UTF8ToString(key), UTF8ToString(text));
    },

    StorageLasted: function () {
        return Module.page.storage.lasted;
    },

    StorageAskToKeep: function () {
        Module.page.storage.askToKeep();
    },

    StorageEndsWithTheWindow: function () {
        return Module.page.storage.endsWithTheWindow;
    },

    DeviceLocale: function () {
        return allocateUTF8((navigator.language || '').replace('-', '_'));
    },

    DeviceVibrate: function (milliseconds) {
        // Before the first touch has ended, a browser refuses with an error.
        var allowed = !navigator.userActivation || navigator.userActivation.hasBeenActive;
        if (navigator.vibrate && allowed) navigator.vibrate(milliseconds);
    },

    DeviceShowKeyboard: function (show) {
        Module.page.showKeyboard(show);
    },

    DeviceOpenUrl: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    $downloads: { lastId: 0 },

    FetchStart__deps: ['$downloads'],
    FetchStart: function (url, maxBytes) {
        var download = { control: new AbortController(), result: null };
        var status = 0;
        fetch(UTF8ToString(url), { signal: download.control.signal, redirect: 'error', credentials: 'omit' })
            .then(function (response) {
                status = response.status;
                return response.arrayBuffer();
            })
            .then(function (bytes) {
                if (bytes.byteLength > maxBytes) throw new Error('the answer is too long');
                download.result = { status: status, body: new TextDecoder().decode(bytes), error: '' };
            })
            .catch(function (error) {
                download.result = { status: status, body: '', error: String(error) };
            });
        downloads[++downloads.lastId] = download;
        return downloads.lastId;
    },

    FetchResult__deps: ['$downloads'],
    FetchResult: function (id) {
        return downloads[id].result ? allocateUTF8(JSON.stringify(downloads[id].result)) : 0;
    },

    FetchClose__deps: ['$downloads'],
    FetchClose: function (id) {
        downloads[id].control.abort();
        delete downloads[id];
    },
});
