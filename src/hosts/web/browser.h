#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// What the page offers beyond Emscripten's HTML5 API. It is implemented in browser.js. Texts are UTF-8, and
// one that is returned belongs to the caller: hand it to TakeText.
extern "C" {

/// Shows the page's message with that id in place of the game.
void PageFail(const char* id);
/// Takes the loading screen away.
void PageReady();
/// Starts calling the functions that main.cpp exports.
void PageListen();
/// The canvas's width and height, and the insets of its safe area at the left, bottom, right and top.
void PageMeasure(float* cssPixels);
/// Writes a line of that length to the browser's console, as a warning or as a debugging message.
void PageLog(bool warning, const char* line, size_t length);

/// Null when there is no such item, or storage is blocked. The page reads all items before the game starts.
char* StorageRead(const char* key);
/// Hands the item to the page, which stores it in the background unless another tab has stored it since this
/// one last saw it. Answers the write's number, counted from 1 over all items, or 0 while storing fails.
int StorageWrite(const char* key, const char* text);
/// The number of the last write that has lasted. It lasts with all that came before it.
int StorageLasted();
/// Asks the browser, once while the page is shown, to keep the page's storage when it runs short of room.
void StorageAskToKeep();
/// Whether the browser has shown that the page's storage ends with its window, as in a private window.
bool StorageEndsWithTheWindow();

char* DeviceLocale();
void DeviceVibrate(int milliseconds);
void DeviceShowKeyboard(bool show);
void DeviceOpenUrl(const char* url);

int FetchStart(const char* url, size_t maxBytes);
/// Null while it is under way, then a JSON object with "status", "body" and "error".
char* FetchResult(int id);
void FetchClose(int id);
}

inline std::optional<std::string> TakeText(char* text) {
    if (!text) return std::nullopt;
    std::string copy = text;
    std::free(text);
    return copy;
}
