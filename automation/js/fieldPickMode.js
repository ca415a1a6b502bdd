// Turns field pick (fieldPick.js) on or off in the loaded document. args.enabled: the new state.
// Answers the state the document is in now, or null when the document has no field pick.
(function (args) {
    'use strict';
    if (!window.tarveloFieldPick)
        return null;
    return window.tarveloFieldPick.setEnabled(args.enabled === true);
})
