// Writes into each text field of the document its own name and id, so that the user can read them off the
// page. Values are set through the prototypes' native setters and announced with bubbling input and change
// events, as typing would be, so that pages which mirror their fields in script show the new text.
// Answers the number of fields labelled and the document's own title (empty when it has none), or null
// when there is no document. Frames of another origin, out of this world's reach, are asked to label their
// own fields: with args.mode "agent" the script is installed in every frame and waits for that request
// from the frame above.
(function annotateFields(args) {
    if (args.mode === 'agent') {
        if (window !== window.top) {
            window.addEventListener('message', function (event) {
                if (event.source === window.parent && event.data && event.data.tarveloAnnotate === true)
                    annotateFields({});
            });
        }
        return true;
    }
    if (!document || !document.documentElement)
        return null;

    // An input's type reads in lower case, and an unknown type such as "textarea" reads as "text".
    const textTypes = new Set(['text', 'email', 'url', 'search', 'tel']);
    const inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    const textAreaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;

    // The documents and open shadow roots to walk: the main document, then the roots and the documents of
    // same-origin frames as they are found. Closed shadow roots and frames of another origin are out of
    // this world's reach.
    function roots() {
        const list = [document];
        const seen = new Set([document]);
        for (let r = 0; r < list.length; ++r) {
            for (const element of list[r].querySelectorAll('*')) {
                let inner = element.shadowRoot;
                if (!inner && (element.tagName === 'IFRAME' || element.tagName === 'FRAME')) {
                    try {
                        inner = element.contentDocument;
                    } catch (e) {
                        inner = null;
                    }
                }
                if (inner && !seen.has(inner)) {
                    seen.add(inner);
                    list.push(inner);
                }
            }
        }
        return list;
    }

    function all(selector) {
        const found = [];
        for (const root of roots())
            found.push(...root.querySelectorAll(selector));
        return found;
    }

    function label(element) {
        let text = '';
        if (element.name)
            text += 'name = ' + element.name + '; ';
        if (element.id)
            text += 'id= ' + element.id;
        return text;
    }

    function annotate(element, setValue) {
        setValue.call(element, label(element));
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
    }

    // Snapshots: the page's own handlers of the events above may add or remove fields.
    const inputs = all('input');
    const textAreas = all('textarea');

    for (const frame of all('iframe, frame')) {
        let reachable = false;
        try {
            reachable = !!frame.contentDocument;
        } catch (e) {
            reachable = false;
        }
        if (!reachable && frame.contentWindow)
            frame.contentWindow.postMessage({ tarveloAnnotate: true }, '*');
    }

    let count = 0;
    for (const input of inputs) {
        if (!textTypes.has(input.type))
            continue;
        annotate(input, inputValue);
        ++count;
    }
    for (const textArea of textAreas) {
        annotate(textArea, textAreaValue);
        ++count;
    }
    return { count: count, title: String(document.title || '') };
})
