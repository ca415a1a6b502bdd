// Field pick for the form inspector, run in the application's isolated world of every document before the
// page's own scripts. Hovering a text field outlines it and shows its full name and id beside it (the
// annotation written into a narrow field is cut off at its width). A real click on it reports the field
// over the web channel, and the whole click (press, release, click) is kept from the page, so it neither
// submits nor navigates. The page may rename a field at any time: the label follows the field's name and
// id as they change, and the click reads them afresh, so what is picked is what the field is called then.
// While picking is off, none of this happens and the page works as in any browser; while it is on, the
// pointer over a text field is a crosshair. fieldPickMode.js switches it in a loaded document.
// args.maxLength: the longest name or id the window accepts; longer ones are sent one character over.
// args.enabled: whether picking is on in a new document.
// Frames of another origin hand their picks to the main frame over the frame channel (frameChannel.js).
(function (args) {
    'use strict';

    const swallowed = ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'dblclick'];
    const cap = Number(args.maxLength) + 1;
    let enabled = args.enabled !== false;

    let picker = null;
    let connecting = false;
    let pending = null;

    // One channel per document: a second one on the same transport would take the first one's answers.
    function connect() {
        if (connecting || window !== window.top || typeof qt === 'undefined' || !qt.webChannelTransport)
            return;
        connecting = true;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            picker = channel.objects.fieldPicker;
            if (pending) {
                picker.pick(pending.name, pending.id);
                pending = null;
            }
        });
    }

    function pickable(element) {
        if (!element || element.nodeType !== Node.ELEMENT_NODE)
            return false;
        if (element.tagName === 'SELECT' || window.tarveloPrelude.isTextField(element))
            return true;
        return element.tagName === 'INPUT' && element.type === 'radio';
    }

    // The innermost element, also inside open shadow trees.
    function fieldOf(event) {
        const path = event.composedPath();
        const element = path.length ? path[0] : event.target;
        return pickable(element) ? element : null;
    }

    function text(value) {
        return String(value === undefined || value === null ? '' : value).slice(0, cap);
    }

    // The outline and label live in a closed shadow tree, so the page's styles do not reach them.
    let host = null;
    let outline = null;
    let label = null;
    let shown = null;
    const renames = new MutationObserver(function () {
        if (shown)
            show(shown);
    });

    function overlay() {
        if (!host) {
            host = document.createElement('div');
            host.setAttribute('style', 'all: initial; position: fixed; left: 0; top: 0; width: 0; height: 0; '
                + 'pointer-events: none; z-index: 2147483647;');
            const root = host.attachShadow({ mode: 'closed' });
            outline = document.createElement('div');
            outline.setAttribute('style', 'position: fixed; box-sizing: border-box; border: 2px solid #e8590c; '
                + 'background: rgba(232, 89, 12, 0.08); pointer-events: none; display: none;');
            label = document.createElement('div');
            label.setAttribute('style', 'position: fixed; max-width: 480px; padding: 2px 6px; '
                + 'font: 12px/1.35 sans-serif; color: #fff; background: #343a40; border-radius: 3px; '
                + 'white-space: pre-wrap; word-break: break-all; pointer-events: none; display: none;');
            root.append(outline, label);
        }
        if (!host.isConnected)
            document.documentElement.append(host);
    }

    function show(field) {
        if (shown !== field) {
            renames.disconnect();
            renames.observe(field, { attributes: true, attributeFilter: ['name', 'id'] });
            shown = field;
        }
        overlay();
        const box = field.getBoundingClientRect();
        outline.style.left = (box.left - 2) + 'px';
        outline.style.top = (box.top - 2) + 'px';
        outline.style.width = (box.width + 4) + 'px';
        outline.style.height = (box.height + 4) + 'px';
        outline.style.display = 'block';

        label.textContent = 'name: ' + (field.name || '—') + '\nid: ' + (field.id || '—');
        label.style.display = 'block';
        const room = window.innerWidth - box.right;
        const width = label.offsetWidth;
        label.style.left = (room >= width + 8 ? box.right + 6 : Math.max(0, Math.min(box.left, window.innerWidth - width)))
            + 'px';
        label.style.top = (room >= width + 8 ? box.top : box.bottom + 4) + 'px';
    }

    function hide() {
        renames.disconnect();
        shown = null;
        if (outline) {
            outline.style.display = 'none';
            label.style.display = 'none';
        }
    }

    function deliver(message) {
        connect();
        if (picker)
            picker.pick(message.name, message.id);
        else
            pending = message;
    }

    // The channel reaches the main frame only: a frame of the page's origin hands its pick to the main
    // frame's copy of this script, in this same isolated world, where the page's scripts cannot call it.
    function send(field) {
        // A radio button stands for its group, which only the name holds together.
        const message = { name: text(field.name), id: field.type === 'radio' && field.name ? '' : text(field.id) };
        // The label shows what is picked, whatever it showed before.
        show(field);
        if (window === window.top) {
            deliver(message);
            return;
        }
        try {
            window.top.tarveloFieldPick.deliver(message.name, message.id);
            return;
        } catch (e) {
            // A frame of another origin: the main frame is reached only over the frame channel.
        }
        if (window.tarveloFrames)
            window.tarveloFrames.send(window.top, 'pick', message);
    }

    if (window === window.top && window.tarveloFrames) {
        window.tarveloFrames.on('pick', function (pick) {
            if (enabled && pick)
                deliver({ name: text(pick.name), id: text(pick.id) });
        });
    }

    // The crosshair comes from a style sheet of the document: the engine draws the pointer the page asks for.
    let cursorStyle = null;

    function showState() {
        if (!enabled) {
            if (cursorStyle)
                cursorStyle.remove();
            hide();
            return;
        }
        const parent = document.head || document.documentElement;
        if (!parent)
            return;
        if (!cursorStyle) {
            cursorStyle = document.createElement('style');
            cursorStyle.textContent = 'input:not([type]), input[type="text" i], input[type="email" i], '
                + 'input[type="url" i], input[type="search" i], input[type="tel" i], input[type="radio" i], '
                + 'textarea, select '
                + '{ cursor: crosshair !important; }';
        }
        if (!cursorStyle.isConnected)
            parent.append(cursorStyle);
    }

    // Reached by fieldPickMode.js, which runs in this same isolated world; the page's scripts cannot see it.
    window.tarveloFieldPick = {
        setEnabled: function (on) {
            enabled = on === true;
            showState();
            return enabled;
        },
        deliver: function (name, id) {
            if (window === window.top && enabled)
                deliver({ name: text(name), id: text(id) });
        }
    };

    window.addEventListener('mouseover', function (event) {
        const field = enabled && event.isTrusted ? fieldOf(event) : null;
        if (field)
            show(field);
        else
            hide();
    }, true);
    window.addEventListener('mouseout', function (event) {
        if (!event.relatedTarget)
            hide();
    }, true);
    window.addEventListener('scroll', hide, true);

    for (const type of swallowed) {
        window.addEventListener(type, function (event) {
            // Script-made clicks are the page's own business: only the user's hand picks.
            if (!enabled || !event.isTrusted || event.button !== 0)
                return;
            const field = fieldOf(event);
            if (!field)
                return;
            event.preventDefault();
            event.stopImmediatePropagation();
            if (type === 'click')
                send(field);
        }, true);
    }

    connect();
    showState();
    document.addEventListener('DOMContentLoaded', function () {
        connect();
        showState();
    });
})
