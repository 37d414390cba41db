// The library's one source; its content is the compiled .ts, linked in as a Qt resource.
