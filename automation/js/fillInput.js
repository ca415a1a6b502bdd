(function fillInput(args) {
    // args.mode:
    //   "fill"   (default) types args.rows ([{ fieldName, value, field, alternative }, ...]) in order and reports
    //            each row; with args.watch { id, timeoutMs } it then keeps filling rows whose fields appear
    //            later or become visible. `field` is the catalogue key: "field_dsc" may fall back to
    //            `alternative` (the short description) where the field's maxlength is too short, and
    //            "field_category" holds the categories, best first, separated by ";".
    //   "lookup" finds each row's fields as a fill would, and changes nothing on the page. It answers
    //            { rows, closedRoots, sendable, request, asked }: `sendable` when a found field is in a form
    //            with a control that sends it; with the agent installed, the rows not found are asked of the
    //            frames of another origin by field name (`asked` of them; nothing else is sent).
    //   "lookupAnswers" answers { rows, sendable } for args.request, with what those frames have said since.
    //   "poll"   answers the state of the watch args.id: { watching, version, observerMs } and, when the
    //            version differs from args.version, the rows.
    //   "stop"   ends the watch.
    //   "agent"  installed in every frame before the page's scripts: a frame of another origin, which no
    //            script of the main frame can reach, tells over the frame channel (frameChannel.js) which of
    //            the fields the main frame names it holds, then fills the rows the main frame sends it and
    //            answers with its report. The page's own scripts can neither forge an answer nor learn
    //            anything from one but which rows were filled.
    // A fill answers { filled: [element, ...], rows: [...], author: [label, ...], watching, reportMs }. One
    // failing row ends the fill; the rows before it keep their values and the rest are left out of the answer.
    // `author` names the fields of the filled form that only the author can fill; they are outlined, the first
    // one gets the focus, and none of them is typed into or ticked.
    'use strict';

    var inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    var textAreaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
    var prelude = window.tarveloPrelude;
    var tintColor = '#e8f0fe';
    // Distinct from the tint: a dashed red line for what the author has to fill, a solid amber one for a
    // value the field does not take as it is.
    var outlines = { author: '2px dashed #c92a2a', warning: '2px solid #f08c00' };
    var captchaWords = /код|проверочн|captcha|antispam/i;

    // This script runs in the program's own world, whose globals persist while the document lives and
    // are out of the page's reach.
    var shared = window.__fillState
        || (window.__fillState = { watch: null, tints: new WeakMap(), marks: new WeakMap(), reached: new Set() });
    if (!shared.marks)
        shared.marks = new WeakMap();
    if (!shared.lookups)
        shared.lookups = new Map();

    function describe(element, index) {
        var id = element.id;
        return element.tagName + (id ? '#' + id : '[' + index + ']');
    }

    var frameLabel = prelude.frameLabel;

    // The documents and open shadow roots the fill searches (prelude.js, walk).
    var scope = null;

    function currentScope() {
        if (!scope)
            scope = prelude.walk(document);
        return scope;
    }

    // The label the report gives the frame an element is in; '' for the main document.
    function frameOf(element) {
        return currentScope().frameOf(element);
    }

    function elements(tag) {
        var roots = currentScope().roots;
        var list = [];
        for (var r = 0; r < roots.length; ++r) {
            var live = roots[r].querySelectorAll(tag);
            var count = live.length;
            for (var i = 0; i < count; ++i)
                list.push(live[i]);
        }
        return list;
    }

    function matches(element, wanted) {
        return prelude.foldName(element.getAttribute('name')) === wanted || prelude.foldName(element.id) === wanted;
    }

    function hidden(element) {
        return !prelude.shown(element);
    }

    // The first visible text input and text area whose name or id is `wanted`, the first hidden ones where
    // no visible one matches, and the kind of the first other field that matches, for a row that finds no
    // text field.
    function search(wanted, choices) {
        var found = { input: null, inputIndex: -1, area: null, areaIndex: -1, kind: '', hiddenInput: null,
                      hiddenArea: null, select: null, radios: [] };
        var inputs = elements('input');
        for (var i = 0; i < inputs.length; ++i) {
            var input = inputs[i];
            if (prelude.foldName(input.name) === wanted || prelude.foldName(input.id) === wanted) {
                if (prelude.isTextInput(input)) {
                    if (!hidden(input)) {
                        found.input = input;
                        found.inputIndex = i;
                        break;
                    }
                    if (!found.hiddenInput)
                        found.hiddenInput = input;
                    continue;
                }
                if (choices && input.type === 'radio' && prelude.foldName(input.name) === wanted)
                    found.radios.push(input);
                if (!found.kind)
                    found.kind = input.type;
            }
        }
        var areas = elements('textarea');
        for (var j = 0; j < areas.length; ++j) {
            if (prelude.foldName(areas[j].name) === wanted || prelude.foldName(areas[j].id) === wanted) {
                if (!hidden(areas[j])) {
                    found.area = areas[j];
                    found.areaIndex = j;
                    break;
                }
                if (!found.hiddenArea)
                    found.hiddenArea = areas[j];
            }
        }
        if (choices && found.radios.length > 0)
            found.kind = '';
        if (found.input || found.area || found.hiddenInput || found.hiddenArea || found.kind || found.radios.length)
            return found;
        var others = [['select', 'select'], ['button', 'button']];
        for (var k = 0; k < others.length && !found.kind && !found.select; ++k) {
            var list = elements(others[k][0]);
            for (var m = 0; m < list.length; ++m) {
                if (matches(list[m], wanted)) {
                    if (choices && k === 0)
                        found.select = list[m];
                    else
                        found.kind = others[k][1];
                    break;
                }
            }
        }
        if (!found.kind && !found.select) {
            var editable = elements('[contenteditable]');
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
        announce(element);
    }

    function announce(element) {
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

    function unmark(element) {
        var saved = shared.marks.get(element);
        if (!saved)
            return;
        shared.marks.delete(element);
        element.removeEventListener('input', saved.listener, true);
        element.removeEventListener('change', saved.listener, true);
        element.style.removeProperty('outline');
        if (saved.value)
            element.style.setProperty('outline', saved.value, saved.priority);
        else if (!saved.hadStyle && element.getAttribute('style') === '')
            element.removeAttribute('style');
    }

    // An outline that goes when the author has dealt with the field: a field to fill once it holds
    // something, a warned one at the author's first edit. `group` holds the fields that go together
    // (the buttons of a radio group).
    function mark(element, kind, group) {
        unmark(element);
        var style = element.style;
        var saved = {
            value: style.getPropertyValue('outline'),
            priority: style.getPropertyPriority('outline'),
            hadStyle: element.hasAttribute('style'),
            listener: function (event) {
                if (!event.isTrusted)
                    return;
                if (kind === 'author' && isEmpty(element))
                    return;
                (group || [element]).forEach(unmark);
            }
        };
        shared.marks.set(element, saved);
        style.setProperty('outline', outlines[kind], 'important');
        element.addEventListener('input', saved.listener, true);
        element.addEventListener('change', saved.listener, true);
    }

    function clean(text) {
        return String(text || '').replace(/\s+/g, ' ').trim();
    }

    function radioGroup(element) {
        if (!element.name)
            return [element];
        var root = element.getRootNode();
        var group = [];
        var all = root.querySelectorAll('input[type="radio" i]');
        for (var i = 0; i < all.length; ++i) {
            if (all[i].name === element.name && all[i].form === element.form)
                group.push(all[i]);
        }
        return group;
    }

    function labelText(element) {
        var texts = [];
        var labels = element.labels || [];
        for (var i = 0; i < labels.length; ++i)
            texts.push(labels[i].textContent);
        return clean(texts.join(' '));
    }

    // What the page calls a field, as a person reads it: its label, the caption of its radio group, its
    // accessible name, its placeholder, and at last its name or id.
    function fieldLabel(element) {
        var text = '';
        if (element.type === 'radio') {
            var set = element.closest('fieldset');
            var legend = set && set.querySelector('legend');
            text = legend ? clean(legend.textContent) : '';
        }
        text = text || labelText(element) || clean(element.getAttribute('aria-label'))
            || clean(element.getAttribute('placeholder')) || clean(element.getAttribute('title'));
        text = text.replace(/[\s*:]+$/, '').replace(/^[\s*]+/, '');
        if (!text)
            text = element.getAttribute('name') || element.id || element.tagName.toLowerCase();
        return text.length > 60 ? text.slice(0, 59) + '…' : text;
    }

    function isEmpty(element) {
        if (element.type === 'checkbox')
            return !element.checked;
        if (element.type === 'radio')
            return !radioGroup(element).some(function (r) { return r.checked; });
        if (element.tagName === 'SELECT')
            return element.selectedIndex < 0 || element.value === '';
        return clean(element.value) === '';
    }

    // Categories are compared as words: case, ё and punctuation do not count.
    function normal(text) {
        return clean(String(text || '').toLowerCase().replace(/ё/g, 'е').replace(/[^\p{L}\p{N}]+/gu, ' '));
    }

    // How well an option's text answers a category: the same text beats one that holds the other, which
    // beats any number of shared words; 0 is no answer at all.
    function closeness(category, option) {
        if (!category || !option)
            return 0;
        if (category === option)
            return 1000;
        if (option.indexOf(category) >= 0 || category.indexOf(option) >= 0)
            return 500;
        var words = option.split(' ');
        var shared = 0;
        category.split(' ').forEach(function (w) {
            if (w && words.indexOf(w) >= 0)
                ++shared;
        });
        return shared;
    }

    // The choice for the first category that any option answers; within it, the closest option.
    function choose(categories, options) {
        for (var c = 0; c < categories.length; ++c) {
            var wanted = normal(categories[c]);
            var best = -1, bestScore = 0;
            for (var o = 0; o < options.length; ++o) {
                var score = closeness(wanted, normal(options[o].text));
                if (score > bestScore) {
                    best = o;
                    bestScore = score;
                }
            }
            if (best >= 0)
                return options[best];
        }
        return null;
    }

    function categoriesOf(value) {
        return value.split(';').map(clean).filter(function (c) { return c !== ''; });
    }

    function track(row, element, description, typed) {
        for (var i = 0; i < row.elements.length; ++i) {
            if (row.elements[i].element === element) {
                row.elements[i].typed = typed;
                return;
            }
        }
        row.elements.push({ element: element, description: description, typed: typed });
    }

    function currentValue(element) {
        if (element.tagName === 'SELECT')
            return element.selectedIndex >= 0 ? clean(element.options[element.selectedIndex].text) : '';
        if (element.type === 'radio')
            return element.checked ? 'checked' : '';
        return element.value;
    }

    // A row is filled while at least one of its elements is on the page and holds the row's value.
    function holds(row) {
        for (var i = 0; i < row.elements.length; ++i) {
            var entry = row.elements[i];
            if (entry.element.isConnected && currentValue(entry.element) === entry.typed)
                return true;
        }
        return false;
    }

    function done(row) {
        return row.wanted === '' || holds(row) || (row.field === 'field_category' && row.noChoice)
            || (!!row.frameAnswer && row.frameAnswer.outcome === 'filled');
    }

    function report(row, lookUp) {
        if (row.frameAnswer && !lookUp && !holds(row))
            return row.frameAnswer;
        var answer = { outcome: 'missing', elements: [], kind: row.kind, readOnly: false, disabled: false,
                       tooLong: false, length: 0, maxLength: -1, short: false, invalid: '', chosen: '', frame: '' };
        var differs = false;
        for (var i = 0; i < row.elements.length; ++i) {
            var entry = row.elements[i];
            var element = entry.element;
            if (!element.isConnected)
                continue;
            if (!lookUp && currentValue(element) !== entry.typed) {
                differs = true;
                continue;
            }
            answer.elements.push(entry.description);
            if (!answer.frame)
                answer.frame = frameOf(element);
            answer.readOnly = answer.readOnly || element.readOnly === true;
            answer.disabled = answer.disabled || element.matches(':disabled');
            if (lookUp)
                continue;
            var limit = element.maxLength;
            if (limit >= 0 && typeof entry.typed === 'string' && entry.typed.length > limit) {
                answer.tooLong = true;
                answer.length = entry.typed.length;
                answer.maxLength = limit;
            }
            answer.short = answer.short || (row.alternative !== '' && entry.typed === row.alternative
                                            && row.value !== row.alternative);
            var validity = element.validity;
            if (!answer.invalid && validity && (validity.patternMismatch || validity.typeMismatch))
                answer.invalid = fieldLabel(element);
            if (row.chosen)
                answer.chosen = row.chosen;
        }
        if (answer.elements.length > 0)
            answer.outcome = 'filled';
        else if (differs)
            answer.outcome = 'differs';
        else if (row.field === 'field_category' && row.noChoice)
            answer.outcome = 'nochoice';
        else if (row.hidden)
            answer.outcome = 'hidden';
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
        return { wanted: prelude.foldName(source.fieldName), value: String(source.value == null ? '' : source.value),
                 field: String(source.field || ''), alternative: String(source.alternative || ''),
                 elements: [], kind: '', lateFills: 0, hidden: false, chosen: '', noChoice: false, choiceField: null };
    }

    // What goes into a text field: the value, or for the description the short one where only that fits
    // the field's maxlength. Nothing is cut: a value that does not fit is typed whole and reported.
    function valueFor(row, element) {
        var limit = element.maxLength;
        if (limit >= 0 && row.value.length > limit && row.alternative !== '' && row.alternative.length <= limit)
            return row.alternative;
        return row.value;
    }

    function typeInto(row, element, index, filled) {
        var typed = valueFor(row, element);
        setValue(element, typed);
        tint(element);
        track(row, element, describe(element, index), typed);
        if (filled)
            filled.push(describe(element, index));
    }

    // The category: a select or a radio group gets the option that the author's categories answer best, a
    // text field the first category. Where no option answers, the author chooses.
    function fillCategory(row, found, filled) {
        var categories = categoriesOf(row.value);
        var options = [];
        var target = null;
        if (found.select && !hidden(found.select)) {
            target = found.select;
            for (var i = 0; i < target.options.length; ++i) {
                var option = target.options[i];
                if (!option.disabled && option.value !== '')
                    options.push({ text: clean(option.text), index: i });
            }
        } else if (found.radios.length > 0) {
            found.radios.forEach(function (radio) {
                if (!radio.disabled && !hidden(radio))
                    options.push({ text: labelText(radio) || clean(radio.value), radio: radio });
            });
            target = options.length ? options[0].radio : null;
        } else if (found.select) {
            row.hidden = true;
            return;
        } else {
            if (found.input || found.area) {
                var text = categories.length ? categories[0] : '';
                [[found.input, found.inputIndex], [found.area, found.areaIndex]].forEach(function (pair) {
                    if (!pair[0])
                        return;
                    setValue(pair[0], text);
                    tint(pair[0]);
                    track(row, pair[0], describe(pair[0], pair[1]), text);
                    filled.push(describe(pair[0], pair[1]));
                });
                row.chosen = text;
            }
            return;
        }
        if (!target)
            return;
        var choice = choose(categories, options);
        if (!choice) {
            row.noChoice = true;
            row.choiceField = target;
            return;
        }
        row.chosen = choice.text;
        if (choice.radio) {
            choice.radio.checked = true;
            announce(choice.radio);
            track(row, choice.radio, describe(choice.radio, 0), 'checked');
            filled.push(describe(choice.radio, 0));
        } else {
            target.selectedIndex = choice.index;
            announce(target);
            track(row, target, describe(target, 0), choice.text);
            filled.push(describe(target, 0));
        }
    }

    // The fill of one row as FillInput does it: the first matching visible text input and text area get
    // the value whatever they held.
    function fillRow(row, filled, plan) {
        if (row.wanted === '')
            return;
        var found = plan || search(row.wanted, row.field === 'field_category');
        row.kind = found.kind;
        row.hidden = !found.input && !found.area && !!(found.hiddenInput || found.hiddenArea);
        if (row.field === 'field_category') {
            fillCategory(row, found, filled);
            return;
        }
        if (found.input)
            typeInto(row, found.input, found.inputIndex, filled);
        if (found.area)
            typeInto(row, found.area, found.areaIndex, filled);
    }

    // A late fill: a field that appeared for a row not filled yet gets the value only while it is empty.
    // A page that answers every typed value by drawing the field anew would otherwise trade fills with
    // the watch until it ends.
    var maxLateFills = 3;

    function refillRow(row) {
        if (done(row) || row.lateFills >= maxLateFills)
            return false;
        var found = search(row.wanted, row.field === 'field_category');
        row.kind = found.kind;
        row.hidden = !found.input && !found.area && !!(found.hiddenInput || found.hiddenArea);
        if (row.field === 'field_category') {
            var before = row.elements.length;
            ++row.lateFills;
            fillCategory(row, found, []);
            return row.elements.length !== before;
        }
        var changed = false;
        [[found.input, found.inputIndex], [found.area, found.areaIndex]].forEach(function (pair) {
            var element = pair[0];
            if (!element)
                return;
            if (currentValue(element) === '' && row.lateFills < maxLateFills) {
                ++row.lateFills;
                typeInto(row, element, pair[1], null);
                changed = true;
            } else {
                track(row, element, describe(element, pair[1]), valueFor(row, element));
            }
        });
        return changed;
    }

    // The fields of the filled forms that wait for the author: required and empty, a captcha's text, a
    // required box not ticked, and a category no option answered. Outlined, listed by label, and the first
    // one focused; none of them is touched.
    function nextToPicture(element) {
        var places = [element, element.parentElement];
        for (var i = 0; i < places.length; ++i) {
            var place = places[i];
            if (!place)
                continue;
            var siblings = [place.previousElementSibling, place.nextElementSibling];
            for (var j = 0; j < siblings.length; ++j) {
                var s = siblings[j];
                if (s && (s.tagName === 'IMG' || s.tagName === 'CANVAS' || s.querySelector('img, canvas')))
                    return true;
            }
        }
        return false;
    }

    function requiredByPage(element) {
        if (element.required || (element.getAttribute('aria-required') || '').toLowerCase() === 'true')
            return true;
        var labels = element.labels || [];
        for (var i = 0; i < labels.length; ++i) {
            if (labels[i].textContent.indexOf('*') >= 0)
                return true;
        }
        return false;
    }

    function isCaptcha(element) {
        if (!prelude.isTextField(element))
            return false;
        var words = [element.getAttribute('name'), element.id, labelText(element),
                     element.getAttribute('placeholder'), element.getAttribute('aria-label')].join(' ');
        return captchaWords.test(words) || nextToPicture(element);
    }

    // The fields of `place` that may wait for the author, in document order. Found through the page's
    // own indexes (selectors, labels, pictures) rather than by asking every field: on a form of a
    // thousand fields each question from this world costs more than the whole fill.
    var captchaSelector = (function () {
        var parts = [];
        ['captcha', 'antispam'].forEach(function (word) {
            ['name', 'id', 'placeholder', 'aria-label'].forEach(function (attribute) {
                parts.push('[' + attribute + '*="' + word + '" i]');
            });
        });
        ['код', 'Код', 'КОД', 'проверочн', 'Проверочн', 'ПРОВЕРОЧН'].forEach(function (word) {
            ['name', 'id', 'placeholder', 'aria-label'].forEach(function (attribute) {
                parts.push('[' + attribute + '*="' + word + '"]');
            });
        });
        return ':is(input, textarea):is(' + parts.join(', ') + ')';
    })();

    function suspects(place) {
        var found = new Set();
        function add(list) {
            for (var i = 0; i < list.length; ++i) {
                var tag = list[i] && list[i].tagName;
                if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT')
                    found.add(list[i]);
            }
        }
        add(place.querySelectorAll('[required], [aria-required="true" i]'));
        add(place.querySelectorAll(captchaSelector));
        var labels = place.querySelectorAll('label');
        for (var l = 0; l < labels.length; ++l) {
            var text = labels[l].textContent;
            if (text.indexOf('*') >= 0 || captchaWords.test(text))
                add([labels[l].control]);
        }
        var pictures = place.querySelectorAll('img, canvas');
        for (var p = 0; p < pictures.length; ++p) {
            var picture = pictures[p];
            add([picture.previousElementSibling, picture.nextElementSibling]);
            var parent = picture.parentElement;
            [parent && parent.previousElementSibling, parent && parent.nextElementSibling].forEach(function (s) {
                if (s)
                    add([s].concat(Array.prototype.slice.call(s.querySelectorAll('input, textarea'))));
            });
        }
        return Array.from(found).sort(function (a, b) {
            return a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1;
        });
    }

    function authorFields(rows) {
        var places = [];
        var ours = new Set();
        rows.forEach(function (row) {
            row.elements.forEach(function (entry) {
                ours.add(entry.element);
                var place = entry.element.form || entry.element.getRootNode();
                if (places.indexOf(place) < 0)
                    places.push(place);
            });
            if (row.choiceField) {
                var place = row.choiceField.form || row.choiceField.getRootNode();
                if (places.indexOf(place) < 0)
                    places.push(place);
            }
        });
        var wanted = [];
        var seenGroups = new Set();
        rows.forEach(function (row) {
            if (row.noChoice && row.choiceField)
                wanted.push(row.choiceField);
        });
        places.forEach(function (place) {
            suspects(place).forEach(function (element) {
                var type = element.type;
                if (ours.has(element) || wanted.indexOf(element) >= 0 || element.disabled
                    || ['hidden', 'submit', 'button', 'reset', 'image', 'fieldset'].indexOf(type) >= 0
                    || element.tagName === 'BUTTON' || element.tagName === 'FIELDSET' || element.tagName === 'OUTPUT'
                    || element.tagName === 'OBJECT' || hidden(element) || !isEmpty(element))
                    return;
                if (type === 'radio') {
                    if (seenGroups.has(element.name))
                        return;
                    seenGroups.add(element.name);
                    if (radioGroup(element).some(requiredByPage))
                        wanted.push(element);
                    return;
                }
                if (requiredByPage(element) || isCaptcha(element))
                    wanted.push(element);
            });
        });
        var labels = [];
        wanted.forEach(function (element) {
            if (element.type === 'radio') {
                var group = radioGroup(element);
                group.forEach(function (radio) { mark(radio, 'author', group); });
            } else {
                mark(element, 'author');
            }
            labels.push(fieldLabel(element));
        });
        if (wanted.length > 0) {
            var first = wanted[0];
            first.scrollIntoView({ block: 'center', inline: 'nearest' });
            first.focus({ preventScroll: true });
        }
        return labels;
    }

    // A page that asks for a password first: its form comes after the author signs in.
    function asksSignIn() {
        return elements('input[type="password" i]').some(function (field) { return !hidden(field); });
    }

    // With every found row filled as it is, no value the page rejects and nothing left to the author, the
    // keyboard goes to the form's submit button: the author's Enter sends the form. Nothing is clicked.
    function focusSubmit(rows, author) {
        if (author.length > 0)
            return false;
        var form = null;
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i];
            if (row.wanted === '')
                continue;
            if (row.noChoice || (row.elements.length === 0 && row.kind))
                return false;
            if (row.elements.length === 0)
                continue; // not on this page, or a trap for robots
            if (!holds(row))
                return false;
            for (var e = 0; e < row.elements.length; ++e) {
                var element = row.elements[e].element;
                var validity = element.validity;
                if ((element.maxLength >= 0 && typeof row.elements[e].typed === 'string'
                     && row.elements[e].typed.length > element.maxLength)
                    || (validity && (validity.patternMismatch || validity.typeMismatch)))
                    return false;
                form = form || element.form;
            }
        }
        if (!form)
            return false;
        var buttons = Array.prototype.filter.call(form.elements, function (element) {
            return (element.type === 'submit' || element.type === 'image') && !element.disabled && !hidden(element);
        });
        if (buttons.length === 0)
            return false;
        buttons[0].scrollIntoView({ block: 'nearest', inline: 'nearest' });
        buttons[0].focus({ preventScroll: true });
        return buttons[0].getRootNode().activeElement === buttons[0];
    }

    function warnFields(rows) {
        rows.forEach(function (row) {
            row.elements.forEach(function (entry) {
                var element = entry.element;
                var validity = element.validity;
                var tooLong = element.maxLength >= 0 && typeof entry.typed === 'string'
                    && entry.typed.length > element.maxLength;
                if (tooLong || (validity && (validity.patternMismatch || validity.typeMismatch)))
                    mark(element, 'warning');
            });
        });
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
        return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT';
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
    // change a row; while a row waits for its hidden field to show, so can a change of style. Touching a
    // node from this world costs far more than the page's own work on it, so a large batch is judged by
    // the number of fields on the page alone, and only a small one node by node.
    function relevant(records, watch) {
        var added = 0, removed = 0;
        for (var i = 0; i < records.length; ++i) {
            var record = records[i];
            if (record.type === 'attributes') {
                if (isField(record.target))
                    return true;
                if (watch.waitsForShow)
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

    function startWatch(rows, options, author) {
        var waitsForShow = rows.some(function (row) { return row.hidden; });
        var watch = { id: options.id, rows: rows, version: 1, observerMs: 0, watching: true, observer: null,
                      author: author.slice(), frameRequest: null,
                      timer: 0, last: JSON.stringify(reportAll(rows, false)),
                      inputs: document.getElementsByTagName('input'),
                      areas: document.getElementsByTagName('textarea'), count: 0, waitsForShow: waitsForShow };
        watch.count = watch.inputs.length + watch.areas.length;
        watch.observer = new MutationObserver(function (records) {
            var started = performance.now();
            try {
                if (relevant(records, watch)) {
                    scope = null;
                    for (var i = 0; i < rows.length; ++i)
                        refillRow(rows[i]);
                    watch.waitsForShow = rows.some(function (row) { return row.hidden; });
                    var now = JSON.stringify(reportAll(rows, false));
                    if (now !== watch.last) {
                        watch.last = now;
                        ++watch.version;
                    }
                    if (rows.every(done))
                        endWatch(watch);
                }
            } catch (e) {
                endWatch(watch);
            }
            watch.observerMs += performance.now() - started;
        });
        var attributes = ['type', 'name', 'id'];
        if (waitsForShow)
            attributes = attributes.concat(['style', 'class', 'hidden', 'aria-hidden']);
        // Shadow roots and frames report their own changes only to an observer of their own node.
        currentScope().roots.forEach(function (root) {
            watch.observer.observe(root, { childList: true, subtree: true, attributes: true,
                                           attributeFilter: attributes });
        });
        watch.timer = setTimeout(function () { endWatch(watch); }, options.timeoutMs || 15000);
        shared.watch = watch;
    }

    var channel = window.tarveloFrames;

    // Asks the frames of another origin for the rows the page's own documents did not fill, by field name
    // only: a frame's page reads every message the frame gets, and most such frames (advertisements,
    // counters, players) are strangers to the form. A row's value goes only to a frame whose signed answer
    // says it holds the row's field. Each frame gets a request of its own, so an answer passed from one
    // frame to another is no answer. The answers arrive later and update the watch's report.
    function askFrames(rows, watch) {
        if (!channel || window !== window.top)
            return 0;
        var frames = currentScope().foreign;
        var open = [];
        rows.forEach(function (row, index) {
            if (row.wanted !== '' && !holds(row) && !row.noChoice)
                open.push(index);
        });
        if (frames.length === 0 || open.length === 0)
            return 0;
        var names = open.map(function (index) {
            return { fieldName: rows[index].wanted, field: rows[index].field };
        });
        var asked = frames.map(function (frame) {
            var request = { id: prelude.randomId(), frame: frame, sent: null, answered: false };
            channel.send(frame.contentWindow, 'fill', { request: request.id, ask: names });
            return request;
        });
        watch.frameRequest = { rows: rows, open: open, asked: asked };
        return frames.length;
    }

    // A frame's answer for a row, where it says more than the answers before.
    function takeRowAnswer(row, rowAnswer, frame) {
        var better = { filled: 4, nochoice: 3, hidden: 2, nottext: 1 };
        if (!row || holds(row) || typeof rowAnswer !== 'object' || rowAnswer === null)
            return;
        var now = row.frameAnswer ? better[row.frameAnswer.outcome] || 0 : 0;
        if ((better[rowAnswer.outcome] || 0) <= now)
            return;
        rowAnswer.frame = frameLabel(frame) + (rowAnswer.frame ? ' › ' + rowAnswer.frame : '');
        row.frameAnswer = rowAnswer;
    }

    // First the frame tells which rows it holds: those get their values, and for the others it tells what
    // a fill would find (a hidden field, one not for text). Then it reports the fill of the rows it got.
    function takeFrameAnswer(answer, event) {
        if (!answer || typeof answer.request !== 'string')
            return;
        var holders = shared.watch ? [shared.watch] : [];
        shared.lookups.forEach(function (lookup) { holders.push(lookup); });
        var watch = null;
        var asked = null;
        holders.forEach(function (holder) {
            (holder.frameRequest ? holder.frameRequest.asked : []).forEach(function (candidate) {
                if (candidate.id === answer.request) {
                    watch = holder;
                    asked = candidate;
                }
            });
        });
        if (!asked || asked.frame.contentWindow !== event.source)
            return;
        if (watch.lookUp) {
            takeLookupAnswer(watch, asked, answer);
            return;
        }
        var request = watch.frameRequest;
        var list = Array.isArray(answer.rows) ? answer.rows : [];
        var authorAdded = false;
        if (answer.kind === 'holds' && !asked.sent) {
            asked.sent = [];
            var values = [];
            list.forEach(function (rowAnswer, i) {
                var index = request.open[i];
                var row = request.rows[index];
                if (!row)
                    return;
                if (rowAnswer && rowAnswer.holds === true) {
                    if (holds(row))
                        return;
                    asked.sent.push(index);
                    values.push({ fieldName: row.wanted, value: row.value, field: row.field,
                                  alternative: row.alternative });
                } else {
                    takeRowAnswer(row, rowAnswer, asked.frame);
                }
            });
            if (values.length > 0) {
                shared.reached.add(event.source);
                // Only to the document that answered: one that took its place since is not asked.
                channel.send(event.source, 'fill', { request: asked.id, rows: values },
                             event.origin === 'null' ? '*' : event.origin);
            }
        } else if (answer.kind === 'filled' && asked.sent && !asked.answered) {
            asked.answered = true;
            list.forEach(function (rowAnswer, i) {
                takeRowAnswer(request.rows[asked.sent[i]], rowAnswer, asked.frame);
            });
            (answer.author || []).forEach(function (label) {
                if (typeof label === 'string') {
                    watch.author.push(label);
                    authorAdded = true;
                }
            });
        } else {
            return;
        }
        var now = JSON.stringify(reportAll(request.rows, false));
        if (now !== watch.last || authorAdded) {
            watch.last = now;
            ++watch.version;
        }
        if (request.rows.every(done))
            endWatch(watch);
    }

    // A look-up only learns which rows a frame holds: no value goes to it.
    function takeLookupAnswer(lookup, asked, answer) {
        if (answer.kind !== 'holds' || asked.answered)
            return;
        asked.answered = true;
        var request = lookup.frameRequest;
        (Array.isArray(answer.rows) ? answer.rows : []).forEach(function (rowAnswer, i) {
            if (rowAnswer && rowAnswer.holds === true) {
                lookup.sendable = lookup.sendable || rowAnswer.form === true;
                rowAnswer = { outcome: 'filled', elements: [], kind: '', readOnly: false, disabled: false,
                              tooLong: false, length: 0, maxLength: -1, short: false, invalid: '', chosen: '',
                              frame: '' };
            }
            takeRowAnswer(request.rows[request.open[i]], rowAnswer, asked.frame);
        });
    }

    // Whether the element is in a form that has a control to send it.
    function inSendableForm(element) {
        var form = element && (element.form || element.closest('form'));
        return !!form && Array.prototype.some.call(form.elements, function (control) {
            return control.type === 'submit' || control.type === 'image';
        });
    }

    // Whether a fill would type or choose anything for the row, from what search() found; the order is
    // that of fillRow() and fillCategory().
    function wouldFill(row, found) {
        if (row.field !== 'field_category')
            return !!(found.input || found.area);
        if (found.select && !hidden(found.select))
            return true;
        if (found.radios.length > 0) {
            return found.radios.some(function (radio) {
                return !radio.disabled && !hidden(radio);
            });
        }
        if (found.select)
            return false;
        return !!(found.input || found.area);
    }

    // A frame's answer to a request by field names: { holds: true } for a row it would fill, and for the
    // others the report a fill would give, which holds no value.
    function heldRows(asked) {
        return asked.map(function (source) {
            var row = newRow({ fieldName: source && source.fieldName, field: source && source.field });
            if (row.wanted === '')
                return report(row, false);
            var found = search(row.wanted, row.field === 'field_category');
            if (wouldFill(row, found)) {
                var field = found.input || found.area || found.select || found.radios[0];
                return { holds: true, form: inSendableForm(field) };
            }
            row.kind = found.kind;
            row.hidden = (!found.input && !found.area && !!(found.hiddenInput || found.hiddenArea))
                || (row.field === 'field_category' && !!found.select && found.radios.length === 0);
            return report(row, false);
        });
    }

    function installAgent() {
        if (!channel)
            return false;
        if (window === window.top) {
            channel.on('filled', takeFrameAnswer);
            return true;
        }
        channel.on('fill', function (request, event) {
            if (event.source !== window.parent || !request || typeof request.request !== 'string')
                return;
            var answer;
            if (Array.isArray(request.ask)) {
                answer = { kind: 'holds', rows: heldRows(request.ask) };
            } else {
                var filled = fillInput({ rows: Array.isArray(request.rows) ? request.rows : [] });
                answer = { kind: 'filled', rows: filled.rows, author: filled.author };
            }
            answer.request = request.request;
            channel.send(window.top, 'filled', answer);
        });
        return true;
    }

    var mode = args.mode || 'fill';
    if (mode === 'agent')
        return installAgent();
    if (mode === 'stop') {
        endWatch(shared.watch);
        return true;
    }
    if (mode === 'poll') {
        var watch = shared.watch;
        if (!watch || watch.id !== args.id)
            return { watching: false, version: -1, observerMs: 0 };
        var state = { watching: watch.watching, version: watch.version, observerMs: watch.observerMs };
        if (watch.version !== args.version) {
            state.rows = JSON.parse(watch.last);
            state.author = watch.author;
        }
        return state;
    }

    var sources = args.rows || [];
    var rows = [];
    for (var s = 0; s < sources.length; ++s)
        rows.push(newRow(sources[s]));

    if (mode === 'lookupAnswers') {
        var asked = shared.lookups.get(String(args.request));
        shared.lookups.delete(String(args.request));
        if (!asked)
            return null;
        return {
            rows: asked.answers.map(function (answer, i) {
                var row = asked.frameRequest.rows[asked.indexes.indexOf(i)];
                return row && row.frameAnswer ? row.frameAnswer : answer;
            }),
            sendable: asked.sendable
        };
    }

    if (mode === 'lookup') {
        var lookup = { lookUp: true, answers: [], indexes: [], frameRequest: null, sendable: false };
        try {
            for (var r = 0; r < rows.length; ++r) {
                var found = search(rows[r].wanted, rows[r].field === 'field_category');
                rows[r].kind = found.kind;
                [[found.input || found.hiddenInput, found.inputIndex], [found.area || found.hiddenArea, found.areaIndex],
                 [found.select, 0], [found.radios[0], 0]].forEach(function (pair) {
                    if (pair[0])
                        track(rows[r], pair[0], describe(pair[0], pair[1]), '');
                });
                var answer = report(rows[r], true);
                if (answer.outcome === 'filled')
                    lookup.sendable = lookup.sendable || rows[r].elements.some(function (entry) {
                        return inSendableForm(entry.element);
                    });
                lookup.answers.push(answer);
            }
        } catch (e) {
            // The rows not answered show as broken by the page.
        }
        var result = { rows: lookup.answers, closedRoots: currentScope().closed, sendable: lookup.sendable,
                       request: '', asked: 0 };
        try {
            // Rows of their own, so the frames' answers cannot mix with what this document holds.
            var open = [];
            lookup.answers.forEach(function (answer, i) {
                if (answer.outcome !== 'filled' && rows[i].wanted !== '') {
                    lookup.indexes.push(i);
                    open.push(newRow(sources[i]));
                }
            });
            result.asked = askFrames(open, lookup);
            if (result.asked > 0) {
                result.request = prelude.randomId();
                shared.lookups.set(result.request, lookup);
                // A look-up whose answers nobody collects (its page went on) is dropped in time.
                if (shared.lookups.size > 8)
                    shared.lookups.delete(shared.lookups.keys().next().value);
            }
        } catch (e) {
            result.asked = 0;
        }
        return result;
    }

    endWatch(shared.watch);
    // The frames of another origin this fill types into, by their window; submitWatch.js, in this same
    // world, hears a form sent from such a frame only.
    if (window === window.top)
        shared.reached = new Set();
    var filled = [];
    var reached = 0;
    // Every row's fields are found before any is typed into: whether a field can be seen is a question of
    // layout, and asked after each typed value it would lay the whole page out again for every row.
    var plans = [];
    try {
        for (var p = 0; p < rows.length; ++p)
            plans.push(rows[p].wanted === '' ? null : search(rows[p].wanted, rows[p].field === 'field_category'));
    } catch (e) {
        // The rows left without a plan search when their turn comes.
    }
    try {
        for (; reached < rows.length; ++reached)
            fillRow(rows[reached], filled, plans[reached]);
    } catch (e) {
        // A page that breaks the fill gets no message; what was typed stays.
    }
    var result = { filled: filled, rows: [], author: [], watching: false, reportMs: 0, closedRoots: false,
                   signIn: false, submitFocused: false };
    try {
        warnFields(rows.slice(0, reached));
        result.author = authorFields(rows.slice(0, reached));
        result.signIn = filled.length === 0 && asksSignIn();
        if (reached === rows.length && filled.length > 0)
            result.submitFocused = focusSubmit(rows, result.author);
    } catch (e) {
        // The report stands without the list of the author's fields.
    }
    try {
        var reportStart = performance.now();
        result.rows = reportAll(rows.slice(0, reached), false);
        result.reportMs = performance.now() - reportStart;
        if (args.watch && reached === rows.length && !rows.every(done)) {
            startWatch(rows, args.watch, result.author);
            askFrames(rows, shared.watch);
            result.watching = true;
        }
        result.closedRoots = currentScope().closed;
    } catch (e) {
        result.rows = [];
    }
    return result;
})
