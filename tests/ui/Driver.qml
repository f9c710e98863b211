// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the real interface by the objectNames of its items. A script is a
// generator that yields either a number (milliseconds to wait) or a function
// that is polled until it returns true. Any thrown error fails the run.
import QtQuick

QtObject {
    id: driver

    property Item root
    property int timeoutMs: 15000
    property var steps: null
    property var waitFor: null
    property real waitStarted: 0
    property string waitWhat: ""
    property int checks: 0

    signal passed()
    signal failed(string message)

    function log(text) { console.info("E2E " + text) }

    function children(item) {
        var out = []
        if (!item)
            return out
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i)
            out.push(kids[i])
        if (item.contentItem && out.indexOf(item.contentItem) < 0)
            out.push(item.contentItem)
        return out
    }

    // All visible items with the name, in tree order.
    function findAll(name, from) {
        var found = []
        var stack = [from || root]
        while (stack.length > 0) {
            var item = stack.shift()
            if (!item || !item.visible)
                continue
            if (item.objectName === name)
                found.push(item)
            var kids = children(item)
            for (var i = 0; i < kids.length; ++i)
                stack.push(kids[i])
        }
        return found
    }

    function find(name, from) {
        var all = findAll(name, from)
        if (all.length === 0)
            throw new Error("no visible item named " + name)
        return all[0]
    }

    function exists(name, from) { return findAll(name, from).length > 0 }

    function click(name, from) {
        var item = find(name, from)
        if (!item.enabled)
            throw new Error(name + " is disabled")
        item.clicked()
        return item
    }

    function expect(condition, what) {
        checks += 1
        if (!condition)
            throw new Error("expected " + what)
    }

    function expectEqual(actual, wanted, what) {
        checks += 1
        if (String(actual) !== String(wanted))
            throw new Error(what + ": got \"" + actual + "\", wanted \"" + wanted + "\"")
    }

    // Polled condition with a description for the failure message.
    function until(what, condition) {
        var f = condition
        f.what = what
        return f
    }

    function start(generator) {
        steps = generator
        tick.start()
    }

    function advance(value) {
        try {
            var r = steps.next(value)
            if (r.done) {
                tick.stop()
                passed()
                return
            }
            if (typeof r.value === "function") {
                waitFor = r.value
                waitWhat = r.value.what || "condition"
                waitStarted = Date.now()
                tick.interval = 20
            } else {
                waitFor = null
                tick.interval = typeof r.value === "number" ? Math.max(1, r.value) : 30
            }
            tick.restart()
        } catch (e) {
            tick.stop()
            failed(e.message + (e.stack ? "\n" + e.stack : ""))
        }
    }

    property Timer tick: Timer {
        interval: 30
        repeat: false
        onTriggered: {
            if (driver.waitFor) {
                var ok = false
                try {
                    ok = driver.waitFor()
                } catch (e) {
                    ok = false
                }
                if (!ok) {
                    if (Date.now() - driver.waitStarted > driver.timeoutMs) {
                        driver.failed("timed out waiting for " + driver.waitWhat)
                        return
                    }
                    restart()
                    return
                }
                driver.waitFor = null
            }
            driver.advance()
        }
    }
}
