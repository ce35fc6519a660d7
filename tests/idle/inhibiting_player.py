#!/usr/bin/python3
# A video player's "don't blank": org.freedesktop.ScreenSaver.Inhibit, held while this stays on the
# bus. Prints the cookie, then waits to be killed.
import signal

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
reply = bus.call_sync("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                      "org.freedesktop.ScreenSaver", "Inhibit",
                      GLib.Variant("(ss)", ("player", "Playing a video")), None,
                      Gio.DBusCallFlags.NONE, 10000, None)
print("cookie", reply.unpack()[0], flush=True)
signal.pause()
