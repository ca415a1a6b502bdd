(function (args) {
    // args.mode:
    //   "fill"   (default) types args.rows ([{ fieldName, value }, ...]) in order and reports each row;
    //            with args.watch { id, timeoutMs } it then keeps filling rows whose fields appear later.
    //   "lookup" finds each row's fields as a fill would, and changes nothing on the page.
    //   "poll"   answers the state of the watch args.id: { watching, version, observerMs } and, when the
    //            version differs from args.version, the rows.
    //   "stop"   ends the watch.
    // A fill answers { filled: [element, ...], rows: [...], watching, reportMs }. One failing row ends the fill;
    // the rows before it keep their values and the rest are left out of the answer.
    'use strict';

    var inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    var textAreaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
    var textTypes = { text: true, email: true, url: true, search: true, tel: true };
    var tintColor = '#e8f0fe';

    // This script runs in the program's own world, whose globals persist while the document lives and
    // are out of the page's reach.
    var shared = window.__fillState || (window.__fillState = { watch: null, tints: new WeakMap() });

    // Only a to z are folded: every other character, Cyrillic included, has to match as it is.
    function upperAscii(text) {
        text = text == null ? '' : String(text);
        var out = '';
        for (var i = 0; i < text.length; ++i) {
            var code = text.charCodeAt(i);
            out += code >= 0x61 && code <= 0x7a ? String.fromCharCode(code - 0x20) : text.charAt(i);
        }
        return out;
    }

    function describe(element, index) {
        var id = element.id;
        return element.tagName + (id ? '#' + id : '[' + index + ']');
    }

    function elements(tag) {
        var live = document.getElementsByTagName(tag);
        var count = live.length;
        var list = [];
        for (var i = 0; i < count; ++i)
            list.push(live[i]);
        return list;
    }

    function matches(element, wanted) {
        return upperAscii(element.getAttribute('name')) === wanted || upperAscii(element.id) === wanted;
    }

    // The first text input and the first text area whose name or id is `wanted`, and the kind of the
    // first other field that matches, for a row that finds no text field.
    function search(wanted) {
        var found = { input: null, inputIndex: -1, area: null, areaIndex: -1, kind: '' };
        var inputs = elements('input');
        for (var i = 0; i < inputs.length; ++i) {
            var input = inputs[i];
            if (upperAscii(input.name) === wanted || upperAscii(input.id) === wanted) {
                if (textTypes[input.type] === true) {
                    found.input = input;
                    found.inputIndex = i;
                    break;
                }
                if (!found.kind)
                    found.kind = input.type;
            }
        }
        var areas = elements('textarea');
        for (var j = 0; j < areas.length; ++j) {
            if (upperAscii(areas[j].name) === wanted || upperAscii(areas[j].id) === wanted) {
                found.area = areas[j];
                found.areaIndex = j;
                break;
            }
        }
        if (found.input || found.area || found.kind)
            return found;
        var others = [['select', 'select'], ['button', 'button']];
        for (var k = 0; k < others.length && !found.kind; ++k) {
            var list = elements(others[k][0]);
            for (var m = 0; m < list.length; ++m) {
                if (matches(list[m], wanted)) {
                    found.kind = others[k][1];
                    break;
                }
            }
        }
        if (!found.kind) {
            var editable = document.querySelectorAll('[contenteditable]');
            for (var n = 0; n < editable.length; ++n) {
                if (editable[n].isContentEditable && matches(editable[n], wanted)) {
                    found.kind = 'contenteditable';
                    break;
                }
            }
        }
        return found;
    }

    // The page's own listeners (React, Vue and the like) learn of a value only through these events;
    // the prototype's setter keeps their value trackers from swallowing the change.
    function setValue(element, value) {
        (element.tagName === 'TEXTAREA' ? textAreaValue : inputValue).call(element, value);
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
    }

    // A light mark like a browser's own autofill colour; it lives in the style attribute only, so nothing
    // the form sends changes, and the author's first edit of the field takes it away.
    function untint(event) {
        if (!event.isTrusted)
            return;
        var element = event.currentTarget;
        element.removeEventListener('input', untint, true);
        var saved = shared.tints.get(element);
        shared.tints.delete(element);
        if (!saved)
            return;
        element.style.removeProperty('background-color');
        if (saved.value)
            element.style.setProperty('background-color', saved.value, saved.priority);
        else if (!saved.hadStyle && element.getAttribute('style') === '')
            element.removeAttribute('style');
    }

    function tint(element) {
        if (shared.tints.has(element))
            return;
        var style = element.style;
        shared.tints.set(element, {
            value: style.getPropertyValue('background-color'),
            priority: style.getPropertyPriority('background-color'),
            hadStyle: element.hasAttribute('style')
        });
        style.setProperty('background-color', tintColor, 'important');
        element.addEventListener('input', untint, true);
    }

    function track(row, element, description) {
        for (var i = 0; i < row.elements.length; ++i) {
            if (row.elements[i].element === element)
                return;
        }
        row.elements.push({ element: element, description: description });
    }

    function currentValue(element) {
        return element.value;
    }

    // A row is filled while at least one of its elements is on the page and holds the row's value.
    function holds(row) {
        for (var i = 0; i < row.elements.length; ++i) {
            var element = row.elements[i].element;
            if (element.isConnected && currentValue(element) === row.value)
                return true;
        }
        return false;
    }

    function report(row, lookUp) {
        var answer = { outcome: 'missing', elements: [], kind: row.kind, readOnly: false, disabled: false, tooLong: false };
        var differs = false;
        for (var i = 0; i < row.elements.length; ++i) {
            var element = row.elements[i].element;
            if (!element.isConnected)
                continue;
            if (!lookUp && currentValue(element) !== row.value) {
                differs = true;
                continue;
            }
            answer.elements.push(row.elements[i].description);
            answer.readOnly = answer.readOnly || element.readOnly === true;
            answer.disabled = answer.disabled || element.matches(':disabled');
            var limit = element.maxLength;
            answer.tooLong = answer.tooLong || (!lookUp && limit >= 0 && row.value.length > limit);
        }
        if (answer.elements.length > 0)
            answer.outcome = 'filled';
        else if (differs)
            answer.outcome = 'differs';
        else if (row.kind)
            answer.outcome = 'nottext';
        return answer;
    }

    function reportAll(rows, lookUp) {
        var answers = [];
        for (var i = 0; i < rows.length; ++i)
            answers.push(report(rows[i], lookUp));
        return answers;
    }

    function newRow(source) {
        return { wanted: upperAscii(source.fieldName), value: String(source.value == null ? '' : source.value),
                 elements: [], kind: '', lateFills: 0 };
    }

    // The fill of one row as FillInput does it: the first matching text input and text area get the value
    // whatever they held.
    function fillRow(row, filled) {
        if (row.wanted === '')
            return;
        var found = search(row.wanted);
        row.kind = found.kind;
        if (found.input) {
            setValue(found.input, row.value);
            tint(found.input);
            track(row, found.input, describe(found.input, found.inputIndex));
            filled.push(describe(found.input, found.inputIndex));
        }
        if (found.area) {
            setValue(found.area, row.value);
            tint(found.area);
            track(row, found.area, describe(found.area, found.areaIndex));
            filled.push(describe(found.area, found.areaIndex));
        }
    }

    // A late fill: a field that appeared for a row not filled yet gets the value only while it is empty.
    // A page that answers every typed value by drawing the field anew would otherwise trade fills with
    // the watch until it ends.
    var maxLateFills = 3;

    function refillRow(row) {
        if (row.wanted === '' || row.lateFills >= maxLateFills || holds(row))
            return false;
        var found = search(row.wanted);
        row.kind = found.kind;
        var changed = false;
        [[found.input, found.inputIndex], [found.area, found.areaIndex]].forEach(function (pair) {
            var element = pair[0];
            if (!element)
                return;
            if (currentValue(element) === '' && row.lateFills < maxLateFills) {
                ++row.lateFills;
                setValue(element, row.value);
                tint(element);
                changed = true;
            }
            track(row, element, describe(element, pair[1]));
        });
        return changed;
    }

    // The ended watch stays readable, so a poll still gets the report of its last fill.
    function endWatch(watch) {
        if (!watch || !watch.watching)
            return;
        watch.observer.disconnect();
        clearTimeout(watch.timer);
        watch.watching = false;
    }

    function isField(node) {
        var tag = node.tagName;
        return tag === 'INPUT' || tag === 'TEXTAREA';
    }

    function anyLost(rows) {
        for (var i = 0; i < rows.length; ++i) {
            for (var j = 0; j < rows[i].elements.length; ++j) {
                if (!rows[i].elements[j].element.isConnected)
                    return true;
            }
        }
        return false;
    }

    // Only records that add or retype an input or a text area, or take away one the rows hold, can
    // change a row. Touching a node from this world costs far more than the page's own work on it, so a
    // large batch is judged by the number of fields on the page alone, and only a small one node by node.
    function relevant(records, watch) {
        var added = 0, removed = 0;
        for (var i = 0; i < records.length; ++i) {
            var record = records[i];
            if (record.type === 'attributes') {
                if (isField(record.target))
                    return true;
                continue;
            }
            added += record.addedNodes.length;
            removed += record.removedNodes.length;
        }
        if (added === 0)
            return removed > 0 && anyLost(watch.rows);
        var count = watch.inputs.length + watch.areas.length;
        if (count !== watch.count) {
            watch.count = count;
            return true;
        }
        if (added > 32)
            return anyLost(watch.rows);
        for (var r = 0; r < records.length; ++r) {
            var nodes = records[r].addedNodes;
            for (var n = 0; n < nodes.length; ++n) {
                var node = nodes[n];
                if (node.nodeType !== 1)
                    continue;
                if (isField(node))
                    return true;
                if (node.firstElementChild
                    && (node.getElementsByTagName('input').length > 0
                        || node.getElementsByTagName('textarea').length > 0))
                    return true;
            }
        }
        return false;
    }

    function startWatch(rows, options) {
        var watch = { id: options.id, rows: rows, version: 1, observerMs: 0, watching: true, observer: null,
                      timer: 0, last: JSON.stringify(reportAll(rows, false)),
                      inputs: document.getElementsByTagName('input'),
                      areas: document.getElementsByTagName('textarea'), count: 0 };
        watch.count = watch.inputs.length + watch.areas.length;
        watch.observer = new MutationObserver(function (records) {
            var started = performance.now();
            try {
                if (relevant(records, watch)) {
                    for (var i = 0; i < rows.length; ++i)
                        refillRow(rows[i]);
                    var now = JSON.stringify(reportAll(rows, false));
                    if (now !== watch.last) {
                        watch.last = now;
                        ++watch.version;
                    }
                    if (rows.every(function (row) { return row.wanted === '' || holds(row); }))
                        endWatch(watch);
                }
            } catch (e) {
                endWatch(watch);
            }
            watch.observerMs += performance.now() - started;
        });
        watch.observer.observe(document, { childList: true, subtree: true, attributes: true,
                                           attributeFilter: ['type', 'name', 'id'] });
        watch.timer = setTimeout(function () { endWatch(watch); }, options.timeoutMs || 15000);
        shared.watch = watch;
    }

    var mode = args.mode || 'fill';
    if (mode === 'stop') {
        endWatch(shared.watch);
        return true;
    }
    if (mode === 'poll') {
        var watch = shared.watch;
        if (!watch || watch.id !== args.id)
            return { watching: false, version: -1, observerMs: 0 };
        var state = { watching: watch.watching, version: watch.version, observerMs: watch.observerMs };
        if (watch.version !== args.version)
            state.rows = JSON.parse(watch.last);
        return state;
    }

    var sources = args.rows || [];
    var rows = [];
    for (var s = 0; s < sources.length; ++s)
        rows.push(newRow(sources[s]));

    if (mode === 'lookup') {
        var answers = [];
        try {
            for (var r = 0; r < rows.length; ++r) {
                var found = search(rows[r].wanted);
                rows[r].kind = found.kind;
                if (found.input)
                    track(rows[r], found.input, describe(found.input, found.inputIndex));
                if (found.area)
                    track(rows[r], found.area, describe(found.area, found.areaIndex));
                answers.push(report(rows[r], true));
            }
        } catch (e) {
            // The rows not answered show as broken by the page.
        }
        return { rows: answers };
    }

    endWatch(shared.watch);
    var filled = [];
    var done = 0;
    try {
        for (; done < rows.length; ++done)
            fillRow(rows[done], filled);
    } catch (e) {
        // A page that breaks the fill gets no message; what was typed stays.
    }
    var reached = rows.slice(0, done);
    var result = { filled: filled, rows: [], watching: false, reportMs: 0 };
    try {
        var reportStart = performance.now();
        result.rows = reportAll(reached, false);
        result.reportMs = performance.now() - reportStart;
        if (args.watch && done === rows.length
            && !rows.every(function (row) { return row.wanted === '' || holds(row); })) {
            startWatch(rows, args.watch);
            result.watching = true;
        }
    } catch (e) {
        result.rows = [];
    }
    return result;
})
