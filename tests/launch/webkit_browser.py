#!/usr/bin/python3
"""A browser of one window on WebKitGTK, for WebKitWebDriver to drive, that keeps its data in a folder.

The driver's own MiniBrowser keeps nothing beyond its session. This one keeps the page's storage in the folder
given as `--data DIR`, as a phone's browser keeps it, so that a second session on the same folder is the same
browser started again. It is for the driver alone, which it always lets in."""

import argparse
import os

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    options, _ = parser.parse_known_args()
    # Its own process group, with WebKit's processes, which the tests kill at once as a phone's system does.
    os.setpgrp()
    with open(os.path.join(options.data, "pid"), "w") as file:
        file.write(str(os.getpid()))

    manager = WebKit2.WebsiteDataManager(
        base_data_directory=os.path.join(options.data, "data"), base_cache_directory=os.path.join(options.data, "cache")
    )
    context = WebKit2.WebContext(website_data_manager=manager)
    context.set_automation_allowed(True)

    def new_window(_session):
        view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
        view.get_settings().set_enable_webgl(True)
        window = Gtk.Window()
        window.add(view)
        # The driver closes a page by asking the view; the browser runs on until the driver ends it.
        view.connect("close", lambda _: window.destroy())
        window.show_all()
        return view

    def started(_context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name("CellvaneWebKit")
        info.set_version(1, 0, 0)
        session.set_application_info(info)
        session.connect("create-web-view", new_window)

    context.connect("automation-started", started)
    Gtk.main()


if __name__ == "__main__":
    main()
