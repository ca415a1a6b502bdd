(function (args) {
    // args.rows: [{ fieldName, value }, ...], typed in order. One failing row ends the fill; the rows
    // before it keep their values. Returns a description of every element that received a value.
    'use strict';

    var inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    var textAreaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
    var textTypes = { text: true, email: true, url: true, search: true, tel: true };

    // Only a to z are folded: every other character, Cyrillic included, has to match as it is.
    function upperAscii(text) {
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

    // The page's own listeners (React, Vue and the like) learn of a value only through these events;
    // the prototype's setter keeps their value trackers from swallowing the change.
    function setValue(element, setter, value) {
        setter.call(element, value);
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
    }

    function elements(tag) {
        var live = document.getElementsByTagName(tag);
        var count = live.length;
        var list = [];
        for (var i = 0; i < count; ++i)
            list.push(live[i]);
        return list;
    }

    function FillInput(fieldName, value, filled) {
        var wanted = upperAscii(String(fieldName));
        if (wanted === '')
            return;
        value = String(value);

        var inputs = elements('input');
        for (var i = 0; i < inputs.length; ++i) {
            var input = inputs[i];
            var matches = upperAscii(input.name) === wanted || upperAscii(input.id) === wanted;
            if (matches && textTypes[input.type] === true) {
                setValue(input, inputValue, value);
                filled.push(describe(input, i));
                break;
            }
        }

        var areas = elements('textarea');
        for (var j = 0; j < areas.length; ++j) {
            var area = areas[j];
            if (upperAscii(area.name) === wanted || upperAscii(area.id) === wanted) {
                setValue(area, textAreaValue, value);
                filled.push(describe(area, j));
                break;
            }
        }
    }

    var filled = [];
    try {
        var rows = args.rows || [];
        for (var r = 0; r < rows.length; ++r)
            FillInput(rows[r].fieldName, rows[r].value, filled);
    } catch (e) {
        // A page that breaks the fill gets no message; what was typed stays.
    }
    return filled;
})
