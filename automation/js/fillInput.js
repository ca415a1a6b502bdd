(function (args) { return null; })
