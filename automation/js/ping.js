// Answers at once: a page whose own scripts hold the renderer busy cannot run it.
(function (args) {
    return true;
})
